/*
 * Tests DrawFinalShape and RubberBandView on small PaintCanvas pictures. A one-wide box inks
 * exactly its border, and wider outlines grow inward. A press and release at one point inks one
 * pixel. Filled shapes take the fill colour and leave the canvas fill style solid. Circles through
 * the release point keep their radius, symmetry and continuity. The rubber band only changes the
 * returned view, never the picture. Results are checked as lists of inked points or as character
 * rows from PixelPicture.h.
 */
#include "designer/ShapeOps.h"
#include "PaintCanvas.h"
#include "PixelPicture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

using namespace test;

// Lists the border points top row first, each row left to right. The list equality below also
// compares order. For (50, 50)-(60, 70) that is 2 x 11 + 2 x 19 = 60 points.
QList<QPoint> boxOutline(QRect box)
{
    QList<QPoint> points;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (x == box.left() || x == box.right() || y == box.top() || y == box.bottom())
                points << QPoint(x, y);
    return points;
}

TEST(ShapeOpsTest, BoxOfWidthOneDrawsExactlyItsOutline)
{
    test::PaintCanvas picture(QSize(100, 100));
    DrawFinalShape(picture.canvas, ShapeTool::EmptyBox, {50, 50}, {60, 70});
    EXPECT_EQ(picture.pointsOf(kBlack), boxOutline(QRect(QPoint(50, 50), QPoint(60, 70))));
    // After an empty box the canvas is left with a transparent fill.
    EXPECT_EQ(picture.canvas.fillStyle(), FillStyle::Transparent);
}

TEST(ShapeOpsTest, WideOutlinesStayInsideTheBox)
{
    test::PaintCanvas picture(QSize(100, 100));
    picture.canvas.setDrawWidth(3);
    // The corners are given in reverse to show order does not matter. Width 3 inks x and y 50 to
    // 52 inward, so (52, 52) is black and (53, 53) stays white.
    DrawFinalShape(picture.canvas, ShapeTool::EmptyBox, {60, 70}, {50, 50});
    EXPECT_EQ(picture.paintedArea(), QRect(QPoint(50, 50), QPoint(60, 70)));
    EXPECT_EQ(picture.image().pixel(52, 52), qRgb(0, 0, 0));
    EXPECT_EQ(picture.image().pixel(53, 53), qRgb(255, 255, 255));
}

TEST(ShapeOpsTest, PressAndReleaseWithoutMovingDrawsOnePixel)
{
    test::PaintCanvas picture(QSize(20, 20));
    picture.canvas.setForeColor(kRed);
    // Press and release at the same point: a zero-size box.
    DrawFinalShape(picture.canvas, ShapeTool::EmptyBox, {7, 9}, {7, 9});
    EXPECT_EQ(picture.pointsOf(kRed), QList<QPoint>{QPoint(7, 9)});
}

TEST(ShapeOpsTest, FilledShapesTakeTheFillColourInside)
{
    for (ShapeTool tool : {ShapeTool::FilledBox, ShapeTool::FilledCircle}) {
        SCOPED_TRACE(int(tool));
        test::PaintCanvas picture(QSize(40, 40));
        // Starting transparent shows that drawing a filled shape is what makes the style solid.
        picture.canvas.setFillStyle(FillStyle::Transparent);
        picture.canvas.setForeColor(kRed);
        picture.canvas.setFillColor(kGreen);
        DrawFinalShape(picture.canvas, tool, {20, 20}, {28, 28});
        // (21, 22) is inside both shapes: within the box's 20 to 28 span, and about 2.2 from the
        // circle's centre against a radius near 11.3.
        EXPECT_EQ(picture.image().pixel(21, 22), kGreen.toRgb());
        EXPECT_FALSE(picture.pointsOf(kRed).isEmpty());
        EXPECT_EQ(picture.canvas.fillStyle(), FillStyle::Solid);
    }
}

