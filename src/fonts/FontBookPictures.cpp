/*
 * Paints the font book test's option pictures with QPainter into fixed-size images on a grey
 * background. fontBookPicture chooses by option range and by first or second face. The painters
 * share three pieces: a white sheet, text drawn as seen from the near or the far side and upright
 * or end for end, and a filled arrow. feedPicture first turns an option number into a FeedLook and
 * then paints from that look alone.
 */
#include "fonts/FontBookPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace orv {
namespace {

const QColor kBookInk(0, 0, 0);
const QColor kBookThroughPaper(150, 150, 150); // text printed on the far side of the sheet
const QColor kBookPaper(255, 255, 255);
const QColor kBookBackground(212, 208, 200);
const QColor kBookArrow(0, 0, 160);

enum class Ink { Near, Through };
enum class Turn { Upright, EndForEnd };

// Pixel sizes keep the text in proportion to the fixed-pixel pictures, whatever the screen's
// resolution.
QFont bookFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QImage blankPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBookBackground);
    return image;
}

void drawSheet(QPainter &p, const QRectF &sheet)
{
    p.setPen(QPen(kBookInk, 1));
    p.setBrush(kBookPaper);
    p.drawRect(sheet);
}

// Text on a sheet as the viewer sees it: from the far side of the paper it
// shows mirrored and faint, and a sheet turned end for end shows it upside down.
void drawSheetText(QPainter &p, const QRectF &where, const QString &text, Ink ink, Turn turn, const QFont &font)
{
    p.save();
    p.translate(where.center());
    // The horizontal mirror makes through-paper text read backwards. The following 180-degree
    // rotation turns it upside down about the same centre, so both effects stay inside `where`.
    p.scale(ink == Ink::Through ? -1 : 1, 1);
    if (turn == Turn::EndForEnd)
        p.rotate(180);
    p.setFont(font);
    p.setPen(ink == Ink::Through ? kBookThroughPaper : kBookInk);
    // The text rectangle is centred on the origin, so the mirror and the rotation pivot about the
    // band's middle.
    p.drawText(QRectF(-where.width() / 2, -where.height() / 2, where.width(), where.height()), Qt::AlignCenter, text);
    p.restore();
}

void drawArrow(QPainter &p, QPointF from, QPointF to)
{
    p.save();
    p.setPen(QPen(kBookArrow, 3, Qt::SolidLine, Qt::FlatCap));
    p.setRenderHint(QPainter::Antialiasing);
    const QLineF shaft(from, to);
    p.drawLine(shaft);
    const double head = 8;
    // The head is a triangle. A line from the tip back toward the tail, 8 pixels long, is swung 30
    // degrees one way and then 60 back, and its ends give the two back corners.
    QLineF side = shaft;
    side.setP1(to);
    side.setP2(from);
    side.setLength(head);
    QPainterPath tip;
    tip.moveTo(to);
    side.setAngle(side.angle() + 30);
    tip.lineTo(side.p2());
    side.setAngle(side.angle() - 60);
    tip.lineTo(side.p2());
    tip.closeSubpath();
    p.setBrush(kBookArrow);
    p.drawPath(tip);
    p.restore();
}

// A feed picture: a sheet seen from above with the arrow of the feed beside it.
struct FeedLook {
    bool feedsUp;     // the arrow's direction
    bool textNearTop; // where the printed lines sit on the sheet
    Ink ink;
    Turn turn;
    bool fontLines; // the lines of a catalogue page instead of the test's "Page 1"
};

QImage feedPicture(const FeedLook &look)
{
    QImage image = blankPicture(kFontBookAnswerPictureSize);
    QPainter p(&image);
    // The sheet spans x 30 to 126, with the arrow at x 146. The text band is 16 pixels for "Page
    // 1", or 30 for three 10-pixel lines of "Fonts".
    const QRectF sheet(30, 4, 96, 58);
    drawSheet(p, sheet);
    const double band = look.fontLines ? 30 : 16;
    const QRectF text(sheet.left() + 4, look.textNearTop ? sheet.top() + 2 : sheet.bottom() - band - 2,
                      sheet.width() - 8, band);
    if (look.fontLines) {
        for (int line = 0; line < 3; ++line)
            drawSheetText(p, QRectF(text.left(), text.top() + 10 * line, text.width(), 10), QStringLiteral("Fonts"),
                          look.ink, look.turn, bookFont(9));
    } else {
        drawSheetText(p, text, QStringLiteral("Page 1"), look.ink, look.turn, bookFont(12, true));
    }
    const double x = sheet.right() + 20;
    if (look.feedsUp)
        drawArrow(p, QPointF(x, 58), QPointF(x, 8));
    else
        drawArrow(p, QPointF(x, 8), QPointF(x, 58));
    return image;
}

QImage feedPicture(int option, bool second)
{
    // Options 0 and 1 feed up and 2 and 3 feed down; even options show the near side. Option 3,
    // for example, feeds down and shows the text through the paper, at the bottom and end for end.
    const bool up = option < 2;
    const Ink ink = option % 2 == 0 ? Ink::Near : Ink::Through;
    if (!second)
        return feedPicture({up, up, ink, up ? Turn::Upright : Turn::EndForEnd, false});
    // Turned end for end, the catalogue's lines come to the other end and the other way up.
    return feedPicture({up, !up, ink, up ? Turn::EndForEnd : Turn::Upright, true});
}

