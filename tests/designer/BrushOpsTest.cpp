/*
 * Tests the square brush and the eraser. BrushSquare computes the square for a pointer, a size and
 * a motion. PaintBrushSquare fills that square under the canvas draw mode, while EraseSquare
 * whitens it. Each call leaves the canvas's draw width and draw mode as they were.
 */
#include "designer/BrushOps.h"
#include "PaintCanvas.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace test;


TEST(BrushOpsTest, PressSquareIsBrushSizeAndMoveSquareOneLarger)
{
    struct Case {
        int size;
        BrushMotion motion;
        QRect square;
    };
    // Left and top are the pointer less size/2. A press spans size pixels and a move spans one
    // more, so size 5 at x 50 runs from 48 to 52 on a press and from 48 to 53 on a move.
    const Case cases[] = {
        {18, BrushMotion::Press, QRect(QPoint(41, 31), QPoint(58, 48))},
        {18, BrushMotion::Move, QRect(QPoint(41, 31), QPoint(59, 49))},
        {2, BrushMotion::Press, QRect(QPoint(49, 39), QPoint(50, 40))},
        {5, BrushMotion::Press, QRect(QPoint(48, 38), QPoint(52, 42))},
        {5, BrushMotion::Move, QRect(QPoint(48, 38), QPoint(53, 43))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size * 10 + int(c.motion));
        EXPECT_EQ(BrushSquare({50, 40}, c.size, c.motion), c.square);
        test::PaintCanvas picture(QSize(100, 80));
        picture.canvas.setDrawWidth(6);
        PaintBrushSquare(picture.canvas, {50, 40}, c.size, c.motion, kRed);
        // Every pixel of the square is painted, and none outside it.
        EXPECT_EQ(picture.pointsOf(kRed).size(), c.square.width() * c.square.height());
        EXPECT_EQ(picture.paintedArea(), c.square);
        EXPECT_EQ(picture.canvas.drawWidth(), 6);
    }
}

TEST(BrushOpsTest, BrushFollowsTheDrawModeButTheEraserAlwaysCopiesWhite)
{
    test::PaintCanvas picture(QSize(20, 20));
    picture.canvas.line({0, 0}, {19, 19}, kRed, LineShape::FilledBox);
    picture.canvas.setDrawMode(DrawMode::XorPen);

    PaintBrushSquare(picture.canvas, {4, 4}, 2, BrushMotion::Press, BgrColor(0xFF0000));
    EraseSquare(picture.canvas, {14, 14}, 2, BrushMotion::Press);

    // Xor of the red ground with the brush colour gives 255,0,255 at (3,3), the corner of the
    // size-2 square at (4,4).
    EXPECT_EQ(picture.image().pixel(3, 3), qRgb(255, 0, 255));
    EXPECT_EQ(picture.image().pixel(13, 13), qRgb(255, 255, 255));
    // (15,15) lies outside the eraser's square, which spans 13 to 14, so it stays red.
    EXPECT_EQ(picture.image().pixel(15, 15), kRed.toRgb());
    EXPECT_EQ(picture.canvas.drawMode(), DrawMode::XorPen);
}

TEST(BrushOpsTest, SquaresAtTheEdgeAreClipped)
{
    test::PaintCanvas picture(QSize(10, 10));
    picture.canvas.line({0, 0}, {9, 9}, BgrColor(0x000000), LineShape::FilledBox);
    EraseSquare(picture.canvas, {0, 9}, 8, BrushMotion::Move);
    // The square runs from -4 to 4 across and from 5 to 13 down, which leaves 5 by 5 pixels inside
    // the 10 by 10 picture.
    EXPECT_EQ(picture.pointsOf(BgrColor(0xFFFFFF)).size(), 5 * 5);
}

} // namespace
} // namespace orv
