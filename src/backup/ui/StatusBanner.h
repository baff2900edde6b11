#pragma once

#include "backup/StatusBannerText.h"

#include <QTimer>
#include <QWidget>

namespace orv {

// The banner across the foot of the backup window: a caption in a raised
// look whose colours say how a command ended. Its display cycle lights the
// caption up tick by tick and ends by itself; the window polls it, or waits
// for cycleEnded, before it lets go.
class StatusBanner : public QWidget {
    Q_OBJECT
  public:
    explicit StatusBanner(QWidget *parent = nullptr);

    void showState(const StatusBannerState &state);
    QString text() const { return text_; }
    BannerLook look() const { return look_; }
    // Back to the button face, keeping the text.
    void setPlain();

    bool cycleRunning() const { return tick_.isActive(); }
    void stopCycle() { tick_.stop(); }
    // Yields until the cycle has ended.
    void waitForCycle();

    static constexpr int kTickMs = 40;

  signals:
    void cycleEnded();

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void advance();

    QString text_;
    BannerLook look_ = BannerLook::Plain;
    QTimer tick_;
    int ticksLeft_ = 0;
    int ticksTotal_ = 0;
};

} // namespace orv
