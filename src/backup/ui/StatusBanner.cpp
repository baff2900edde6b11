/*
 * Paints a centred caption three times so it looks raised: light shifted up-left, dark shifted
 * down-right, and the face colour on top, all chosen by the banner's look. showState replaces the
 * text and look and starts a QTimer cycle of cycleTicks ticks. advance counts these down, and at
 * zero it stops the timer and emits cycleEnded. waitForCycle runs a local event loop until that
 * signal arrives or the banner is destroyed.
 */
#include "backup/ui/StatusBanner.h"

#include <QEventLoop>
#include <QPainter>

namespace orv {
namespace {

struct StatusBannerColours {
    QColor face, light, dark;
};

// Plain gives face, light and dark the same button colour, so the caption is drawn flat with no
// raised edge.
StatusBannerColours statusBannerColours(BannerLook look, const QPalette &palette)
{
    switch (look) {
    case BannerLook::Success:
        return {QColor(0, 128, 0), QColor(192, 192, 192), Qt::black};
    case BannerLook::Failure:
        return {QColor(128, 0, 0), QColor(192, 192, 192), Qt::black};
    case BannerLook::Busy:
        return {Qt::black, palette.color(QPalette::HighlightedText), palette.color(QPalette::Dark)};
    case BannerLook::Plain:
        break;
    }
    const QColor face = palette.color(QPalette::Button);
    return {face, face, face};
}

} // namespace

StatusBanner::StatusBanner(QWidget *parent) : QWidget(parent)
{
    QFont bold = font();
    bold.setPointSize(12);
    bold.setBold(true);
    setFont(bold);
    setMinimumHeight(fontMetrics().height() + 8);
    tick_.setInterval(kTickMs);
    connect(&tick_, &QTimer::timeout, this, &StatusBanner::advance);
}

void StatusBanner::showState(const StatusBannerState &state)
{
    // Stopping first means the count starts again from the new state even if a cycle was running.
    // Zero or negative cycleTicks leaves the timer off.
    tick_.stop();
    text_ = state.text;
    look_ = state.look;
    ticksTotal_ = ticksLeft_ = state.cycleTicks;
    if (ticksLeft_ > 0)
        tick_.start();
    update();
}

void StatusBanner::setPlain()
{
    look_ = BannerLook::Plain;
    update();
}

void StatusBanner::waitForCycle()
{
    if (!cycleRunning())
        return;
    QEventLoop loop;
    connect(this, &StatusBanner::cycleEnded, &loop, &QEventLoop::quit);
    // A banner closed with its window ends the wait too.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void StatusBanner::advance()
{
    // The tick that reaches zero stops the timer before it signals, so cycleRunning is already
    // false for anything the signal wakes.
    if (--ticksLeft_ <= 0) {
        tick_.stop();
        emit cycleEnded();
    }
    update();
}

void StatusBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const StatusBannerColours colours = statusBannerColours(look_, palette());
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (text_.isEmpty())
        return;
    // The cycle draws the raised edge further out on each tick and back, so
    // the caption seems to rise and settle.
    int depth = 1;
    if (cycleRunning() && ticksTotal_ > 0)
        depth = 1 + (ticksLeft_ % 4 < 2 ? 1 : 0);
    const QRect box = rect();
    painter.setPen(colours.light);
    painter.drawText(box.translated(-depth, -depth), Qt::AlignCenter, text_);
    painter.setPen(colours.dark);
    painter.drawText(box.translated(depth, depth), Qt::AlignCenter, text_);
    painter.setPen(colours.face);
    painter.drawText(box, Qt::AlignCenter, text_);
}

} // namespace orv
