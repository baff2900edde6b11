/*
 * Keeps the backup window's progress and category signs as a list of marks placed in twips, then
 * repaints all of them onto a transparent overlay widget. Every public call (progress marks,
 * category marks, erasing) goes through draw() and erase(), which change marks_ and schedule a
 * repaint. paintEvent() converts each mark's twip position to pixels relative to the widget's
 * corner. foreColour_ is shared state: draw() stamps the current colour onto each new mark, so a
 * mark's colour depends on the calls made before it.
 */
#include "backup/ui/BackupMarks.h"

#include "platform/Units.h"

#include <QPainter>
#include <QPainterPath>

namespace orv {
namespace {

constexpr int kMarksLeft = BackupMarks::kFirstMarkX;
constexpr int kMarksTop = BackupMarks::kMarkRowY - 10;
constexpr int kMarksWidth = 1000;
constexpr int kMarksHeight = 3000 + 300;
constexpr int kProgressMarkStep = 60;
constexpr int kProgressGreenStep = 7;
constexpr int kProgressCheckFromGreen = 127;
constexpr int kMarkGlyphRight = 3700;
constexpr int kMarkGlyphBox = 300;
const QColor kMarkMissingColour(192, 0, 0);
const QColor kMarkAfterMissingColour(0, 64, 0);

void paintMarkGlyph(QPainter &painter, const QRectF &box, MarkGlyph glyph, const QColor &colour)
{
    const double w = box.width();
    // The glyphs are drawn in a square box, and the pen scales with its width but never thins
    // below 1.5.
    painter.setPen(QPen(colour, std::max(1.5, w / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (glyph) {
    case MarkGlyph::Dot:
        painter.setBrush(colour);
        painter.drawEllipse(box.center(), w / 6, w / 6);
        return;
    case MarkGlyph::Check: {
        QPainterPath tick;
        tick.moveTo(box.left() + w * 0.15, box.top() + w * 0.55);
        tick.lineTo(box.left() + w * 0.4, box.top() + w * 0.8);
        tick.lineTo(box.left() + w * 0.85, box.top() + w * 0.2);
        painter.drawPath(tick);
        return;
    }
    case MarkGlyph::Arrow: {
        QPainterPath arrow;
        arrow.moveTo(box.left() + w * 0.1, box.top() + w * 0.5);
        arrow.lineTo(box.left() + w * 0.85, box.top() + w * 0.5);
        arrow.moveTo(box.left() + w * 0.55, box.top() + w * 0.2);
        arrow.lineTo(box.left() + w * 0.85, box.top() + w * 0.5);
        arrow.lineTo(box.left() + w * 0.55, box.top() + w * 0.8);
        painter.drawPath(arrow);
        return;
    }
    case MarkGlyph::Cross:
        painter.drawLine(box.topLeft() + QPointF(w * 0.2, w * 0.2), box.topLeft() + QPointF(w * 0.8, w * 0.8));
        painter.drawLine(box.topLeft() + QPointF(w * 0.8, w * 0.2), box.topLeft() + QPointF(w * 0.2, w * 0.8));
        return;
    }
}

} // namespace

BackupMarks::BackupMarks(QWidget *window) : QWidget(window), foreColour_(Qt::black)
{
    // The overlay lies over the window's controls, so clicks must pass through to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(px(kMarksLeft), px(kMarksTop), px(kMarksWidth), px(kMarksHeight));
}

int BackupMarks::categoryRowY(int category, bool restore)
{
    constexpr int kFirstRow = 2910;
    constexpr int kRowStep = 255;
    // For category 10, a restore uses its own row: 5195 instead of the 5205 the step gives.
    if (category == 10 && restore)
        return 5195;
    // For example, category 4 gives 2910 + 3 × 255 = 3675.
    return kFirstRow + (category - 1) * kRowStep;
}

void BackupMarks::DrawProgressMark()
{
    foreColour_ = QColor(0, MarkGreen, 0);
    // Each mark is 7 greener than the last, and from green 127 onward the dots become checks.
    draw(MarkX, kMarkRowY, MarkGreen >= kProgressCheckFromGreen ? MarkGlyph::Check : MarkGlyph::Dot);
    MarkX += kProgressMarkStep;
    MarkGreen += kProgressGreenStep;
}

void BackupMarks::restartProgressMarks()
{
    MarkX = kFirstMarkX;
    MarkGreen = kFirstMarkGreen;
}

void BackupMarks::eraseMarks(int heightTwips)
{
    // Only marks anchored inside the rectangle are removed, starting at the first progress mark's
    // x and 1000 twips wide.
    erase(QRect(kFirstMarkX, kMarkRowY, kMarksWidth, heightTwips));
}

void BackupMarks::markCategory(int category, CategoryState state, bool restore)
{
    if (category < 1 || category > 10)
        return;
    const int y = categoryRowY(category, restore);
    if (state == CategoryState::InProgress) {
        draw(kGlyphX, restore ? y : y - 10, MarkGlyph::Arrow);
        return;
    }
    // The row's own sign goes first, drawn 10 twips up by a backup or on the
    // row by a restore; the sign of the next row is left alone.
    erase(QRect(QPoint(kGlyphX, y - 10), QPoint(kMarkGlyphRight, y)));
    if (state == CategoryState::Done) {
        draw(kGlyphX, y, MarkGlyph::Check);
        return;
    }
    // Any state other than InProgress or Done draws a red cross, then leaves a dark green as the
    // colour for the marks drawn after it.
    foreColour_ = kMarkMissingColour;
    draw(kGlyphX, y, MarkGlyph::Cross);
    foreColour_ = kMarkAfterMissingColour;
}

void BackupMarks::markSettingsDone()
{
    draw(kGlyphX, kMarkRowY, MarkGlyph::Check);
}

void BackupMarks::erase(const QRect &twips)
{
    marks_.removeIf([&](const DrawnMark &mark) { return twips.contains(mark.x, mark.y); });
    update();
}

void BackupMarks::draw(int x, int y, MarkGlyph glyph)
{
    marks_.append({x, y, foreColour_, glyph});
    update();
}

void BackupMarks::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const DrawnMark &mark : marks_) {
        // A progress mark is a small sign, 60 twips from the next; the
        // category signs fill their row.
        const bool progressMark = mark.y == kMarkRowY && mark.x != kGlyphX;
        // Progress marks are 120 twips square; the category signs are 260, which leaves 40 of the
        // 300-twip row box free.
        const int size = progressMark ? 120 : kMarkGlyphBox - 40;
        const QRectF box(toPixels(Twips(mark.x - kMarksLeft)).value, toPixels(Twips(mark.y - kMarksTop)).value,
                         toPixels(Twips(size)).value, toPixels(Twips(size)).value);
        paintMarkGlyph(painter, box, mark.glyph, mark.colour);
    }
}

} // namespace orv
