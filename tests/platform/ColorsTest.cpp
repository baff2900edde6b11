/*
 * Checks the colour helpers. Colours are held as BGR with red in the low byte. A set high bit
 * 0x80000000 marks a system colour whose index sits in the low bits. There is a sixteen-entry
 * palette, and the text form that settings keep reads back to the same value.
 */
#include "platform/Colors.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(Colors, SystemColoursFollowTheClassicScheme)
{
    // Each pair is an index and the BGR value it gives, so 0x800000 at index 2 is blue 128 with no
    // red; indexes outside the table, as -1 and 25, give 0.
    const std::pair<int, quint32> cases[] = {{2, 0x800000},  {9, 0xFFFFFF},  {13, 0x800000}, {15, 0xC0C0C0},
                                             {16, 0x808080}, {20, 0xFFFFFF}, {21, 0x000000}, {22, 0xC0C0C0},
                                             {24, 0xE1FFFF}, {-1, 0},        {25, 0}};
    for (const auto &[index, bgr] : cases)
        EXPECT_EQ(systemColor(index).value, bgr) << index;
}

TEST(Colors, SystemColoursResolveBeforeUse)
{
    // 0x8000000F is system index 15, so it resolves to 0xC0C0C0; a value without the high bit
    // passes through unchanged.
    EXPECT_EQ(resolveColor(BgrColor(0x8000000F)).value, 0xC0C0C0u);
    EXPECT_EQ(resolveColor(BgrColor(0x80000002)).toQColor(), QColor(0, 0, 128));
    EXPECT_EQ(resolveColor(BgrColor(0x00123456)).value, 0x123456u);
    // toRgb resolves by itself: index 0x18 is 24, 0xE1FFFF, whose high byte E1 becomes blue.
    EXPECT_EQ(BgrColor(0x80000018).toRgb(), qRgb(0xFF, 0xFF, 0xE1));
}

TEST(Colors, RedLivesInTheLowByte)
{
    EXPECT_EQ(BgrColor(0x0000FF).toQColor(), QColor(255, 0, 0));
    EXPECT_EQ(BgrColor(0x123456).toRgb(), qRgb(0x56, 0x34, 0x12));
    EXPECT_EQ(BgrColor::fromRgb(1, 2, 3).value, 0x030201u);
    // Each channel is clamped before packing: 300 gives FF red, -5 gives 0 green, and 128 lands in
    // the high byte as blue.
    EXPECT_EQ(BgrColor::fromRgb(300, -5, 128).value, 0x8000FFu);
    EXPECT_EQ(BgrColor::fromQColor(QColor(0x11, 0x22, 0x33)).value, 0x332211u);
}

TEST(Colors, QbPaletteHasSixteenEntries)
{
    for (int index : {0, 1, 7, 12, 14, 15})
        ASSERT_TRUE(qbColor(index)) << index;
    EXPECT_EQ(qbColor(0)->value, 0x000000u);
    EXPECT_EQ(qbColor(1)->toQColor(), QColor(0, 0, 128)); // dark blue
    EXPECT_EQ(qbColor(7)->value, 0xC0C0C0u);
    EXPECT_EQ(qbColor(12)->toQColor(), QColor(255, 0, 0));
    EXPECT_EQ(qbColor(14)->value, 0x00FFFFu);
    EXPECT_EQ(qbColor(15)->value, 0xFFFFFFu);
    EXPECT_FALSE(qbColor(16).has_value());
    EXPECT_FALSE(qbColor(-1).has_value());
}

TEST(Colors, ParsesTheTextsSettingsHold)
{
    // Decimal may have spaces round it and a minus sign, and hex is &H in either case with an
    // optional trailing &; empty, fractional or bare-prefix texts, bad digits and values beyond 32
    // bits are refused.
    const std::pair<const char *, std::optional<quint32>> cases[] = {
        {"16711680", 0xFF0000},        {" 255 ", 255},
        {"&HFF0000", 0xFF0000},        {"&h80000005&", 0x80000005},
        {"-2147483633", 0x8000000F},   {"0", 0},
        {"4294967295", 0xFFFFFFFF},    {"", std::nullopt},
        {"abc", std::nullopt},         {"&H", std::nullopt},
        {"12.5", std::nullopt},        {"&H123456789", std::nullopt},
        {"&HXYZ", std::nullopt},       {"4294967296", std::nullopt},
        {"-2147483649", std::nullopt},
    };
    for (const auto &[text, expected] : cases) {
        const auto parsed = parseColor(QString::fromUtf8(text));
        ASSERT_EQ(parsed.has_value(), expected.has_value()) << text;
        if (expected) {
            EXPECT_EQ(parsed->value, *expected) << text;
        }
    }
}

TEST(Colors, TextIsASignedLongThatReadsBack)
{
    EXPECT_EQ(colorText(BgrColor(0xFF0000)), QStringLiteral("16711680"));
    // 0x8000000F read as signed 32 bits is -2147483648 + 15 = -2147483633.
    EXPECT_EQ(colorText(BgrColor(0x8000000F)), QStringLiteral("-2147483633"));
    for (quint32 v : {0u, 0xC0C0C0u, 0x80000018u, 0xFFFFFFFFu})
        EXPECT_EQ(parseColor(colorText(BgrColor(v))), BgrColor(v)) << v;
}

} // namespace
} // namespace orv
