/*
 * Tests how the colour bar reads and writes its settings section. A first run yields the default
 * palette, each colour is read from its own numbered key, and colours are stored as signed 32-bit
 * decimal text.
 */
#include "designer/ColorBarSettings.h"
#include "designer/ColorBarDefaults.h"
#include "platform/Settings.h"
#include "support/PlatformFixture.h"

namespace orv::test {
namespace {

using ColorBarSettingsTest = PlatformFixture;

const QString kSection = QStringLiteral("CCF");

TEST_F(ColorBarSettingsTest, FirstRunGivesTheDefaultPaletteAndStoresOnlyTheMarker)
{
    EXPECT_EQ(readColorBarSettings(), defaultColorBar());
    // A first run leaves exactly one entry, key 0 holding 0.
    const QList<Settings::Entry> expected{{QStringLiteral("0"), QStringLiteral("0")}};
    EXPECT_EQ(settings().all(kSection), expected);
}

TEST_F(ColorBarSettingsTest, EachColourIsReadByItsOwnKey)
{
    // A restored section with keys missing, out of order and one that holds no colour.
    settings().save(kSection, QStringLiteral("0"), QStringLiteral("255"));
    settings().save(kSection, QStringLiteral("26"), QStringLiteral("65280"));
    // A negative value is the signed form of an unsigned colour: -2147483643 reads as 0x80000005.
    settings().save(kSection, QStringLiteral("3"), QStringLiteral("-2147483643"));
    // Text that is not a number and an empty value both leave their entries at the defaults.
    settings().save(kSection, QStringLiteral("4"), QStringLiteral("blue"));
    settings().save(kSection, QStringLiteral("5"), QString());

    ColorBarColors expected = defaultColorBar();
    expected[0] = BgrColor(0xFF);
    expected[26] = BgrColor(0xFF00);
    expected[3] = BgrColor(0x80000005u);
    EXPECT_EQ(readColorBarSettings(), expected);
    // The stored colour 0 is not taken for a first run.
    EXPECT_EQ(settings().get(kSection, QStringLiteral("0")), QStringLiteral("255"));
}

TEST_F(ColorBarSettingsTest, WrittenBarReadsBackWhole)
{
    ColorBarColors bar;
    for (size_t i = 0; i < bar.size(); ++i)
        bar[i] = BgrColor(quint32(0x010203 * (i + 1)));
    bar[7] = BgrColor(0x8000000Fu);
    writeColorBarSettings(bar);

    // Writing stores one entry per colour, 27 in all.
    EXPECT_EQ(settings().all(kSection).size(), 27);
    // 0x8000000F is above 0x7FFFFFFF, so it is written as its signed value, -2147483633.
    EXPECT_EQ(settings().get(kSection, QStringLiteral("7")), QStringLiteral("-2147483633"));
    EXPECT_EQ(readColorBarSettings(), bar);
}

} // namespace
} // namespace orv::test
