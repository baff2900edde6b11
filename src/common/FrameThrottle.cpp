/*
 * Runs the stored draw callback at most once per RedrawPace interval and puts off a request that
 * comes too early to one single-shot timer.
 */
#include "common/FrameThrottle.h"

namespace orv {

FrameThrottle::FrameThrottle(std::function<void()> draw, QObject *parent) : QObject(parent), draw_(std::move(draw))
{
    late_.setSingleShot(true);
    connect(&late_, &QTimer::timeout, this, &FrameThrottle::drawNow);
}

void FrameThrottle::request()
{
    pending_ = true;
    if (pace_.due()) {
        drawNow();
        return;
    }
    // A timer that is already running keeps its deadline, so repeated early requests share one
    // late draw.
    if (!late_.isActive())
        late_.start(int(pace_.remaining()));
}

void FrameThrottle::flush()
{
    if (pending_)
        drawNow();
}

void FrameThrottle::cancel()
{
    late_.stop();
    pending_ = false;
}

void FrameThrottle::drawNow()
{
    late_.stop();
    pending_ = false;
    pace_.markDrawn();
    draw_();
}

} // namespace orv
