#pragma once

#include "platform/Canvas.h"

#include <QPointF>
#include <array>
#include <functional>
#include <random>
#include <utility>

class QTimer;

namespace orv {

// The spray settings of the tool panel: tip 0..5, delay 1..41 ms, pressure 0..100.
struct AirbrushSettings {
    int tip = 0;
    int delay = 1;
    int pressure = 0;
};

// The two timers of a picture tick at delay and delay + 7 ms, so their dots
// interleave instead of landing together.
constexpr std::pair<int, int> AirbrushIntervals(int delay)
{
    return {delay, delay + 7};
}

// Each host's six spray timers start at these intervals: 0 and 1 the top
// picture, 2 and 3 the bottom picture, 4 and 5 the spray-test box.
inline constexpr std::array<int, 6> kAirbrushStartIntervals{10, 3, 10, 3, 3, 3};

// Uniform numbers in [0, 1); seeded, so a test can replay a spray.
class AirbrushRandom {
  public:
    explicit AirbrushRandom(quint32 seed = std::random_device{}()) : engine_(seed) {}
    double operator()() { return dist_(engine_); }

  private:
    std::mt19937 engine_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

// One tick: pressure + 1 dots of colour, dot i drawn at
// (cx - u * i - tip, cy + v * i + tip), with u then v taken from uniform.
// The dots thus fall below and left of the pointer, thickest near the corner
// (cx - tip, cy + tip). Draws with width 1 under the picture's draw mode.
void AirbrushTick(Canvas &picture, QPointF centre, const AirbrushSettings &settings, BgrColor colour,
                  const std::function<double()> &uniform);

// The tick of spray timer index: its pair moves to the delay's intervals
// (the next stroke's first tick comes after the interval this one leaves),
// then one tick sprays onto the target.
void AirbrushTimerTick(std::array<QTimer, 6> &timers, int index, Canvas &target, QPointF centre,
                       const AirbrushSettings &settings, BgrColor colour, const std::function<double()> &uniform);

} // namespace orv
