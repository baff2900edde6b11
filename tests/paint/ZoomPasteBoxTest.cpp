/*
 * Checks the geometry behind the zoom window's paste box: which zone a pointer falls in and the
 * cursor shown there, how dragging a zone reshapes the box, where the nine pull handles sit, and
 * the rubber-band selection rectangle. The functions take sizes, rectangles and points and return
 * values, so each test is a table of cases compared one by one.
 */
#include "paint/ZoomPasteBox.h"

#include "designer/PasteBoxGeometry.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Z = ZoomBoxZone;

TEST(ZoomPasteBoxTest, PointerFallsInTheFirstZoneWhoseStrictTestHolds)
{
    const QSize box(40, 40); // quarters at 10 and 30
    const struct {
        QPoint at;
        ZoomBoxZone zone;
        Qt::CursorShape cursor;
    } cases[] = {
        {{2, 2}, Z::TopLeft, Qt::SizeFDiagCursor},
        {{38, 2}, Z::TopRight, Qt::SizeBDiagCursor},
        {{2, 38}, Z::BottomLeft, Qt::SizeBDiagCursor},
        {{38, 38}, Z::BottomRight, Qt::SizeFDiagCursor},
        {{2, 20}, Z::LeftMiddle, Qt::SizeHorCursor},
        {{38, 20}, Z::RightMiddle, Qt::SizeHorCursor},
        {{20, 2}, Z::TopMiddle, Qt::SizeVerCursor},
        {{20, 38}, Z::BottomMiddle, Qt::SizeVerCursor},
        {{20, 20}, Z::Centre, Qt::SizeAllCursor},
        // The quarter lines themselves belong to no edge zone.
        {{10, 2}, Z::Centre, Qt::SizeAllCursor},
        {{2, 10}, Z::Centre, Qt::SizeAllCursor},
        {{30, 20}, Z::Centre, Qt::SizeAllCursor},
    };
    // Each point is checked both for its zone and for that zone's cursor; opposite corners share a
    // diagonal cursor, and the middles share the horizontal or vertical one.
    for (const auto &c : cases) {
        EXPECT_EQ(zoomBoxZone(c.at, box), c.zone) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(zoomBoxCursor(c.zone), c.cursor) << c.at.x() << "," << c.at.y();
    }
}

TEST(ZoomPasteBoxTest, EdgesFollowThePointerAndSmallBoxesSnapToElevenPixels)
{
    const QRect box(100, 50, 40, 30);
    // from is the box before the drag, at the pointer relative to the box's top left, to the box
    // after.
    const struct {
        const char *what;
        QRect from;
        ZoomBoxZone zone;
        QPoint at;
        QRect to;
    } cases[] = {
        {"top left", box, Z::TopLeft, {5, -4}, {105, 46, 35, 34}},
        {"top left on the edge", box, Z::TopLeft, {0, 6}, box},
        {"top left 10 x 10", {0, 0, 10, 10}, Z::TopLeft, {2, 2}, {0, 0, 11, 11}},
        {"top right", box, Z::TopRight, {50, 3}, {100, 53, 50, 27}},
        {"top right, y 0: the width alone", box, Z::TopRight, {45, 0}, {100, 50, 45, 30}},
        {"top right 10 wide", {0, 0, 10, 30}, Z::TopRight, {9, 1}, {0, 0, 11, 11}},
        {"bottom left", box, Z::BottomLeft, {-6, 36}, {94, 50, 46, 36}},
        {"bottom left, x 0: the height alone", box, Z::BottomLeft, {0, 36}, {100, 50, 40, 36}},
        {"bottom right", box, Z::BottomRight, {60, 45}, {100, 50, 60, 45}},
        {"bottom right nearer than 10", box, Z::BottomRight, {9, 45}, box},
        {"bottom right 10 high", {0, 0, 30, 10}, Z::BottomRight, {29, 9}, {0, 0, 11, 11}},
        {"left middle", box, Z::LeftMiddle, {-10, 15}, {90, 50, 50, 30}},
        {"left middle 10 wide: width alone", {0, 0, 10, 30}, Z::LeftMiddle, {1, 15}, {0, 0, 11, 30}},
        {"left middle 8 high: height alone", {0, 0, 10, 8}, Z::LeftMiddle, {1, 4}, {0, 0, 10, 11}},
        {"right middle", box, Z::RightMiddle, {55, 15}, {100, 50, 55, 30}},
        {"right middle 9 high", {0, 0, 40, 9}, Z::RightMiddle, {39, 4}, {0, 0, 11, 11}},
        {"top middle", box, Z::TopMiddle, {20, -5}, {100, 45, 40, 35}},
        {"top middle 8 wide: width alone", {0, 0, 8, 30}, Z::TopMiddle, {4, 1}, {0, 0, 11, 30}},
        {"top middle 10 high: height alone", {0, 0, 30, 10}, Z::TopMiddle, {15, 1}, {0, 0, 30, 11}},
        {"bottom middle", box, Z::BottomMiddle, {20, 44}, {100, 50, 40, 44}},
        {"bottom middle nearer than 10", box, Z::BottomMiddle, {20, 8}, box},
        {"centre", box, Z::Centre, {20, 15}, box},
        // Past the opposite edge the box keeps one pixel rather than vanishing.
        {"top left past the far edge", box, Z::TopLeft, {45, 35}, {145, 85, 1, 1}},
    };
    // Dragging the top left to (5, -4) moves the left edge in by 5 and the top up by 4, so 40x30
    // at (100, 50) becomes 35x34 at (105, 46).
    for (const auto &c : cases)
        EXPECT_EQ(zoomBoxAfterEdgeDrag(c.from, c.zone, c.at), c.to) << c.what;
}

