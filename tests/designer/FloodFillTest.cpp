#include "designer/FloodFill.h"
#include "PixelPicture.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::colourOf;
using test::pictureFrom;
using test::rows;
using test::rowsOf;

struct FillCase {
    const char *name;
    std::initializer_list<const char *> before;
    QPoint start;
    char fill;
    int filled;
    std::initializer_list<const char *> after;
};

TEST(FloodFillTest, FillsTheRegionOfTheStartColour)
{
    const FillCase cases[] = {
        // Diagonal neighbours are not connected, so the corners stay white.
        {"four-connected",
         {"..#..", ".#.#.", "#...#", ".#.#.", "..#.."},
         {2, 2},
         'r',
         5,
         {"..#..", ".#r#.", "#rrr#", ".#r#.", "..#.."}},
        // The fill goes down one arm and has to climb back up the others.
        {"turns back up", {".#.#.", ".#.#.", ".....", "#####"}, {0, 0}, 'g', 11, {"g#g#g", "g#g#g", "ggggg", "#####"}},
        // Only the start's colour is filled; any other colour is a border.
        {"other colours bound it", {"bb.rr", "b...r", "bbyrr"}, {2, 1}, '#', 4, {"bb#rr", "b###r", "bbyrr"}},
        {"start on a border pixel", {"..", "#."}, {0, 1}, 'r', 1, {"..", "r."}},
        {"already the fill colour", {"r.", ".r"}, {0, 0}, 'r', 0, {"r.", ".r"}},
        {"start outside", {"..", ".."}, {2, 0}, 'r', 0, {"..", ".."}},
    };
    for (const FillCase &c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture = pictureFrom(c.before);
        EXPECT_EQ(FloodFillSurface(picture, c.start, colourOf(c.fill)), c.filled);
        EXPECT_EQ(rowsOf(picture), rows(c.after));
    }
}

TEST(FloodFillTest, WindingCorridorIsFilledWithoutDeepRecursion)
{
    // A serpentine corridor visits every row in turn: a recursive fill would
    // need one frame per pixel here.
    const int size = 401;
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(colourOf('.').toRgb());
    for (int y = 1; y < size; y += 2) {
        const int gap = (y / 2) % 2 == 0 ? size - 1 : 0;
        for (int x = 0; x < size; ++x)
            if (x != gap)
                picture.setPixel(x, y, colourOf('#').toRgb());
    }
    const int walls = (size / 2) * (size - 1);
    EXPECT_EQ(FloodFillSurface(picture, {0, 0}, colourOf('r')), size * size - walls);
    EXPECT_EQ(picture.pixel(0, size - 1), colourOf('r').toRgb());
}

} // namespace
} // namespace orv
