/*
 * Runs the paint tools' timed jobs. These are six repeating airbrush timers, two for each target
 * picture, and short single-shot colour-replace passes, three for each of the two pictures. Each
 * airbrush tick reads the spray settings from the scroll bars and the spray centre from the
 * pointer labels, then sprays the current drawing colour on its picture's canvas. Each replace
 * pass swaps the drawing colour for the replacement colour around a point, on a copy of its
 * picture.
 */
#include "designer/ui/PaintTimers.h"

#include "designer/ColorReplace.h"
#include "designer/ui/DesignControls.h"
#include "platform/Canvas.h"
#include "platform/VbRuntime.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"

#include <QScrollBar>

namespace orv {
namespace {

// Indexes 0 to 2 belong to the top picture and indexes 3 to 5 to the other. Each picture runs at
// 10, 11 and 12 ms.
constexpr std::array<int, 6> kReplacerIntervals{10, 11, 12, 10, 11, 12};
constexpr int kReplacerTimersPerPicture = 3;

} // namespace

PaintTimers::PaintTimers(DesignControls &controls, std::function<int()> replacerReach, QObject *parent)
    : QObject(parent), c_(controls), replacerReach_(std::move(replacerReach))
{
    for (int i = 0; i < 6; ++i) {
        TimerAir[i].setInterval(kAirbrushStartIntervals[size_t(i)]);
        connect(&TimerAir[i], &QTimer::timeout, this, [this, i] { TimerAir_Timer(i); });
    }
}

PictureBox *PaintTimers::airbrushTarget(int index) const
{
    // The index is divided by 2 to pick the picture: indexes 0 and 1 spray on picTpictureB, 2 and
    // 3 on picDPictureB, and 4 and 5 on Picture9.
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
    // The pointer labels carry the spray centre, whichever box the pointer is over.
    const QPointF centre(vb::Val(c_.lblXcordL[4]->caption()), vb::Val(c_.lblXcordL[5]->caption()));
    AirbrushTimerTick(TimerAir, index, airbrushTarget(index)->canvas(), centre, settings,
                      c_.lblDrwcolor[0]->backColor(), [this] { return random_(); });
}

void PaintTimers::armReplacer(bool topPicture, QPoint centre)
{
    // For example, arming the top picture schedules passes 0, 1 and 2 at 10, 11 and 12 ms, each
    // with the same centre.
    const int firstIndex = topPicture ? 0 : kReplacerTimersPerPicture;
    for (int index = firstIndex; index < firstIndex + kReplacerTimersPerPicture; ++index)
        QTimer::singleShot(kReplacerIntervals[index], this,
                           [this, index, centre] { tmrReplaceTop_Timer(index, centre); });
}

void PaintTimers::tmrReplaceTop_Timer(int index, QPoint centre)
{
    PictureBox *picture = index < kReplacerTimersPerPicture ? c_.picTpictureB : c_.picDPictureB;
    QImage image = picture->image();
    // The picture is written back only when at least one pixel was replaced.
    if (ReplaceColorInSquare(image, centre, replacerReach_(), c_.lblDrwcolor[0]->backColor(),
                             c_.lblDrwcolor[26]->backColor()) > 0)
        picture->canvas().setPicture(image);
}

void PaintTimers::setSprayTestRunning(bool running)
{
    // The spray test drives timers 4 and 5, both of which spray on Picture9.
    for (int i : {4, 5}) {
        if (running)
            TimerAir[i].start();
        else
            TimerAir[i].stop();
    }
}

} // namespace orv
