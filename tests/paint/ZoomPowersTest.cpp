/*
 * Checks the zoom power table and the arithmetic around it: parsing a stored power, scroll values
 * from a scaled corner, the nearest-neighbour stretch used to zoom in and paint back, and the
 * bounds and edge of the rectangle that marks the zoomed area on the top and bottom pictures. Each
 * function is pure, taking a power's item number or its factors, so results are compared against
 * literal tables.
 */
#include "paint/ZoomPowers.h"

#include "designer/PictureOps.h"

#include <QImage>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ZoomPowers, TableHoldsEachPowersFactorsFallbacksAndTexts)
{
    // One power per row: item 1 to 4, its k, scroll factor, fallbacks, bottom draw width and three
    // texts.
    struct Row {
        int item, k;
        double s;
        int top, botH, botV, width;
        const char *setting, *caption, *text;
    };
    const Row rows[] = {
        {1, 2, 2.02, 270, 263, 301, 2, "1", "ZoomPower  4x", "CurrentPower 4 X"},
        {2, 4, 4.03, 540, 526, 602, 3, "2", "ZoomPower  8x", "CurrentPower 8 X"},
        {3, 6, 6.04, 810, 789, 903, 5, "3", "ZoomPower  12x", "CurrentPower 12 X"},
        {4, 8, 8.05, 1080, 1052, 1204, 6, "4", "ZoomPower  16x", "CurrentPower 16 X"},
    };
    for (const Row &row : rows) {
        const ZoomPower &p = zoomPower(row.item);
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(p.item, row.item);
        EXPECT_EQ(p.k, row.k);
        EXPECT_DOUBLE_EQ(p.scrollFactor, row.s);
        EXPECT_EQ(p.topFallback, row.top);
        EXPECT_EQ(p.bottomFallbackH, row.botH);
        EXPECT_EQ(p.bottomFallbackV, row.botV);
        EXPECT_EQ(p.bottomDrawWidth, row.width);
        EXPECT_STREQ(p.setting, row.setting);
        EXPECT_STREQ(p.caption, row.caption);
        EXPECT_STREQ(p.powerText, row.text);
    }
}

TEST(ZoomPowers, StoredPowerFallsBackToFourTimesOnAnythingOutsideOneToFour)
{
    // "2.4" gives 2 but "4.6" gives 1, so the value is rounded (4.6 → 5, out of range) rather than
    // cut; " 2 " shows that surrounding spaces are accepted.
    const std::pair<const char *, int> cases[] = {{"1", 1}, {"3", 3}, {"4", 4},  {"2.4", 2}, {"0", 1},    {"5", 1},
                                                  {"x", 1}, {"", 1},  {"-3", 1}, {"4.6", 1}, {"1e99", 1}, {" 2 ", 2}};
    for (const auto &[stored, item] : cases)
        EXPECT_EQ(zoomPowerItemOf(QString::fromLatin1(stored)), item) << stored;
}

TEST(ZoomPowers, ScrollValueRoundsTheScaledCornerAndFallsBackBeyondTheMax)
{
    // The top picture at 4x: bars 0..270, fallback 270.
    EXPECT_EQ(zoomScrollValue(133, 2.02, 270, 270), 269);
    // A negative corner gives the same value as the positive one.
    EXPECT_EQ(zoomScrollValue(-133, 2.02, 270, 270), 269);
    // 275 / 2.02 scales back to 275, above the 270 maximum, so the fallback 270 is returned.
    EXPECT_EQ(zoomScrollValue(275 / 2.02, 2.02, 270, 270), 270);
    EXPECT_EQ(zoomScrollValue(134.5, 2.02, 270, 263), 263); // 271.69 is refused
    EXPECT_EQ(zoomScrollValue(0, 8.05, 1890, 1080), 0);
}

