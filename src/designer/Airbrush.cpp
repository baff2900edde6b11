#include "designer/Airbrush.h"

#include <QTimer>

namespace orv {
namespace {

// A running timer restarts when its interval is set, even to the same value;
// setting it at every tick would keep the pair's slower timer from ever firing.
void keepAirbrushInterval(QTimer &timer, int interval)
{
    if (timer.interval() != interval)
        timer.setInterval(interval);
}

} // namespace

void AirbrushTick(Canvas &picture, QPointF centre, const AirbrushSettings &settings, BgrColor colour,
                  const std::function<double()> &uniform)
{
    const int savedWidth = picture.drawWidth();
    picture.setDrawWidth(1);
    for (int i = 0; i <= settings.pressure; ++i) {
        const double u = uniform();
        const double v = uniform();
        picture.pset(QPointF(centre.x() - u * i - settings.tip, centre.y() + v * i + settings.tip), colour);
    }
    picture.setDrawWidth(savedWidth);
}

void AirbrushTimerTick(std::array<QTimer, 6> &timers, int index, Canvas &target, QPointF centre,
                       const AirbrushSettings &settings, BgrColor colour, const std::function<double()> &uniform)
{
    const auto [first, second] = AirbrushIntervals(settings.delay);
    const int pair = index - index % 2;
    keepAirbrushInterval(timers[size_t(pair)], first);
    keepAirbrushInterval(timers[size_t(pair) + 1], second);
    AirbrushTick(target, centre, settings, colour, uniform);
}

} // namespace orv
