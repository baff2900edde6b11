/*
 * Tests SmoothPicture, which replaces each inner pixel by the mean of six pixels: its own row and
 * the row above, one column either side. Means are rounded half to even, so an exact .5 goes to
 * the even neighbour. Pixels on the picture's edges, pictures too narrow to have an inner pixel,
 * and uniform pictures all come back unchanged. Each test builds its picture with filled and
 * compares single channel values or whole images.
 */
#include "printing/PrintSmoothing.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A 3 x 3 picture whose one inner pixel is the mean of its row and the row above.
int smoothedRed(const int above[3], const int row[3])
{
    // Only rows 0 and 1 are set. Row 2 stays black and does not reach pixel (1, 1), whose six
    // pixels are columns 0 to 2 of rows 0 and 1.
    QImage picture = filled(QSize(3, 3), qRgb(0, 0, 0));
    for (int x = 0; x < 3; ++x) {
        picture.setPixel(x, 0, qRgb(above[x], 0, 0));
        picture.setPixel(x, 1, qRgb(row[x], 0, 0));
    }
    return qRed(SmoothPicture(picture).pixel(1, 1));
}

TEST(PrintSmoothing, SixPixelMeanRoundsHalfToEven)
{
    struct Case {
        int above[3];
        int row[3];
        int expected;
    };
    // Rounding halves up would fail the first and third cases: 2.5 must give 2 and 0.5 must give
    // 0, while 1.5 and 3.5 go up to 2 and 4.
    const Case cases[] = {
        {{5, 5, 5}, {0, 0, 0}, 2},  // 15 / 6 = 2.5
        {{3, 3, 3}, {0, 0, 0}, 2},  // 9 / 6 = 1.5
        {{1, 1, 1}, {0, 0, 0}, 0},  // 3 / 6 = 0.5
        {{0, 0, 0}, {21, 0, 0}, 4}, // 3.5
        {{255, 255, 255}, {255, 255, 255}, 255},
    };
    for (const Case &c : cases)
        EXPECT_EQ(smoothedRed(c.above, c.row), c.expected);
}

TEST(PrintSmoothing, ADotSpreadsOverTheSixPixelsThatSeeItAndEdgesStay)
{
    QImage picture = filled(QSize(20, 20), qRgb(255, 255, 255));
    picture.setPixel(10, 10, qRgb(0, 0, 0));
    const QImage smoothed = SmoothPicture(picture);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // The dot at (10, 10) is among the six pixels of row 10 (rows 9 and 10) and of row 11
            // (rows 10 and 11), for x from 9 to 11. There the mean is 5 × 255 / 6 = 212.5, which
            // rounds to the even 212.
            const bool seesDot = x >= 9 && x <= 11 && (y == 10 || y == 11);
            EXPECT_EQ(smoothed.pixel(x, y), seesDot ? qRgb(212, 212, 212) : qRgb(255, 255, 255)) << x << "," << y;
        }

    // (0, 0) is a corner and (4, 2) lies on the right edge, so both keep their colours even though
    // they differ from every neighbour.
    QImage edged = filled(QSize(5, 5), qRgb(10, 20, 30));
    edged.setPixel(0, 0, qRgb(200, 0, 0));
    edged.setPixel(4, 2, qRgb(0, 200, 0));
    const QImage edgedSmoothed = SmoothPicture(edged);
    EXPECT_EQ(edgedSmoothed.pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(edgedSmoothed.pixel(4, 2), qRgb(0, 200, 0));
}

TEST(PrintSmoothing, NarrowAndUniformPicturesComeOutUnchanged)
{
    // Two columns leave no pixel with a neighbour on both sides, so even the lone red pixel at (1,
    // 3) stays.
    QImage narrow = filled(QSize(2, 6), qRgb(0, 0, 0));
    narrow.setPixel(1, 3, qRgb(255, 0, 0));
    EXPECT_EQ(SmoothPicture(narrow), narrow);
    const QImage uniform = filled(QSize(7, 5), qRgb(12, 200, 99));
    EXPECT_EQ(SmoothPicture(uniform), uniform);
}

} // namespace
} // namespace orv::test
