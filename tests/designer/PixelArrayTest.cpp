/*
 * Checks that a colour long splits into red (low byte), green and blue (high byte), and that
 * LoadPixelArray copies a picture into an array of its size. The copy is a snapshot that later
 * edits to the picture do not reach. Reads one column or row past the picture give the split of
 * -1. The progress callback runs once per column from 0 up to and including the width.
 */
#include "designer/PixelArray.h"
#include "PixelPicture.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct SplitCase {
    qint32 colour;
    qint32 red, green, blue;
};

TEST(PixelArrayTest, ColourLongsSplitIntoTheirBytes)
{
    // Worked example: 0x123456 splits as red 0x56, green 0x34, blue 0x12, so red comes from the
    // lowest byte.
    const SplitCase cases[] = {
        {0x000000, 0, 0, 0},
        {0x123456, 0x56, 0x34, 0x12},
        {0xFFFFFF, 255, 255, 255},
        // A read outside the picture; green keeps the top byte of the mask.
        {-1, -1, -65281, 255},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(GetRed(c.colour), c.red);
        EXPECT_EQ(GetGreen(c.colour), c.green);
        EXPECT_EQ(GetBlue(c.colour), c.blue);
    }
}

TEST(PixelArrayTest, HoldsOneColumnAndRowBeyondThePicture)
{
    // The rows make a 3 x 2 picture. Pixel (1, 0) is then set to (1, 2, 3) so each channel shows a
    // distinct value at its own position, not just 0 or 255.
    QImage picture = test::pictureFrom({"r.b", "#gy"});
    picture.setPixel(1, 0, qRgb(1, 2, 3));
    const PixelArray array = LoadPixelArray(picture);

    EXPECT_EQ(array.PixelArrayWidth(), 3);
    EXPECT_EQ(array.PixelArrayHeight(), 2);
    EXPECT_EQ(array.at(0, 0, PixelArray::Red), 255);
    EXPECT_EQ(array.at(1, 0, PixelArray::Red), 1);
    EXPECT_EQ(array.at(1, 0, PixelArray::Green), 2);
    EXPECT_EQ(array.at(1, 0, PixelArray::Blue), 3);
    // (2, 1) is the 'y' pixel, yellow: full red and green, no blue.
    EXPECT_EQ(array.at(2, 1, PixelArray::Green), 255);
    EXPECT_EQ(array.at(2, 1, PixelArray::Blue), 0);
    // One point just past the right edge, one just past the bottom, and the corner past both; each
    // reads as a -1 colour.
    for (QPoint outside : {QPoint(3, 0), QPoint(0, 2), QPoint(3, 2)}) {
        SCOPED_TRACE(outside.x() * 10 + outside.y());
        EXPECT_EQ(array.at(outside.x(), outside.y(), PixelArray::Red), -1);
        EXPECT_EQ(array.at(outside.x(), outside.y(), PixelArray::Green), -65281);
        EXPECT_EQ(array.at(outside.x(), outside.y(), PixelArray::Blue), 255);
    }
}

TEST(PixelArrayTest, KeepsThePictureAsLoadedWhileAPassRewritesIt)
{
    QImage picture = test::pictureFrom({"r."});
    const PixelArray array = LoadPixelArray(picture);
    // Changing the source after loading must not show in the array.
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    EXPECT_EQ(array.at(0, 0, PixelArray::Red), 255);
}

TEST(PixelArrayTest, ReportsEveryColumnForTheFirstHalfOfTheBar)
{
    QImage picture(270, 270, QImage::Format_RGB32);
    picture.fill(Qt::white);
    std::vector<int> columns;
    const PixelArray array = LoadPixelArray(picture, [&](int x) { columns.push_back(x); });

    // 271 calls for a 270-wide picture: columns 0 through 270 inclusive.
    ASSERT_EQ(columns.size(), 271u);
    EXPECT_EQ(columns.front(), 0);
    // The bar is 2 x 270 wide, so the last column leaves it at half.
    EXPECT_EQ(columns.back(), array.PixelArrayWidth());
    // (270, 270) lies past both edges, so it reads like any outside point.
    EXPECT_EQ(array.at(270, 270, PixelArray::Red), -1);
}

} // namespace
} // namespace orv
