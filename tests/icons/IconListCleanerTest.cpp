/*
 * Runs both IconCleaner kinds over one fixed eight-entry list whose entries each fail a different
 * way, then checks which entries every cleaner keeps, the order of its progress steps, and the
 * error cleanTestError gives each entry. The fixture copies the sample pictures into a temporary
 * list folder, and its last entry is made into a pipe.
 */
#include "icons/IconListCleaner.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"
#include "support/TestData.h"

#include <QDir>

namespace orv::test {
namespace {

class IconListCleanerTest : public PlatformFixture {
  protected:
    IconListCleanerTest()
    {
        // Copies a sample from the fuzz picture data under a new name in the list folder and
        // returns that path.
        const auto sample = [this](const char *name, const char *data) {
            return writeFile(tempPath(QStringLiteral("list/") + QLatin1String(name)),
                             fileContents(testDataPath(QStringLiteral("fuzz/picture/") + QLatin1String(data))));
        };
        // Entries in order: 0 a real icon, 1 a missing file in an existing folder, 2 the list
        // folder itself, 3 a bitmap, 4 a cursor, 5 text under an .ico name, 6 a file in a missing
        // folder, 7 the pipe.
        list = {sample("icon.ico", "icon.ico"),
                tempPath(QStringLiteral("list/gone.ico")),
                tempPath(QStringLiteral("list")),
                sample("picture.bmp", "24bit.bmp"),
                sample("arrow.cur", "arrow.cur"),
                writeFile(tempPath(QStringLiteral("list/text.ico")), "no picture"),
                tempPath(QStringLiteral("nowhere/x.ico")),
                tempPath(QStringLiteral("list/pipe.ico"))};
        // Turns the last entry into a pipe, which the watchdog below watches for being opened.
        placeOutsideFile(OutsideFile::Pipe, list.last());
    }
    QStringList list;
};

TEST_F(IconListCleanerTest, EachCleanerKeepsWhatItsTestTakes)
{
    // A cleaner that opened the pipe and waited would hang the test.
    const PipeWatchdog watchdog(list.last(), 5000);
    const struct {
        IconCleaner cleaner;
        QList<int> kept;   // indexes into the list
        QList<int> errors; // of every entry
    } cases[] = {
        {IconCleaner::Paths, {0, 2, 3, 4, 5, 7}, {0, 53, 0, 0, 0, 0, 76, 0}},
        {IconCleaner::Formats, {0, 4}, {0, 53, 481, 380, 0, 481, 76, 481}},
    };
    for (const auto &c : cases) {
        // Each cleaner works on its own copy, so list stays intact for the expected values and the
        // error checks.
        QStringList entries = list;
        QList<int> walked;
        QList<int> removedSoFar;
        QList<int> reported;
        // cleanIconList edits entries in place and returns how many were removed; the first
        // callback sees each step, the second receives errors it reports.
        const int removed = cleanIconList(
            entries, c.cleaner,
            [&](const CleanStep &step) {
                walked << step.index;
                removedSoFar << step.removed;
                // step.count stays the length of the list as it was at the start, even while
                // entries are being removed.
                EXPECT_EQ(step.count, list.size());
                EXPECT_EQ(step.processed, walked.size());
            },
            [&](int error) { reported << error; });
        QStringList expected;
        for (int i : c.kept)
            expected << list[i];
        EXPECT_EQ(entries, expected);
        EXPECT_EQ(removed, list.size() - c.kept.size());
        // Walking from the end means a removal never shifts an index still to be visited.
        EXPECT_EQ(walked, (QList<int>{7, 6, 5, 4, 3, 2, 1, 0})); // from the last to the first
        EXPECT_EQ(removedSoFar.last(), removed);
        // No errors are reported even though most entries fail: a failing entry is removed, not
        // reported.
        EXPECT_TRUE(reported.isEmpty());
        // In both cases an entry is kept exactly where its cleanTestError is 0.
        for (int i = 0; i < list.size(); ++i)
            EXPECT_EQ(cleanTestError(c.cleaner, list[i]), c.errors[i]) << i;
    }
    EXPECT_FALSE(watchdog.fired());
}

} // namespace
} // namespace orv::test
