#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace orv {

// Milliseconds of a steady clock; tests pass their own.
using CleanClock = std::function<qint64()>;

enum class IconCleaner { Paths, Formats };

// Times the cleaner's test of the entries power down to 0 of a list of count
// entries and extrapolates the whole clean as "mm:ss"; nothing when the list
// is no longer than the power, as the sample would be the whole list.
std::optional<QString> EstimateCleanTime(int count, int power, const std::function<void(int)> &testEntry,
                                         const CleanClock &clock);
// The estimate's text for sampleMs spent on the sample of power + 1 entries.
QString cleanEstimateText(int count, int power, qint64 sampleMs);

// The time line of the cleaner's question: a short or unmeasured clean is
// "Less than a Minute".
QString cleanTimeText(const std::optional<QString> &estimate);
QString cleanQuestionText(IconCleaner cleaner, const QString &timeText);
QString cleanQuestionTitle();

// The search power read from its setting: 10 to 500, else 10.
int searchPowerFromSetting(const QString &stored);

// The elapsed time of a running clean as "hh:mm:ss".
QString cleanElapsedText(qint64 ms);

// The removed-entries counter: its text and the next step of its bar (1 to
// 11, 375 twips each, starting again after eleven).
QString removedCounterText(IconCleaner cleaner, int removed);
int nextRemovedBarStep(int step);
QString cleanProgressText(int processed, int count);

// Compares each stretch of power entries with the first: the first sets the
// baseline, every later one is reported as lagging or efficient.
class PowerMeter {
  public:
    enum class Reading { Unchanged, Efficient, Lag };
    PowerMeter(int power, CleanClock clock);
    // Called after each entry of the walk.
    Reading entryDone();
    qint64 baseline() const { return baseline_; }
    // The length of the stretch last compared.
    qint64 lastStretch() const { return lastStretch_; }

  private:
    int power_;
    CleanClock clock_;
    qint64 stretchStart_;
    qint64 baseline_ = 0;
    qint64 lastStretch_ = 0;
    int done_ = 0;
    int inStretch_ = 0;
};
QString powerMeterText(PowerMeter::Reading reading);

} // namespace orv
