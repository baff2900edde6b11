#pragma once

#include "icons/IconCleanEstimate.h"
#include "platform/Colors.h"

#include <QDateTime>
#include <QObject>

class QLabel;
class QTimer;
class QWidget;

namespace orv {

class PictureBox;

// What a running clean (and a page being printed) shows in place of the
// viewer's list: the progress bar Picture2, the removed-entries counter
// Picture4, the power meter picPwrMtr and the clock lblSec that tmrSec
// advances every second. All hidden while nothing runs.
class IconCleanDisplays : public QObject {
    Q_OBJECT
  public:
    static constexpr int kClockInterval = 1000; // ms

    explicit IconCleanDisplays(QWidget *window);

    void showCleanDisplays(bool shown);
    // Shows "00:00:00" and starts the clock from now.
    void startClock();
    void stopClock();
    void tmrSec_Timer();

    // "Searching Icon - processed of count" over a bar of processed / count.
    void drawCleanProgress(int processed, int count);
    // A printed page's percentage over a bar of done / total.
    void drawPrintProgress(int done, int total);
    // The removed entries over a dark red bar of barStep steps.
    void drawRemoved(IconCleaner cleaner, int removed, int barStep);
    void clearRemoved();

    // The meter at the start of a clean, and after each comparison.
    void startMeter();
    void drawMeter(PowerMeter::Reading reading, qint64 baseline, qint64 stretch);

    PictureBox *Picture2 = nullptr;
    PictureBox *Picture4 = nullptr;
    PictureBox *picPwrMtr = nullptr;
    QLabel *lblSec = nullptr;
    QTimer *tmrSec = nullptr;
    QDateTime CleanStartTime;

  private:
    void drawBar(PictureBox *box, const QString &text, double filled, BgrColor barColor);
    void fillMeter(double from, double to, BgrColor color, const QString &text);
};

} // namespace orv
