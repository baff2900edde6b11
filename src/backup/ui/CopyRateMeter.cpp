/*
 * Turns byte counts into the shown copy rate: restart starts the clock and shows zero, and each
 * meter call divides the bytes by the time since the previous call, then restarts the clock.
 */
#include "backup/ui/CopyRateMeter.h"

namespace orv {

QString transferRateText(double bytesPerSecond)
{
    // Units step by 1024: 1572864 bytes/s shows as "1.5 MB/s"; below 1024 the rate is truncated to
    // whole bytes.
    constexpr double kKilo = 1024.0;
    if (bytesPerSecond >= kKilo * kKilo)
        return QString::number(bytesPerSecond / (kKilo * kKilo), 'f', 1) + QLatin1String(" MB/s");
    if (bytesPerSecond >= kKilo)
        return QString::number(bytesPerSecond / kKilo, 'f', 1) + QLatin1String(" KB/s");
    return QString::number(qint64(bytesPerSecond)) + QLatin1String(" bytes/s");
}

CopyRateMeter::CopyRateMeter(QWidget *parent) : PlainLabel(parent)
{
    restart();
}

void CopyRateMeter::restart()
{
    since_.start();
    rate_ = 0;
    setText(QStringLiteral("Rate:  ") + transferRateText(0));
}

qint64 CopyRateMeter::meter(qint64 bytesCopied)
{
    // At least 1 ms, so two readings in the same millisecond do not divide by zero. E.g. 4,000,000
    // bytes over 2000 ms gives 2,000,000 bytes/s, shown as "1.9 MB/s".
    const qint64 ms = std::max<qint64>(since_.restart(), 1);
    rate_ = double(bytesCopied) * 1000.0 / double(ms);
    setText(QStringLiteral("Rate:  ") + transferRateText(rate_));
    return 0;
}

} // namespace orv
