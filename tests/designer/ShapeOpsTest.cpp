#include "designer/ShapeOps.h"
#include "PaintCanvas.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace test;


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
    EXPECT_EQ(picture.canvas.fillStyle(), FillStyle::Transparent);
}

TEST(ShapeOpsTest, WideOutlinesStayInsideTheBox)
{
    test::PaintCanvas picture(QSize(100, 100));
    picture.canvas.setDrawWidth(3);
    DrawFinalShape(picture.canvas, ShapeTool::EmptyBox, {60, 70}, {50, 50});
    EXPECT_EQ(picture.paintedArea(), QRect(QPoint(50, 50), QPoint(60, 70)));
    EXPECT_EQ(picture.image().pixel(52, 52), qRgb(0, 0, 0));
    EXPECT_EQ(picture.image().pixel(53, 53), qRgb(255, 255, 255));
}

TEST(ShapeOpsTest, PressAndReleaseWithoutMovingDrawsOnePixel)
{
    test::PaintCanvas picture(QSize(20, 20));
    picture.canvas.setForeColor(kRed);
    DrawFinalShape(picture.canvas, ShapeTool::EmptyBox, {7, 9}, {7, 9});
    EXPECT_EQ(picture.pointsOf(kRed), QList<QPoint>{QPoint(7, 9)});
}

TEST(ShapeOpsTest, FilledShapesTakeTheFillColourInside)
{
    for (ShapeTool tool : {ShapeTool::FilledBox, ShapeTool::FilledCircle}) {
        SCOPED_TRACE(int(tool));
        test::PaintCanvas picture(QSize(40, 40));
        picture.canvas.setFillStyle(FillStyle::Transparent);
        picture.canvas.setForeColor(kRed);
        picture.canvas.setFillColor(kGreen);
        DrawFinalShape(picture.canvas, tool, {20, 20}, {28, 28});
        EXPECT_EQ(picture.image().pixel(21, 22), kGreen.toRgb());
        EXPECT_FALSE(picture.pointsOf(kRed).isEmpty());
        EXPECT_EQ(picture.canvas.fillStyle(), FillStyle::Solid);
    }
}

TEST(ShapeOpsTest, CircleRunsThroughTheReleasePoint)
{
    test::PaintCanvas picture(QSize(40, 40));
    DrawFinalShape(picture.canvas, ShapeTool::EmptyCircle, {20, 20}, {23, 24});
    // Radius 5 about (20, 20).
    EXPECT_EQ(picture.paintedArea(), QRect(QPoint(15, 15), QPoint(25, 25)));
    EXPECT_EQ(picture.image().pixel(20, 20), qRgb(255, 255, 255));
}

// The band is only shown: the picture's image keeps what it had, and the view
// is the image with the band XOR-ed in the back colour (the empty circle one
// pixel wide, the empty shapes unfilled).
TEST(ShapeOpsTest, RubberBandIsAViewOverThePictureNeverInIt)
{
    const QPoint start(10, 12);
    const QPointF current(30, 30);
    for (ShapeTool tool : {ShapeTool::Line, ShapeTool::EmptyBox, ShapeTool::FilledBox, ShapeTool::EmptyCircle,
                           ShapeTool::FilledCircle}) {
        SCOPED_TRACE(int(tool));
        test::PaintCanvas picture(QSize(60, 60)), expected(QSize(60, 60));
        for (test::PaintCanvas *p : {&picture, &expected}) {
            p->canvas.setFillColor(kGreen);
            p->canvas.setDrawWidth(2);
        }
        const QImage before = picture.image();

        const QImage view = RubberBandView(picture.image(), picture.canvas, tool, start, current);

        EXPECT_EQ(picture.image(), before);
        EXPECT_NE(view, before);
        expected.canvas.setForeColor(expected.canvas.backColor());
        expected.canvas.setDrawMode(DrawMode::XorPen);
        if (tool == ShapeTool::EmptyCircle)
            expected.canvas.setDrawWidth(1);
        DrawFinalShape(expected.canvas, tool, start, current);
        EXPECT_EQ(view, expected.image());
    }
}

} // namespace
} // namespace orv