TEST(ZoomPasteBoxTest, NinePullHandlesStandAtTheirTableFractions)
{
    // For 200x100, the handles are a tenth of each side; the middles start at 88 and 44; the
    // centre's 0.22533 gives 45.07 → 45 and 22.53 → 23.
    const std::array<QRect, kZoomPullHandles> handles = zoomPullHandles(QSize(200, 100));
    const std::array<QRect, kZoomPullHandles> expected = {{
        {0, 0, 20, 10},   // top left
        {180, 0, 20, 10}, // top right
        {180, 90, 20, 10},
        {0, 90, 20, 10},
        {88, 0, 20, 10}, // top middle
        {180, 44, 20, 10},
        {88, 90, 20, 10},
        {0, 44, 20, 10},
        {45, 23, 100, 50}, // centre: 0.22533 and half the box
    }};
    EXPECT_EQ(handles, expected);
}

TEST(ZoomPasteBoxTest, SelectionBandFollowsThePointerInEachQuarter)
{
    const QPointF anchor(50, 40);
    const struct {
        QPointF pointer;
        QRect band;
    } cases[] = {
        {{10, 80}, {10, 40, 41, 41}}, // left and below
        {{10, 20}, {10, 20, 41, 21}}, // left and above
        {{70, 20}, {50, 20, 21, 21}}, // right and above
        {{70, 80}, {50, 40, 21, 41}}, // right and below
        {{50, 40}, {50, 40, 1, 1}},   // on the anchor
    };
    // The band runs from the anchor to the pointer inclusive: (10, 80) from (50, 40) spans x 10 to
    // 50 and y 40 to 80, 41 pixels each way.
    for (const auto &c : cases)
        EXPECT_EQ(selectionBand(anchor, c.pointer), c.band) << c.pointer.x() << "," << c.pointer.y();
    // Unlike the release rectangle below, selectionBand can return no band, as it does for (70,
    // 41).
    EXPECT_FALSE(selectionBand(anchor, {70, 41}).has_value());
    // The release's rectangle: corners on one row or column give one pixel.
    EXPECT_EQ(selectionRect({50, 40}, {10, 80}), QRect(10, 40, 41, 41));
    EXPECT_EQ(selectionRect({50, 40}, {50, 40}), QRect(50, 40, 1, 1));
    EXPECT_EQ(selectionRect({50, 40}, {20, 40}), QRect(20, 40, 31, 1));
}

} // namespace
} // namespace orv
