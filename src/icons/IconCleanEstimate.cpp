/*
 * Turns timings of the icon cleaner into its texts: an estimate extrapolated from a timed sample,
 * the question asked before a clean, and the elapsed time, counter and progress bars shown during
 * one. PowerMeter times the running clean in stretches of power entries and compares each with the
 * first. Every time comes from a CleanClock, so tests can drive it.
 */
#include "icons/IconCleanEstimate.h"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr int kDefaultSearchPower = 10;
constexpr int kMaxSearchPower = 500;
constexpr int kRemovedBarSteps = 11;
// The meter's baseline leaves out the few milliseconds of the meter itself.
constexpr qint64 kMeterOverheadMs = 5;

// Pads with zeros to at least two digits: 5 gives "05", while 123 keeps all three digits.
QString twoDigits(qint64 n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Text centred in a bar between runs of dashes.
QString dashed(const QString &text)
{
    return QStringLiteral("- ").repeated(52) + text + QStringLiteral(" -").repeated(52);
}

} // namespace

QString cleanEstimateText(int count, int power, qint64 sampleMs)
{
    const double seconds = double(sampleMs) * (double(count) / power) / 1000;
    // The divisor reaches 0 at 60000 extrapolated seconds; holding it at 1 from
    // 59000 on keeps the estimate growing instead of turning infinite or negative.
    const double minutes = 2 * seconds / std::max(60 - seconds / 1000, 1.0);
    // Hundredths of a minute become seconds by * 6 / 10. For example, count 1000, power 10 and a
    // 50 ms sample give 5 seconds and minutes 10 / 59.995 = 0.1667, so hundredths is 17 and 17 * 6
    // / 10 = 10, giving "00:10".
    const qint64 hundredths = std::llround(minutes * 100);
    return twoDigits(hundredths / 100) + QLatin1Char(':') + twoDigits(hundredths % 100 * 6 / 10);
}

std::optional<QString> EstimateCleanTime(int count, int power, const std::function<void(int)> &testEntry,
                                         const CleanClock &clock)
{
    // A power of 0 would be divided by, and one at or above count would time the whole list.
    if (power < 1 || power >= count)
        return std::nullopt;
    const qint64 start = clock();
    // The sample is power + 1 entries, walked downward to index 0.
    for (int k = power; k >= 0; --k)
        testEntry(k);
    return cleanEstimateText(count, power, clock() - start);
}

QString cleanTimeText(const std::optional<QString> &estimate)
{
    if (!estimate || *estimate == QLatin1String("00:00"))
        return QStringLiteral("Less than a Minute");
    return *estimate + QStringLiteral("  Minutes:Seconds");
}

QString cleanQuestionText(IconCleaner cleaner, const QString &timeText)
{
    const QString lines = cleaner == IconCleaner::Paths
                              ? QStringLiteral("out any non icon Paths.")
                              : QStringLiteral("out any non icon Paths. \r\nThis will allso update any file path.");
    return QStringLiteral("Estamated time for clean is   ") + timeText +
           QStringLiteral("\r\nThis will loop thru the list and clean  \r\n") + lines +
           QStringLiteral("\r\nHow do you want to proceed?\r\n\r\nYes = Clean & show this box everytime\r\n\r\nNo = "
                          "Exit\r\n\r\nCancel = Clean & don't show this box anymore\r\n\r\n");
}

QString cleanQuestionTitle()
{
    return QStringLiteral("Icon Cleaner");
}

int searchPowerFromSetting(const QString &stored)
{
    bool ok = false;
    const int power = stored.trimmed().toInt(&ok);
    // " 50 " gives 50, while "5", "600" or text that is no number give 10.
    return ok && power >= kDefaultSearchPower && power <= kMaxSearchPower ? power : kDefaultSearchPower;
}

QString cleanElapsedText(qint64 ms)
{
    // Hours do not wrap, so 3723000 ms gives "01:02:03", and a negative span shows as zero.
    const qint64 seconds = std::max<qint64>(ms, 0) / 1000;
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits(seconds / 60 % 60) + QLatin1Char(':') +
           twoDigits(seconds % 60);
}

QString removedCounterText(IconCleaner cleaner, int removed)
{
    const QString mark = cleaner == IconCleaner::Paths ? QStringLiteral(" - N.I.P.") : QStringLiteral(" - N.I.F.");
    return dashed(QString::number(removed) + mark);
}

int nextRemovedBarStep(int step)
{
    return step >= kRemovedBarSteps ? 1 : step + 1;
}

QString cleanProgressText(int processed, int count)
{
    return dashed(QStringLiteral("Searching Icon - %1   of   %2").arg(processed).arg(count));
}

// Construction starts the first stretch; clock_ is declared before stretchStart_, so it is already
// set when it is read here.
PowerMeter::PowerMeter(int power, CleanClock clock)
    : power_(std::max(power, 1)), clock_(std::move(clock)), stretchStart_(clock_())
{
}

PowerMeter::Reading PowerMeter::entryDone()
{
    ++done_;
    // Nothing is measured until the first power entries are done, and inStretch_ stays 0 until
    // then.
    if (done_ < power_)
        return Reading::Unchanged;
    Reading reading = Reading::Unchanged;
    const qint64 now = clock_();
    if (done_ == power_) {
        // The first stretch, less the meter's overhead and never under 1 ms, becomes the baseline:
        // 100 ms gives 95.
        baseline_ = std::max<qint64>(now - stretchStart_ - kMeterOverheadMs, 1);
        stretchStart_ = now;
        inStretch_ = 0;
        reading = Reading::Efficient;
    } else if (inStretch_ == power_) {
        lastStretch_ = now - stretchStart_;
        if (lastStretch_ != baseline_)
            reading = lastStretch_ > baseline_ ? Reading::Lag : Reading::Efficient;
        stretchStart_ = now;
        inStretch_ = 0;
    }
    ++inStretch_;
    return reading;
}

QString powerMeterText(PowerMeter::Reading reading)
{
    // Unchanged reads as Efficient here.
    return reading == PowerMeter::Reading::Lag ? QStringLiteral("Power Search Lag")
                                               : QStringLiteral("Power Search Efficient");
}

} // namespace orv