// A result picture: the test page after its second pass, "Page 1" at the top.
QImage resultPicture(int option)
{
    QImage image = blankPicture(kFontBookAnswerPictureSize);
    QPainter p(&image);
    const QRectF sheet(37, 2, 96, 62);
    drawSheet(p, sheet);
    const auto band = [&sheet](double top) { return QRectF(sheet.left() + 4, top, sheet.width() - 8, 16); };
    drawSheetText(p, band(sheet.top() + 2), QStringLiteral("Page 1"), Ink::Near, Turn::Upright, bookFont(12, true));
    // Option 4 puts Page 2 just below Page 1, upright on the near side. Option 5 puts it at the
    // bottom, end for end. Option 6 puts it just below, through the paper. Option 7 puts it at the
    // bottom, through the paper and end for end.
    const bool through = option == 6 || option == 7;
    const bool endForEnd = option == 5 || option == 7;
    const bool justBelow = option == 4 || option == 6;
    drawSheetText(p, band(justBelow ? sheet.top() + 20 : sheet.bottom() - 18), QStringLiteral("Page 2"),
                  through ? Ink::Through : Ink::Near, endForEnd ? Turn::EndForEnd : Turn::Upright, bookFont(12, true));
    return image;
}

// A start picture: the printer, how its paper runs, and what that means.
QImage startPicture(int option)
{
    // Only option 8 draws paper fed from above; any other option draws the flat path.
    const bool fromAbove = option == 8;
    QImage image = blankPicture(kFontBookStartPictureSize);
    QPainter p(&image);
    p.setPen(QPen(kBookInk, 1));
    p.setBrush(QColor(120, 120, 120));
    const QRectF printer(20, 70, 130, 70);
    p.drawRoundedRect(printer, 6, 6);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(printer.left() + 20, printer.top() + 10, printer.width() - 40, 6)); // the slot
    // A standing sheet sits above the printer with a downward arrow, and a flat sheet lies below
    // it with an upward arrow.
    if (fromAbove) {
        drawSheet(p, QRectF(45, 8, 80, 58));
        drawArrow(p, QPointF(140, 10), QPointF(140, 62));
        drawSheet(p, QRectF(45, 150, 80, 12));
        drawArrow(p, QPointF(85, 190), QPointF(85, 166));
    } else {
        // Two flat sheets lie below the printer, one at each side, each with an arrow pointing
        // right.
        drawSheet(p, QRectF(printer.left() - 15, 150, 70, 12));
        drawArrow(p, QPointF(printer.left() - 10, 180), QPointF(printer.left() + 50, 180));
        drawSheet(p, QRectF(printer.right() - 55, 150, 70, 12));
        drawArrow(p, QPointF(printer.right() - 50, 200), QPointF(printer.right() + 10, 200));
    }
    // Short lines: the legend has the picture's right half.
    const QStringList legend = fromAbove ? QStringList{QStringLiteral("The paper feeds down"),
                                                       QStringLiteral("into the printer,"),
                                                       QStringLiteral("comes out and stacks"),
                                                       QStringLiteral("the opposite way"),
                                                       QStringLiteral("it went in and prints"),
                                                       QStringLiteral("on the same side."),
                                                       QString(),
                                                       QStringLiteral("Sort: page 1 on the bottom.")}
                                         : QStringList{QStringLiteral("The paper feeds"),
                                                       QStringLiteral("into the printer,"),
                                                       QStringLiteral("comes out and stacks"),
                                                       QStringLiteral("the same way it went in"),
                                                       QStringLiteral("and prints on the"),
                                                       QStringLiteral("opposite side."),
                                                       QString(),
                                                       QStringLiteral("Sort: page 1 on top.")};
    p.setFont(bookFont(11));
    p.setPen(kBookInk);
    // Legend lines start at x 165 and y 40, 16 pixels apart. The empty entry leaves a blank line
    // before the sort line.
    for (qsizetype line = 0; line < legend.size(); ++line)
        p.drawText(QPointF(165, 40 + 16 * line), legend[line]);
    return image;
}

// A stack of three pages fanned out, the top one drawn last.
QImage stackPicture(int option)
{
    QImage image = blankPicture(kFontBookStackPictureSize);
    QPainter p(&image);
    const bool pageOneOnTop = option == 9;
    // Each layer sits 28 pixels right and 24 down from the one before and paints over it. Option 9
    // numbers the layers 3, 2, 1, so Page 1 lies on top. Any other option numbers them 1, 2, 3.
    for (int layer = 0; layer < 3; ++layer) {
        const int page = pageOneOnTop ? 3 - layer : layer + 1;
        const QRectF sheet(20 + 28 * layer, 10 + 24 * layer, 110, 110);
        drawSheet(p, sheet);
        drawSheetText(p, QRectF(sheet.left(), sheet.top() + 4, sheet.width(), 18), QStringLiteral("Page %1").arg(page),
                      Ink::Near, Turn::Upright, bookFont(13, true));
    }
    return image;
}

} // namespace

// Ranges are tested from the top down, so any option from 8 up is a start picture and any below 4
// is a feed. A result's second picture is a null QImage.
QImage fontBookPicture(FontBookPicture which)
{
    if (which.option >= kFontBookFirstStart)
        return which.second ? stackPicture(which.option) : startPicture(which.option);
    if (which.option >= kFontBookFirstResult)
        return which.second ? QImage() : resultPicture(which.option);
    return feedPicture(which.option, which.second);
}

} // namespace orv
