/*
 * Checks the banner that fontBanner builds from a font count stored earlier as text and the count
 * found now. The reload and start-up banners are both table-driven: each case gives the height in
 * twips, whether nothing changed, and the lines shown. Equal counts give one short line at half
 * the height; a stored "0" or a different count adds a second line about a first search or the
 * difference.
 */
#include "designer/FontListBanner.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ReloadFontsBanner, NamesTheDifferenceInFamilies)
{
    // stored is the earlier count as text and count is the number found now; fine is true only
    // when nothing needs updating.
    struct Case {
        const char *stored;
        int count;
        int height;
        bool fine;
        QStringList lines;
    };
    const QString heading = QStringLiteral("  Obtaining Printer Fonts -  Please StandBy");
    // The heading that opens two-line banners has one space fewer in front than the single line
    // shown when nothing changed. Each case compares its stored count with 40: "38" gives 2 new,
    // "43" gives 3 less, and "0" gives the first-time line.
    const Case cases[] = {
        {"0", 40, 1020, false, {heading, "       Locating your Fonts for the first time.."}},
        {"40", 40, 510, true, {"   Obtaining Printer Fonts -  Please StandBy"}},
        {"38", 40, 1020, false, {heading, "  2     New Fonts Found  -  UpDating List..."}},
        {"43", 40, 1020, false, {heading, "  3    Less Fonts Found  -  UpDating List..."}},
    };
    for (const Case &c : cases) {
        const FontBanner banner = fontBanner(QString::fromLatin1(c.stored), c.count, FontBannerOccasion::Reload);
        EXPECT_EQ(banner.heightTwips, c.height) << c.stored;
        EXPECT_EQ(banner.fine, c.fine) << c.stored;
        EXPECT_EQ(banner.lines, c.lines) << c.stored;
    }
}

TEST(StartFontsBanner, ChosenByThePreviousAndTheCurrentCount)
{
    struct Case {
        QString previous;
        int now;
        int height;
        QString secondLine;
    };
    const Case cases[] = {
        {"0", 40, 1020, "       Locating your Fonts for the first time.."},
        {"40", 41, 1020, "  1     New Fonts Found  -  UpDating List..."},
        {"40", 38, 1020, "    Less Fonts Found  -  UpDating List..."},
        {"40", 40, 510, {}},
    };
    for (const Case &c : cases) {
        // Called without an occasion, fontBanner builds the start-up banner.
        const FontBanner banner = fontBanner(c.previous, c.now);
        EXPECT_EQ(banner.heightTwips, c.height);
        // lines.value(1) is an empty string when there is only one line, so the unchanged case
        // expects {}. At start-up, fewer fonts give a line with no count in it.
        EXPECT_EQ(banner.lines.value(1), c.secondLine);
    }
    EXPECT_EQ(fontBanner(QStringLiteral("40"), 40).lines,
              QStringList({QStringLiteral("   Obtaining Printer Fonts -  Please StandBy")}));
}

} // namespace
} // namespace orv
