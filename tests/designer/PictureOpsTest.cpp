/*
 * Checks the pure image helpers: nearest-pixel stretching, the half turn, the clockwise quarter
 * turn, tiling inside a rectangle, and stamping an icon. Each test builds small images with
 * halves, blank or a one-pixel-marked tile, calls one helper and compares exact pixels. Any
 * blending, edge off by one or wrong direction shows up as a colour mismatch.
 */
#include "designer/PictureOps.h"
#include "PaintCanvas.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

// Left half in one colour, right in the other; with an odd width the extra column goes to the
// right colour.
QImage halves(QSize size, BgrColor left, BgrColor right)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(right.toRgb());
    QPainter(&image).fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(left.toRgb()));
    return image;
}

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The columns where each row of a picture changes colour.
int firstColumnOf(const QImage &image, int row, BgrColor colour)
{
    // Scans left to right and returns -1 when the colour is missing from the row.
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, row) == colour.toRgb())
            return x;
    return -1;
}

TEST(PictureOpsTest, StretchFillsTheWholeTargetWithoutBlending)
{
    // 100 columns are stretched over 270: target columns 0 to 134 take red source columns, and
    // from 135 on they take the blue half.
    const QImage stretched = stretchNearest(halves({100, 50}, kRed, kBlue), {270, 270});
    ASSERT_EQ(stretched.size(), QSize(270, 270));
    for (int y : {0, 134, 269}) {
        EXPECT_EQ(stretched.pixel(0, y), kRed.toRgb());
        EXPECT_EQ(stretched.pixel(134, y), kRed.toRgb());
        EXPECT_EQ(stretched.pixel(135, y), kBlue.toRgb());
        EXPECT_EQ(stretched.pixel(269, y), kBlue.toRgb());
    }
    // Shrinking keeps whole source pixels too.
    const QImage shrunk = stretchNearest(halves({4000, 3000}, kRed, kBlue), {263, 301});
    EXPECT_EQ(firstColumnOf(shrunk, 150, kBlue), 131); // its centre falls on source column 2000
    // A null source gives a null result rather than a blank picture of the target size.
    EXPECT_TRUE(stretchNearest(QImage(), {10, 10}).isNull());
}

TEST(PictureOpsTest, HalfTurnMovesEveryPixelToTheOppositeCornerAndTwiceRestores)
{
    QImage picture = blank({5, 3});
    picture.setPixel(0, 0, kRed.toRgb());
    picture.setPixel(1, 2, kBlue.toRgb());
    // In a 5 x 3 picture (x, y) goes to (4 - x, 2 - y): (0, 0) goes to (4, 2), and (1, 2) to (3,
    // 0).
    const QImage turned = flipHalfTurn(picture);
    EXPECT_EQ(turned.pixel(4, 2), kRed.toRgb());
    EXPECT_EQ(turned.pixel(3, 0), kBlue.toRgb());
    EXPECT_EQ(flipHalfTurn(turned), picture);
}

TEST(PictureOpsTest, QuarterTurnIsCleanAndClockwise)
{
    QImage picture = blank({270, 270});
    picture.setPixel(0, 0, kRed.toRgb());
    picture.setPixel(0, 269, kGreen.toRgb());
    picture.setPixel(5, 0, kBlue.toRgb());
    // Clockwise, (x, y) in an N-row picture goes to (N - 1 - y, x): here (0, 269) becomes (0, 0)
    // and (5, 0) becomes (269, 5).
    const QImage turned = quarterTurnClockwise(picture);
    EXPECT_EQ(turned.pixel(269, 0), kRed.toRgb()); // the old top row becomes the right column
    EXPECT_EQ(turned.pixel(0, 0), kGreen.toRgb()); // the old left edge becomes the top edge
    EXPECT_EQ(turned.pixel(269, 5), kBlue.toRgb());
    QImage back = turned;
    for (int i = 0; i < 3; ++i)
        back = quarterTurnClockwise(back);
    EXPECT_EQ(back, picture);
    // Width and height swap, so 4 x 2 becomes 2 x 4.
    EXPECT_EQ(quarterTurnClockwise(blank({4, 2})).size(), QSize(2, 4));
}

TEST(PictureOpsTest, TilesRepeatFromTheAreaCornerAndStopAtItsEdge)
{
    QImage tile = blank({3, 2});
    tile.setPixel(0, 0, kRed.toRgb());
    QImage target = blank({20, 20});
    // The 3 x 2 tile starts at (2, 4) and repeats inside the 7 x 5 area, which spans x 2 to 8 and
    // y 4 to 8. Its red corner lands at x 2, 5 and 8 and at y 4, 6 and 8, and the copies starting
    // at x 8 or y 8 are cut at the area edge.
    tileInto(target, QRect(2, 4, 7, 5), tile);
    QList<QPoint> red;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (target.pixel(x, y) == kRed.toRgb())
                red << QPoint(x, y);
    const QList<QPoint> expected{{2, 4}, {5, 4}, {8, 4}, {2, 6}, {5, 6}, {8, 6}, {2, 8}, {5, 8}, {8, 8}};
    EXPECT_EQ(red, expected);
}

TEST(PictureOpsTest, IconStampsAre32PixelsCentredOnThePoint)
{
    // Icons of 16, 48 and 32 pixels all cover the same 32 x 32 square from (84, 84), centred on
    // (100, 100).
    for (const QSize iconSize : {QSize(16, 16), QSize(48, 48), QSize(32, 32)}) {
        QImage icon(iconSize, QImage::Format_ARGB32);
        icon.fill(kRed.toRgb());
        QImage target = blank({270, 270});
        stampIcon(target, icon, {100, 100});
        EXPECT_EQ(areaOf(target, kRed), QRect(84, 84, 32, 32)) << iconSize.width();
    }
}

TEST(PictureOpsTest, StampKeepsThePictureUnderTransparentIconPixels)
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // Only the icon's centre pixel is opaque. Centred on (32, 32), the icon's top left lands at
    // (16, 16), so that pixel falls on (32, 32).
    icon.setPixel(16, 16, kRed.toRgb());
    QImage target = blank({64, 64});
    stampIcon(target, icon, {32, 32});
    EXPECT_EQ(target.pixel(32, 32), kRed.toRgb());
    EXPECT_EQ(target.pixel(20, 20), kWhite.toRgb());
}

} // namespace
} // namespace orv::test
