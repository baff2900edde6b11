#include "designer/ui/PaintTimers.h"

#include "designer/ColorReplace.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/PaintingState.h"
#include "platform/Canvas.h"
#include "platform/VbRuntime.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"

#include <QScrollBar>

namespace orv {
namespace {

constexpr std::array<int, 6> kAirbrushDesignIntervals{10, 3, 10, 3, 3, 3};
constexpr std::array<int, 6> kReplacerIntervals{10, 11, 12, 10, 11, 12};
constexpr int kReplacerTimersPerPicture = 3;

} // namespace

PaintTimers::PaintTimers(DesignControls &controls, PaintingState &shared, std::function<int()> replacerReach,
                         QObject *parent)
    : QObject(parent), c_(controls), shared_(shared), replacerReach_(std::move(replacerReach))
{
    for (int i = 0; i < 6; ++i) {
        TimerAir[i].setInterval(kAirbrushDesignIntervals[i]);
        connect(&TimerAir[i], &QTimer::timeout, this, [this, i] { TimerAir_Timer(i); });
        tmrReplaceTop[i].setInterval(kReplacerIntervals[i]);
        tmrReplaceTop[i].setSingleShot(true);
        connect(&tmrReplaceTop[i], &QTimer::timeout, this, [this, i] { tmrReplaceTop_Timer(i); });
    }
}

PictureBox *PaintTimers::airbrushTarget(int index) const
{
    switch (index / 2) {
    case 0:
        return c_.picTpictureB;
    case 1:
        return c_.picDPictureB;
    default:
        return c_.Picture9;
    }
}

void PaintTimers::TimerAir_Timer(int index)
{
    const AirbrushSettings settings{c_.VScroll4->value(), c_.VScroll5->value(), c_.VScroll3->value()};
    // The next stroke's first tick comes after the interval this one leaves.
    const auto [first, second] = AirbrushIntervals(settings.delay);
    const int pair = index - index % 2;
    TimerAir[pair].setInterval(first);
    TimerAir[pair + 1].setInterval(second);

    // The pointer labels carry the spray centre, whichever box the pointer is over.
    const QPointF centre(vb::Val(c_.lblXcordL[4]->caption()), vb::Val(c_.lblXcordL[5]->caption()));
    AirbrushTick(airbrushTarget(index)->canvas(), centre, settings, c_.lblDrwcolor[0]->backColor(),
                 [this] { return random_(); });
}

void PaintTimers::tmrReplaceTop_Timer(int index)
{
    PictureBox *picture = index < kReplacerTimersPerPicture ? c_.picTpictureB : c_.picDPictureB;
    QImage image = picture->image();
    if (ReplaceColorInSquare(image, QPoint(shared_.ReplacerX, shared_.ReplacerY), replacerReach_(),
                             c_.lblDrwcolor[0]->backColor(), c_.lblDrwcolor[26]->backColor()) > 0)
        picture->canvas().setPicture(image);
}

void PaintTimers::setSprayTestRunning(bool running)
{
    for (int i : {4, 5}) {
        if (running)
            TimerAir[i].start();
        else
            TimerAir[i].stop();
    }
}

} // namespace orv
