#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace orv {

// Lets a long run show its progress at most once a frame: what a step
// changes is only asked for, and the drawing runs on the first request after
// a frame has gone by (or, when no request follows, once the frame is over).
// flush() draws what is still asked for at once, for the end of a run.
class FrameThrottle : public QObject {
  public:
    // About 30 frames a second.
    static constexpr int kFrameMs = 33;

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
    QElapsedTimer sinceDrawn_;
    bool pending_ = false;
};

} // namespace orv
