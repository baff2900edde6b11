/*
 * Checks the text helpers behind an about box: colour-depth and resolution strings, total memory
 * parsed from meminfo text, the splash toggle and its tooltip, a logo tick counter, the sibling
 * rows, and a help file's date. Each helper is called directly with a table of inputs and no
 * window is shown. Only the help-file date test uses the platform fixture, for a temporary folder
 * to write into.
 */
#include "shell/AboutSystemInfo.h"

#include "platform/VbRuntime.h"
#include "support/PlatformFixture.h"

#include <QFileInfo>
#include <limits>

namespace orv {
namespace {

TEST(AboutSystemInfo, ColorDepthTexts)
{
    // Only 16, 24 and 32 bits count as supported. 24 and 32 both give the 16,777,216 count. The 15
    // and 0 rows show that any other depth falls to the unknown text, with the bit count kept in
    // it.
    const struct {
        int bits;
        const char *text;
    } cases[] = {
        {4, "16 (4 bit) colors. !Not Supported!"},
        {8, "256 (8 bit) colors. !Not Supported!"},
        {16, "65,536 (16 bit) colors."},
        {24, "16,777,216 (24 bit) colors."},
        {32, "16,777,216 (32 bit) colors."},
        {15, "Unknown (15 bit) !Unknown please report!"},
        {0, "Unknown (0 bit) !Unknown please report!"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(colorDepthText(c.bits), QString::fromUtf8(c.text)) << c.bits;
}

TEST(AboutSystemInfo, ResolutionWithAndWithoutColours)
{
    EXPECT_EQ(resolutionText(1024, 768), QStringLiteral("1024 x 768"));
    // With a bit count, the colour count is 2 to that power, written without separators. 16 gives
    // 65536, and 32 gives 4294967296, a value past the 32-bit range.
    EXPECT_EQ(resolutionText(1024, 768, 16), QStringLiteral("1024 x 768 x 65536 Colors"));
    EXPECT_EQ(resolutionText(1920, 1080, 32), QStringLiteral("1920 x 1080 x 4294967296 Colors"));
}

TEST(AboutSystemInfo, MemoryFromMeminfo)
{
    const struct {
        const char *meminfo;
        std::optional<qint64> bytes;
    } cases[] = {
        {"MemTotal:         130492 kB\nMemFree: 1 kB\n", 133623808},
        {"MemFree: 5 kB\nMemTotal: 2 kB", 2048},
        {"MemFree: 5 kB\n", std::nullopt},
        {"MemTotal: lots\n", std::nullopt},
        {"MemTotal: 9223372036854775807 kB\n", std::numeric_limits<qint64>::max()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(memTotalFromMeminfo(c.meminfo), c.bytes) << c.meminfo;
    EXPECT_EQ(memoryText(133623808), QStringLiteral("133,623,808"));
    // Reads the real machine, so only a positive total is checked.
    EXPECT_GT(physicalMemoryBytes(), 0);
}

TEST(AboutSystemInfo, SplashToggleAndTooltips)
{
    const struct {
        const char *stored, *next, *tooltipAfter;
    } cases[] = {
        {"0", "1", "Splash It!  is On"},
        {"1", "0", "Splash It!  is Off"},
        {"yes", "0", "Splash It!  is Off - (ERROR DEFAULT)"},
    };
    for (const auto &c : cases) {
        const SplashToggle toggle = toggledSplash(QString::fromLatin1(c.stored));
        EXPECT_EQ(toggle.value, QString::fromLatin1(c.next)) << c.stored;
        EXPECT_EQ(toggle.tooltip, QString::fromLatin1(c.tooltipAfter)) << c.stored;
    }
    EXPECT_EQ(splashTooltip(QString()), QStringLiteral("Splash It!  is Off - (ERROR DEFAULT)"));
}

TEST(AboutSystemInfo, LogoShowsOnTheEleventhTickThenEveryTenth)
{
    QString counter = QStringLiteral("0");
    QList<int> logoTicks;
    // The counter starts at "0" and each result's counter is fed back, as a caller would store it
    // between ticks.
    for (int tick = 1; tick <= 35; ++tick) {
        const LogoTick result = logoTick(counter);
        if (result.showLogo)
            logoTicks.append(tick);
        counter = result.counter;
    }
    EXPECT_EQ(logoTicks, QList<int>({11, 21, 31}));
    // A stored counter beyond any whole number a double holds exactly is held there.
    EXPECT_EQ(logoTick(QStringLiteral("1e300")).counter, QStringLiteral("9007199254740993"));
    // A huge negative counter is likewise held at a bound of its own.
    EXPECT_EQ(logoTick(QStringLiteral("-1e300")).counter, QStringLiteral("-9007199254740991"));
}

TEST(AboutSystemInfo, SiblingRows)
{
    EXPECT_EQ(siblingHelpRows().size(), 5);
    const auto programs = siblingProgramRows();
    ASSERT_EQ(programs.size(), 7);
    // Six of the seven program rows end with " Ver.".
    EXPECT_EQ(std::count_if(programs.begin(), programs.end(),
                            [](const SiblingProgramRow &row) { return row.info.endsWith(QLatin1String(" Ver.")); }),
              6);
}

class HelpFileDateTest : public test::PlatformFixture {};

// Quirelist.chm is written into a folder. The help-file path names that folder with a backslash
// before another file's name, so helpFileDate must take the folder from such a path. The date is
// formatted as VB's General Date. RADida.chm is never written, so it gives "Missing".
TEST_F(HelpFileDateTest, DatesTheFileInTheHelpFilesFolder)
{
    const QString dated = writeFile(tempPath(QStringLiteral("elsewhere/Quirelist.chm")), "x");
    const QString expected = vb::Format(QFileInfo(dated).lastModified(), QStringLiteral("General Date"));
    // A folder stored by the Windows program separates with "\".
    const QString helpFile = tempPath(QStringLiteral("elsewhere")) + QStringLiteral("\\RADida.chm");
    EXPECT_EQ(helpFileDate(helpFile, QStringLiteral("Quirelist.chm")), expected);
    EXPECT_EQ(helpFileDate(helpFile, QStringLiteral("RADida.chm")), QStringLiteral("Missing"));
}

} // namespace
} // namespace orv