// A circle about the press through the release: its outline runs through the
// release point, keeps to the radius (no spur), leaves no gap in any row or
// column it spans, and looks the same mirrored or turned about its centre.
TEST(ShapeOpsTest, CircleRunsThroughTheReleasePoint)
{
    const struct {
        QPoint centre;
        QPoint release;
        int width;
    } cases[] = {{{20, 20}, {23, 24}, 1}, {{30, 30}, {42, 46}, 1}, {{30, 30}, {30, 9}, 1}, {{30, 30}, {42, 46}, 3}};
    for (const auto &tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.release.x() << "," << tc.release.y() << " width " << tc.width);
        test::PaintCanvas picture(QSize(61, 61));
        picture.canvas.setDrawWidth(tc.width);
        DrawFinalShape(picture.canvas, ShapeTool::EmptyCircle, tc.centre, tc.release);
        const QList<QPoint> ink = picture.pointsOf(kBlack);
        const auto inked = [&](int x, int y) { return ink.contains(QPoint(x, y)); };
        const QPoint c = tc.centre;
        const double radius = std::hypot(tc.release.x() - c.x(), tc.release.y() - c.y());

        EXPECT_TRUE(inked(tc.release.x(), tc.release.y()));
        for (QPoint p : ink) {
            // Allowed distance from the true radius is half the width plus a margin: 0.51 for
            // width 1, 1.51 for width 3.
            EXPECT_LE(std::abs(std::hypot(p.x() - c.x(), p.y() - c.y()) - radius), tc.width / 2.0 + 0.01)
                << p.x() << "," << p.y();
            const QPoint d = p - c;
            // Each inked point needs its mirror across the vertical axis, its mirror across the
            // horizontal axis, and its reflection across the diagonal (x and y swapped).
            for (QPoint twin : {QPoint(-d.x(), d.y()), QPoint(d.x(), -d.y()), QPoint(d.y(), d.x())})
                EXPECT_TRUE(inked(c.x() + twin.x(), c.y() + twin.y())) << p.x() << "," << p.y();
        }
        const int reach = int(radius);
        // For every row and column offset within the radius, scanning outward from the centre must
        // hit ink in all four directions. The scan runs to reach + width to allow for thick
        // outlines.
        for (int k = -reach; k <= reach; ++k) {
            bool below = false, above = false, right = false, left = false;
            for (int j = 0; j <= reach + tc.width; ++j) {
                below = below || inked(c.x() + k, c.y() + j);
                above = above || inked(c.x() + k, c.y() - j);
                right = right || inked(c.x() + j, c.y() + k);
                left = left || inked(c.x() - j, c.y() + k);
            }
            EXPECT_TRUE(below && above && right && left) << k;
        }
    }
}

// The band is only shown: the picture's image keeps what it had, and the view
// is the image with the band XOR-ed in the back colour. On white the outline
// shows black and a cyan fill red; the empty shapes stay unfilled although
// the picture fills solid.
TEST(ShapeOpsTest, RubberBandIsAViewOverThePictureNeverInIt)
{
    constexpr BgrColor kCyan{0xFFFF00};
    const struct {
        ShapeTool tool;
        QStringList view;
    } cases[] = {
        {ShapeTool::Line, rows({".......", ".#.....", "..#....", "...##..", ".......", "......."})},
        {ShapeTool::EmptyBox, rows({".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."})},
        {ShapeTool::FilledBox, rows({".......", ".#####.", ".#rrr#.", ".#rrr#.", ".#####.", "......."})},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(int(tc.tool));
        test::PaintCanvas picture(QSize(7, 6));
        picture.canvas.setFillColor(kCyan);
        const QImage before = picture.image();
        // The image before the call is compared afterwards to show the band went only into the
        // returned view.
        const QImage view = RubberBandView(picture.image(), picture.canvas, tc.tool, {1, 1}, {5, 4});
        EXPECT_EQ(rowsOf(view), tc.view);
        EXPECT_EQ(picture.image(), before);
    }

    // Circles about (10, 10) through (13, 14): radius 5. The empty circle's
    // band is one pixel wide whatever the picture's width.
    const struct {
        ShapeTool tool;
        double rim;
        char inside;
    } circles[] = {{ShapeTool::EmptyCircle, 0.5, '.'}, {ShapeTool::FilledCircle, 1.5, 'r'}};
    for (const auto &tc : circles) {
        SCOPED_TRACE(int(tc.tool));
        test::PaintCanvas picture(QSize(21, 21));
        picture.canvas.setFillColor(kCyan);
        picture.canvas.setDrawWidth(3);
        const QImage before = picture.image();
        const QStringList view = rowsOf(RubberBandView(picture.image(), picture.canvas, tc.tool, {10, 10}, {13, 14}));
        EXPECT_EQ(picture.image(), before);
        // Rows index first: view[y][x]. The centre is unfilled for the empty circle and shows the
        // fill for the filled one.
        EXPECT_EQ(view[10][10], QLatin1Char(tc.inside));
        // (15, 10) lies on the radius-5 circle along the x axis.
        EXPECT_EQ(view[10][15], QLatin1Char('#'));
        for (int y = 0; y < 21; ++y) {
            for (int x = 0; x < 21; ++x) {
                // off is the distance from the ideal circle. Every '#' must lie within the rim,
                // and every pixel clearly inside the rim must be '#'.
                const double off = std::abs(std::hypot(x - 10, y - 10) - 5);
                if (view[y][x] == QLatin1Char('#'))
                    EXPECT_LE(off, tc.rim + 0.01) << x << "," << y;
                else if (off <= tc.rim - 0.01)
                    ADD_FAILURE() << "rim missing at " << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace orv
