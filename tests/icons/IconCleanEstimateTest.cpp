/*
 * Checks the pure helpers behind the icon list clean: the estimate that scales a timed sample to
 * the whole list, the texts of the question and progress displays, the stored search power setting
 * and the PowerMeter that rates each stretch of entries against the first. Time comes in through
 * CleanClock callables, so every reading is fixed by the test instead of the wall clock.
 */
#include "icons/IconCleanEstimate.h"

#include <QList>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

// With 1000 entries and power 10, 50 ms becomes 10 s and 450 ms becomes 90 s: both are multiplied
// by 200. A small list or a large power rounds down to 00:00.
TEST(IconCleanEstimate, TheSampleTimeIsScaledToTheWholeList)
{
    const struct {
        int count;
        int power;
        qint64 sampleMs;
        const char *text;
    } cases[] = {
        {1000, 10, 50, "00:10"},  {1000, 10, 0, "00:00"},          {1000, 10, 450, "01:30"},
        {11, 10, 3, "00:00"},     {1000, 10, 600000, "120000:00"}, {1000, 10, 1000000, "200000:00"},
        {1000, 500, 30, "00:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cleanEstimateText(c.count, c.power, c.sampleMs), QLatin1String(c.text)) << c.sampleMs;
}

TEST(IconCleanEstimate, TheSampleRunsFromThePowerDownToTheFirstEntryUnderTheClock)
{
    // The clock is read twice, before and after the sample: 0 then 50 gives a 50 ms sample and so
    // the same 00:10 as the first case above.
    QList<qint64> ticks{0, 50};
    const CleanClock clock = [&ticks] { return ticks.takeFirst(); };
    QList<int> tested;
    const auto test = [&tested](int k) { tested << k; };

    EXPECT_EQ(EstimateCleanTime(1000, 10, test, clock), QStringLiteral("00:10"));
    // The sample tests entries from index 10 down to 0, eleven in all.
    EXPECT_EQ(tested, (QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));

    tested.clear();
    // The ticks list is empty by now, so this call must return without reading the clock; a list
    // no longer than the power gets no estimate.
    EXPECT_EQ(EstimateCleanTime(10, 10, test, clock), std::nullopt);
    EXPECT_TRUE(tested.isEmpty());
}

TEST(IconCleanEstimate, TheQuestionShowsTheEstimateOrLessThanAMinute)
{
    EXPECT_EQ(cleanTimeText(std::nullopt), QStringLiteral("Less than a Minute"));
    // An estimate of 00:00 is shown the same way as no estimate at all.
    EXPECT_EQ(cleanTimeText(QStringLiteral("00:00")), QStringLiteral("Less than a Minute"));
    EXPECT_EQ(cleanTimeText(QStringLiteral("00:10")), QStringLiteral("00:10  Minutes:Seconds"));
    EXPECT_EQ(cleanQuestionText(IconCleaner::Formats, QStringLiteral("Less than a Minute")),
              QStringLiteral("Estamated time for clean is   Less than a Minute\r\nThis will loop thru the list and "
                             "clean  \r\nout any non icon Paths. \r\nThis will allso update any file path.\r\nHow do "
                             "you want to proceed?\r\n\r\nYes = Clean & show this box everytime\r\n\r\nNo = "
                             "Exit\r\n\r\nCancel = Clean & don't show this box anymore\r\n\r\n"));
}

TEST(IconCleanEstimate, SmallDisplaysOfAClean)
{
    // 45 and 500 are kept; 501, 9, a non-number and an empty setting all fall back to 10.
    for (const auto &[stored, power] : {std::pair{"45", 45}, {"500", 500}, {"501", 10}, {"9", 10}, {"x", 10}, {"", 10}})
        EXPECT_EQ(searchPowerFromSetting(QLatin1String(stored)), power) << stored;
    // Elapsed time is cut to whole seconds: 999 ms is still 00:00:00, and 3661000 ms is one hour,
    // one minute and one second.
    for (const auto &[ms, text] : {std::pair{0, "00:00:00"}, {999, "00:00:00"}, {3661000, "01:01:01"}})
        EXPECT_EQ(cleanElapsedText(ms), QLatin1String(text)) << ms;
    // The removed bar steps run 1 to 11 and then wrap back to 1.
    for (const auto &[step, next] : {std::pair{0, 1}, {1, 2}, {10, 11}, {11, 1}})
        EXPECT_EQ(nextRemovedBarStep(step), next) << step;
    // Every counter text sits between 52 "- " pairs and 52 " -" pairs.
    const QString dashes = QStringLiteral("- ").repeated(52), closing = QStringLiteral(" -").repeated(52);
    EXPECT_EQ(removedCounterText(IconCleaner::Paths, 3), dashes + QStringLiteral("3 - N.I.P.") + closing);
    EXPECT_EQ(removedCounterText(IconCleaner::Formats, 0), dashes + QStringLiteral("0 - N.I.F.") + closing);
    EXPECT_EQ(cleanProgressText(2, 40), dashes + QStringLiteral("Searching Icon - 2   of   40") + closing);
}

TEST(IconCleanEstimate, ThePowerMeterComparesEachStretchWithTheFirst)
{
    using R = PowerMeter::Reading;
    qint64 now = 0;
    // A stretch of 2 entries: only every second entryDone() can report anything other than
    // Unchanged.
    PowerMeter meter(2, [&now] { return now; });
    const struct {
        qint64 at;
        R reading;
    } entries[] = {
        {10, R::Unchanged}, {20, R::Efficient}, // baseline 20 - 5 = 15
        {40, R::Unchanged},                     // slow, but before the first comparison
        {60, R::Lag},                           // 40 > 15
        {61, R::Unchanged}, {70, R::Efficient}, // 10 < 15
        {71, R::Unchanged}, {85, R::Unchanged}, // exactly the baseline: nothing drawn
    };
    for (const auto &e : entries) {
        now = e.at;
        EXPECT_EQ(meter.entryDone(), e.reading) << e.at;
    }
    // Set after the first stretch, the baseline does not move with the later readings.
    EXPECT_EQ(meter.baseline(), 15);
    EXPECT_EQ(powerMeterText(R::Lag), QStringLiteral("Power Search Lag"));
    EXPECT_EQ(powerMeterText(R::Efficient), QStringLiteral("Power Search Efficient"));

    // The clock still reads 85 here, so no time passes before the first entry, yet the baseline
    // comes out as 1 rather than 0.
    PowerMeter quick(1, [&now] { return now; });
    EXPECT_EQ(quick.entryDone(), R::Efficient);
    EXPECT_EQ(quick.baseline(), 1);
}

} // namespace
} // namespace orv::test
