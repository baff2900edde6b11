#pragma once

#include <QTimer>
#include <QWidget>

namespace orv {

// The two clips of the backup window, drawn frame by frame: a page being
// written while the settings are saved, and a page flying from one folder to
// another while files are moved. Each plays without end until closed.
class BackupAnimation : public QWidget {
  public:
    enum class Clip { None, Working, MovingFiles };

    explicit BackupAnimation(QWidget *parent = nullptr);

    void play(Clip clip);
    void close();
    Clip clip() const { return clip_; }
    int frame() const { return frame_; }

    // The moving-files clip plays frames 5 to 27 of its 32.
    static constexpr int kMovingFirstFrame = 5;
    static constexpr int kMovingLastFrame = 27;
    static constexpr int kWorkingFrames = 16;
    static constexpr int kFrameMs = 90;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void nextFrame();

    QTimer timer_;
    Clip clip_ = Clip::None;
    int frame_ = 0;
};

} // namespace orv
