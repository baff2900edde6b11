#pragma once

#include "platform/ui/PlainText.h"

#include <QElapsedTimer>

namespace orv {

// Shows how fast a backup copies. The window hands it the bytes copied since
// the last reading every two seconds; the meter turns them into a rate and
// returns the count to keep, 0, so that each reading covers its own interval.
class CopyRateMeter : public PlainLabel {
  public:
    explicit CopyRateMeter(QWidget *parent = nullptr);

    // Starts timing from now, showing no rate.
    void restart();
    qint64 meter(qint64 bytesCopied);
    double bytesPerSecond() const { return rate_; }

  private:
    QElapsedTimer since_;
    double rate_ = 0;
};

// "1.5 MB/s", "820.0 KB/s", "12 bytes/s".
QString transferRateText(double bytesPerSecond);

} // namespace orv
