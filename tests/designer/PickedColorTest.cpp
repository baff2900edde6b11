/*
 * Checks PickCurrentColor, which turns either a stored colour value or a pixel of an image into a
 * PickedColorState. The state holds the raw value, a resolved RGB value and three channels. Values
 * with the high bit set are resolved through the system colour of their low byte. Image picks
 * round the position and give -1 when it lies outside the picture.
 */
#include "designer/PickedColor.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The value keeps red in its low byte, so 0x123456 gives red 0x56, green 0x34 and blue 0x12.
void expectChannels(const PickedColorState &picked, int red, int green, int blue)
{
    EXPECT_EQ(picked.PickedRed, red);
    EXPECT_EQ(picked.PickedGreen, green);
    EXPECT_EQ(picked.PickedBlue, blue);
}

TEST(PickedColorTest, NegativeColoursStandForTheSystemColourOfTheirLowByte)
{
    struct Case {
        quint32 color;
        qint32 rgb;
        int red, green, blue;
    };
    const Case cases[] = {
        {0x123456, 0x123456, 0x56, 0x34, 0x12},
        {0xFFFFFF, 0xFFFFFF, 255, 255, 255},
        {0x80000005u, 0xFFFFFF, 255, 255, 255},  // window background
        {0x80000018u, 0xE1FFFF, 255, 255, 0xE1}, // tooltip background
        {0x80000019u, 0, 0, 0, 0},               // no such system colour
        {0xFFFFFFFFu, 0, 0, 0, 0},               // the invalid pixel: index 255
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.color);
        const PickedColorState picked = PickCurrentColor(BgrColor(c.color));
        // The raw value is kept as given, read as signed, so 0x80000005 stays negative while
        // PickedRGB holds the resolved colour.
        EXPECT_EQ(picked.PickedColor, qint32(c.color));
        EXPECT_EQ(picked.PickedRGB, c.rgb);
        expectChannels(picked, c.red, c.green, c.blue);
    }
}

TEST(PickedColorTest, PixelIsReadAtTheRoundedPositionAndOutsideIsInvalid)
{
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(1, 2, qRgb(10, 20, 30));
    picture.setPixel(2, 0, qRgb(40, 50, 60));

    // 1.4 rounds to 1 and 1.6 to 2, so pixel (1, 2) is read. Its value 0x1E140A has blue 30, green
    // 20 and red 10.
    const PickedColorState inside = PickCurrentColor(picture, QPointF(1.4, 1.6));
    EXPECT_EQ(inside.PickedColor, 0x1E140A);
    expectChannels(inside, 10, 20, 30);
    // A half goes to the even pixel.
    expectChannels(PickCurrentColor(picture, QPointF(2.5, 0.5)), 40, 50, 60);

    // x 3.2 rounds to 3, one past the last column of the 3-pixel-wide picture.
    const PickedColorState outside = PickCurrentColor(picture, QPointF(3.2, 0));
    EXPECT_EQ(outside.PickedColor, -1);
    EXPECT_EQ(outside.PickedRGB, 0);
    expectChannels(outside, 0, 0, 0);
}

} // namespace
} // namespace orv