TEST(ZoomPowers, NearestNeighbourRoundTripGivesThePictureBackUnchanged)
{
    QImage picture(270, 270, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y, (x * 7 + y * 3) % 256));
    for (int k : {2, 8}) {
        const QImage zoomed = stretchNearest(picture, picture.size() * k);
        ASSERT_EQ(zoomed.size(), picture.size() * k);
        // Hard square pixels: every pixel of a k x k block is the source pixel.
        EXPECT_EQ(zoomed.pixel(5 * k + k - 1, 9 * k), picture.pixel(5, 9));
        // Shrinking the stretched picture back returns it exactly.
        EXPECT_EQ(stretchNearest(zoomed, picture.size()), picture) << k;
    }
    // An 8 x 8 box painted at 16x comes back as one pixel.
    QImage zoomed = stretchNearest(picture, picture.size() * 8);
    // At factor 8, the block at columns 40 to 47 and rows 80 to 87 covers source pixel (40 / 8, 80
    // / 8) = (5, 10).
    for (int y = 80; y < 88; ++y)
        for (int x = 40; x < 48; ++x)
            zoomed.setPixel(x, y, qRgb(255, 0, 0));
    const QImage back = stretchNearest(zoomed, picture.size());
    EXPECT_EQ(back.pixel(5, 10), qRgb(255, 0, 0));
    EXPECT_EQ(back.pixel(6, 10), picture.pixel(6, 10));
    EXPECT_EQ(back.pixel(5, 11), picture.pixel(5, 11));
}

TEST(ZoomPowers, RectangleBoundsOfBothPicturesAtFourTimes)
{
    // The pictures' own sizes: top 270 x 270, bottom 263 x 301; rectangles half as large.
    EXPECT_EQ(zoomRectangleBounds(true, 1, 270, 270, 135, 135), (ZoomBounds{67, 200, 133, 66, 201, 133}));
    EXPECT_EQ(zoomRectangleBounds(false, 1, 263, 301, 131.5, 150.5), (ZoomBounds{66, 195, 130, 74, 222, 148}));
}

TEST(ZoomPowers, RectangleBoundsAtTheHigherPowers)
{
    struct Row {
        bool top;
        int item;
        ZoomBounds bounds;
    };
    const Row rows[] = {
        {true, 2, {34, 234, 200, 33, 234, 200}},  // 67.5 x 67.5
        {true, 3, {22, 246, 223, 22, 246, 223}},  // 45 x 45
        {true, 4, {17, 251, 234, 17, 252, 234}},  // 33.75 x 33.75
        {false, 2, {33, 228, 195, 37, 260, 224}}, // 65.75 x 75.25
        {false, 3, {22, 238, 217, 25, 275, 249}}, // 43.83 x 50.17
        {false, 4, {16, 245, 228, 19, 281, 261}}, // 32.875 x 37.625
    };
    for (const Row &row : rows) {
        const int k = zoomPower(row.item).k;
        const double W = row.top ? 270 : 263, H = row.top ? 270 : 301;
        EXPECT_EQ(zoomRectangleBounds(row.top, row.item, W, H, W / k, H / k), row.bounds)
            << (row.top ? "top " : "bottom ") << row.item;
    }
}

TEST(ZoomPowers, RectangleFollowsThePointerCentredAndStopsAtTheEdges)
{
    // Top at 4x: c 67, e 200, a 133; a 135-pixel rectangle.
    const struct {
        double pos, current, expected;
    } cases[] = {{10, 50, 0}, {100, 50, 32.5}, {250, 50, 133}, {67, 50, 50}, {200, 50, 50}};
    // Pos 100 centres the 135-pixel rectangle at 100 - 67.5 = 32.5; pos 10 would give -57.5 and
    // stops at 0, pos 250 would give 182.5 and stops at 133; at 67 and 200 themselves the current
    // 50 is kept.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(zoomRectangleEdge(c.pos, c.current, 135, 67, 200, 133), c.expected) << c.pos;
}

} // namespace
} // namespace orv
