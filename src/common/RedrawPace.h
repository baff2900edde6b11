#pragma once

#include <QElapsedTimer>

namespace orv {

// Paces the progress drawing of a long loop by elapsed time: its displays
// are redrawn (and the message loop run) at most about 30 times a second,
// however fast its steps are, so drawing never costs more than the work.
class RedrawPace {
  public:
    static constexpr qint64 kRedrawInterval = 33; // ms

    RedrawPace() { clock_.start(); }
    // True at the first call, then once the interval has passed since the last
    // drawing (a true answer counts as one).
    bool due();
    // What is left of the interval since the last drawing, in ms.
    qint64 remaining() const;
    // A drawing made without asking.
    void markDrawn() { last_ = clock_.elapsed(); }

  private:
    QElapsedTimer clock_;
    qint64 last_ = -kRedrawInterval;
};

} // namespace orv
