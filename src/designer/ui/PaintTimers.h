#pragma once

#include "designer/Airbrush.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <array>
#include <functional>

namespace orv {

struct DesignControls;
class PictureBox;

// The timers that paint while the pointer rests: the airbrush sprays on each
// tick of its two timers, and the replacer brush runs its square three times
// after every right press or move.
class PaintTimers : public QObject {
    Q_OBJECT

  public:
    // replacerReach reads the half-width of the replacer's square, which the
    // brush size chosen on the tool palette sets.
    PaintTimers(DesignControls &controls, std::function<int()> replacerReach, QObject *parent = nullptr);

    // 0 and 1 the top picture, 2 and 3 the bottom picture, 4 and 5 the spray-test box.
    std::array<QTimer, 6> TimerAir;

    // The three passes of one picture's replacer over the square at centre,
    // 10, 11 and 12 ms from now. Passes armed earlier still run, each at the
    // place it was armed for, so a quick drag leaves no gaps.
    void armReplacer(bool topPicture, QPoint centre);

    // The spray test in the tool palette's box runs while its button is held there.
    void setSprayTestRunning(bool running);
    // A fixed seed makes a spray repeatable.
    void setAirbrushSeed(quint32 seed) { random_ = AirbrushRandom(seed); }

  private:
    void TimerAir_Timer(int index);
    // index 0 to 2 the top picture's passes, 3 to 5 the bottom picture's.
    void tmrReplaceTop_Timer(int index, QPoint centre);
    PictureBox *airbrushTarget(int index) const;

    DesignControls &c_;
    std::function<int()> replacerReach_;
    AirbrushRandom random_;
};

} // namespace orv
