#pragma once

#include "common/RedrawPace.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace orv {

// Lets a long run show its progress at most once a frame: what a step
// changes is only asked for, and the drawing runs on the first request after
// a frame has gone by (or, when no request follows, once the frame is over).
// flush() draws what is still asked for at once, for the end of a run.
// A loop that runs the message loop itself paces its drawing with a
// RedrawPace alone.
class FrameThrottle : public QObject {
  public:
    // About 30 frames a second, the pace of every progress drawing.
    static constexpr int kFrameMs = int(RedrawPace::kRedrawInterval);

    explicit FrameThrottle(std::function<void()> draw, QObject *parent = nullptr);

    void request();
    void flush();
    // Forgets what was asked for without drawing it.
    void cancel();
    bool pending() const { return pending_; }

  private:
    void drawNow();

    std::function<void()> draw_;
    QTimer late_;
    RedrawPace pace_;
    bool pending_ = false;
};

} // namespace orv
