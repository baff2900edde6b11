/*
 * Draws the backup window's two looping animations with a widget that a timer repaints every
 * kFrameMs milliseconds. play() picks the clip and resets the frame counter, each timeout calls
 * nextFrame() to advance it, and paintEvent() draws the picture for the current clip and frame.
 * The Working clip writes up to five lines on a page, while the MovingFiles clip carries a page in
 * an arc from the left folder to the right one.
 */
#include "backup/ui/BackupAnimation.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orv {
namespace {

// The moving page's position is spread over 32 frames (t = frame/31). Only frames 5 to 27 are
// played, so t runs from about 0.16 to 0.87 and the page is never drawn resting inside either
// folder.
constexpr int kMovingClipFrames = 32;

void drawClipFolder(QPainter &painter, const QRectF &box)
{
    QPainterPath path;
    path.moveTo(box.left(), box.top() + box.height() * 0.2);
    path.lineTo(box.left() + box.width() * 0.4, box.top() + box.height() * 0.2);
    path.lineTo(box.left() + box.width() * 0.5, box.top());
    path.lineTo(box.right(), box.top());
    path.lineTo(box.right(), box.bottom());
    path.lineTo(box.left(), box.bottom());
    path.closeSubpath();
    painter.setPen(QColor(128, 96, 0));
    painter.setBrush(QColor(240, 200, 80));
    painter.drawPath(path);
}

void drawClipPage(QPainter &painter, const QRectF &page, int writtenLines)
{
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(page);
    painter.setPen(QColor(0, 0, 128));
    // Seven steps divide the page's height, and line n sits at n + 1.5 steps, so five lines leave
    // a margin at top and bottom.
    const double step = page.height() / 7;
    for (int line = 0; line < writtenLines && line < 5; ++line) {
        const double y = page.top() + step * (line + 1.5);
        painter.drawLine(QPointF(page.left() + 3, y), QPointF(page.right() - 3, y));
    }
}

} // namespace

BackupAnimation::BackupAnimation(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(120, 56);
    timer_.setInterval(kFrameMs);
    connect(&timer_, &QTimer::timeout, this, [this] { nextFrame(); });
}

void BackupAnimation::play(Clip clip)
{
    clip_ = clip;
    // A moving clip starts at its first played frame, not 0, so it never shows the page at rest.
    frame_ = clip == Clip::MovingFiles ? kMovingFirstFrame : 0;
    if (clip == Clip::None)
        timer_.stop();
    else
        timer_.start();
    // Repaints at once so that None clears the picture even with the timer stopped.
    update();
}

void BackupAnimation::close()
{
    play(Clip::None);
}

void BackupAnimation::nextFrame()
{
    if (clip_ == Clip::MovingFiles)
        frame_ = frame_ >= kMovingLastFrame ? kMovingFirstFrame : frame_ + 1;
    else
        frame_ = (frame_ + 1) % kWorkingFrames;
    update();
}

void BackupAnimation::paintEvent(QPaintEvent *)
{
    if (clip_ == Clip::None)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect().adjusted(2, 2, -2, -2);
    // Unit fits both folders, each one unit wide, side by side across the width.
    const double unit = std::min(area.width() / 4, area.height());
    if (clip_ == Clip::Working) {
        const QRectF page(area.center().x() - unit * 0.35, area.top(), unit * 0.7, unit * 0.95);
        // Three frames go to each line, so frame 7 shows two written lines with the pen one third
        // along the third.
        drawClipPage(painter, page, frame_ / 3);
        // The pen writes along the current line.
        const double along = (frame_ % 3) / 3.0;
        const QPointF tip(page.left() + 3 + along * (page.width() - 6),
                          page.top() + page.height() / 7 * (frame_ / 3 + 1.5));
        painter.setPen(QPen(QColor(64, 64, 64), 2));
        painter.drawLine(tip, tip + QPointF(unit * 0.25, -unit * 0.35));
        return;
    }
    const QRectF from(area.left(), area.bottom() - unit * 0.7, unit, unit * 0.7);
    const QRectF to(area.right() - unit, area.bottom() - unit * 0.7, unit, unit * 0.7);
    drawClipFolder(painter, from);
    drawClipFolder(painter, to);
    // The page leaves one folder, arcs to the top of the clip and drops into the other.
    const double t = double(frame_) / (kMovingClipFrames - 1);
    const QSizeF page(unit * 0.4, unit * 0.5);
    const double x = from.center().x() + (to.center().x() - from.center().x()) * t;
    const double rest = from.top() + from.height() * 0.3;
    const double peak = area.top() + page.height() / 2;
    // At t = 0.5, sin reaches 1 and the page's top touches the area's top.
    const double y = rest - std::sin(t * M_PI) * (rest - peak);
    drawClipPage(painter, QRectF(QPointF(x - page.width() / 2, y - page.height() / 2), page), 3);
}

} // namespace orv
