/*
 * Checks how the Pboard settings section becomes a PboardLook and a plain array of values. The
 * tests save raw strings into the fixture's settings, then call readPboardLook or readPboardValues
 * and compare fields. They cover three things: the defaults, the Zpbr12 value that decides which
 * outline takes which stored border style, and stored values that fall outside their range. The
 * last test also writes the read values back with writePboardValues and reads the stored strings
 * again.
 */
#include "designer/PboardLook.h"
#include "platform/Settings.h"
#include "support/PlatformFixture.h"

namespace orv::test {
namespace {

class PboardLookTest : public PlatformFixture {};

TEST_F(PboardLookTest, DefaultsGiveTheStandardLook)
{
    // Nothing is saved before this read, so each field checked below is a default.
    const PboardLook look = readPboardLook();
    EXPECT_EQ(look.first.drawMode, 13);
    EXPECT_EQ(look.second.drawMode, 13);
    EXPECT_EQ(look.first.borderColor, *qbColor(10));
    EXPECT_EQ(look.second.borderColor, *qbColor(12));
    EXPECT_EQ(look.marker.borderColor, *qbColor(0));
    EXPECT_EQ(look.marker.drawMode, 13);
    EXPECT_EQ(look.marker.borderStyle, 3);
    EXPECT_FALSE(look.markerOpaque);
    EXPECT_EQ(look.markerBackColor, *qbColor(3));
    // "Zpbr12" 0 by default: the two outline styles are exchanged.
    EXPECT_EQ(look.first.borderStyle, 6);
    // These match the defaults read from Zpbr7 and Zpbr8 in the last test, 6 and 3, taken with
    // Zpbr12 at 0.
    EXPECT_EQ(look.second.borderStyle, 3);
}

TEST_F(PboardLookTest, BorderNotSwapDecidesWhichOutlineTakesWhichStyle)
{
    // One stored Zpbr12 string and the border styles it must give the first and second outline.
    struct Case {
        const char *zpbr12;
        int first, second;
    };
    // A value outside 0..1 takes the default 0.
    const Case cases[] = {{"0", 2, 5}, {"1", 5, 2}, {"7", 2, 5}};
    for (const Case &c : cases) {
        // Zpbr7 and Zpbr8 get distinct values on every pass, so a swap shows. With "0" the first
        // outline takes Zpbr7's 2, and with "1" it takes Zpbr8's 5.
        settings().save(QStringLiteral("Pboard"), QStringLiteral("Zpbr7"), QStringLiteral("2"));
        settings().save(QStringLiteral("Pboard"), QStringLiteral("Zpbr8"), QStringLiteral("5"));
        settings().save(QStringLiteral("Pboard"), QStringLiteral("Zpbr12"), QLatin1String(c.zpbr12));
        const PboardLook look = readPboardLook();
        EXPECT_EQ(look.first.borderStyle, c.first) << c.zpbr12;
        EXPECT_EQ(look.second.borderStyle, c.second) << c.zpbr12;
    }
}

TEST_F(PboardLookTest, ValuesOutsideTheirControlsRangeTakeTheDefaultAndWritingStoresThemAsRead)
{
    // Zpbr3 14 and Zpbr6 16 are kept. Zpbr1 "0", Zpbr7 "7", Zpbr10 "1.5" and Zpbr11 "x" are each
    // replaced by their default: 13, 6, 0 and 3.
    const std::pair<const char *, const char *> stored[] = {{"Zpbr1", "0"}, {"Zpbr3", "14"},   {"Zpbr6", "16"},
                                                            {"Zpbr7", "7"}, {"Zpbr10", "1.5"}, {"Zpbr11", "x"}};
    for (const auto &[key, value] : stored)
        settings().save(QStringLiteral("Pboard"), QLatin1String(key), QLatin1String(value));
    const std::array<int, kPboardSettingCount> values = readPboardValues();
    // The kept 14 and 16 reappear at positions 2 and 5. Zpbr12 was never saved, so the last
    // position holds its default 0.
    EXPECT_EQ(values, (std::array<int, kPboardSettingCount>{13, 13, 14, 12, 0, 16, 6, 3, 3, 0, 3, 0}));
    // readPboardLook reads the same store, so the kept Zpbr3 of 14 becomes the first outline's
    // border colour.
    EXPECT_EQ(readPboardLook().first.borderColor, *qbColor(14));

    // Emptying the section first shows that the strings read back below come from
    // writePboardValues and not from the earlier saves.
    settings().removeSection(QStringLiteral("Pboard"));
    writePboardValues(values);
    EXPECT_EQ(settings().get(QStringLiteral("Pboard"), QStringLiteral("Zpbr3")), QStringLiteral("14"));
    // A default that was only read, never saved, is written out as well.
    EXPECT_EQ(settings().get(QStringLiteral("Pboard"), QStringLiteral("Zpbr12")), QStringLiteral("0"));
}

} // namespace
} // namespace orv::test
