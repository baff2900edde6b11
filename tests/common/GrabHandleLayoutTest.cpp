/*
 * Tests the geometry of eight d×d resize grips: where placeGrabHandles places them and which
 * middle ones show, how resizeByGrabHandle moves only the grabbed edges down to a 1×1 floor, each
 * handle's hit code and cursor, and how grip size and colour texts from settings are read. Handles
 * run clockwise from top-left (0) through top, top-right, right, bottom-right, bottom and
 * bottom-left to left (7).
 */
#include "common/GrabHandleLayout.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct PlacementCase {
    QRect target;
    int d;
    std::array<QPoint, GrabHandleCount> corners; // top-left of handles 0..7
};

TEST(GrabHandleLayout, HandlesTouchTheOutlineAndMiddlesStartTwoBeforeCentre)
{
    // Corners sit outside the outline: a left or top handle starts d before the edge, and a right
    // or bottom one starts at x + width or y + height. A middle always starts 2 before half the
    // side, so width 41 gives 20 − 2 = 18.
    const PlacementCase cases[] = {
        // R = 60, B = 54; middles at 20 + 20 - 2 and 30 + 12 - 2.
        {QRect(20, 30, 40, 24), 4, {{{16, 26}, {38, 26}, {60, 26}, {60, 40}, {60, 54}, {38, 54}, {16, 54}, {16, 40}}}},
        // With d = 10 the middles stand 3 pixels past the centre; odd sizes drop the half.
        {QRect(0, 0, 41, 25),
         10,
         {{{-10, -10}, {18, -10}, {41, -10}, {41, 10}, {41, 25}, {18, 25}, {-10, 25}, {-10, 10}}}},
    };
    for (const PlacementCase &c : cases) {
        const GrabHandlePlacement p = placeGrabHandles(c.target, c.d);
        for (int i = 0; i < GrabHandleCount; ++i) {
            EXPECT_EQ(p.rects[i], QRect(c.corners[i], QSize(c.d, c.d))) << "handle " << i << " d " << c.d;
            EXPECT_TRUE(p.visible[i]) << i;
        }
    }
}

TEST(GrabHandleLayout, MiddleHandlesNeedASideLongerThanOneAndAHalfHandles)
{
    struct Case {
        QSize size;
        int d;
        bool topBottom, leftRight;
    };
    // Width governs top and bottom, height governs left and right: 15 against d 10 is exactly 1.5
    // × d and hides, 16 shows.
    const Case cases[] = {
        {{6, 6}, 4, false, false}, // exactly 1.5 × d hides
        {{7, 6}, 4, true, false},  {{6, 7}, 4, false, true}, {{15, 16}, 10, false, true}, {{1, 1}, 4, false, false},
    };
    for (const Case &c : cases) {
        const GrabHandlePlacement p = placeGrabHandles(QRect(QPoint(5, 5), c.size), c.d);
        EXPECT_EQ(p.visible[GrabTop], c.topBottom) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(p.visible[GrabBottom], c.topBottom);
        EXPECT_EQ(p.visible[GrabLeft], c.leftRight);
        EXPECT_EQ(p.visible[GrabRight], c.leftRight);
        // Corners show for any size, even 1 × 1.
        for (int corner : {GrabTopLeft, GrabTopRight, GrabBottomRight, GrabBottomLeft})
            EXPECT_TRUE(p.visible[corner]);
    }
}

TEST(GrabHandleLayout, DragMovesOnlyTheHandlesEdgesAndStopsAtTheMinimum)
{
    const QRect start(50, 40, 30, 20); // right edge 80, bottom edge 60
    struct Case {
        int index;
        QPoint delta;
        QRect expected;
    };
    // A handle moves only the edges it touches. TopLeft by (100, 100) keeps the right edge at 80,
    // so the width stops at 1 and x becomes 79. Indexes outside 0..7 return the rectangle
    // unchanged.
    const Case cases[] = {
        {GrabBottomRight, {10, 5}, QRect(50, 40, 40, 25)},
        {GrabTopLeft, {-5, -8}, QRect(45, 32, 35, 28)},
        {GrabTopRight, {4, 4}, QRect(50, 44, 34, 16)},
        {GrabBottomLeft, {6, -3}, QRect(56, 40, 24, 17)},
        {GrabTop, {9, -2}, QRect(50, 38, 30, 22)},    // sideways part ignored
        {GrabRight, {-7, 30}, QRect(50, 40, 23, 20)}, // vertical part ignored
        {GrabBottom, {0, -4}, QRect(50, 40, 30, 16)},
        {GrabLeft, {3, 0}, QRect(53, 40, 27, 20)},
        // Past the opposite edge: the far edge stays, the size stops at 1 × 1.
        {GrabTopLeft, {100, 100}, QRect(79, 59, 1, 1)},
        {GrabBottomRight, {-100, -100}, QRect(50, 40, 1, 1)},
        {GrabLeft, {30, 0}, QRect(79, 40, 1, 20)},
        {GrabTop, {0, 20}, QRect(50, 59, 30, 1)},
        {-1, {10, 10}, start},
        {8, {10, 10}, start},
    };
    for (const Case &c : cases)
        EXPECT_EQ(resizeByGrabHandle(start, c.index, c.delta), c.expected) << "handle " << c.index;
}

TEST(GrabHandleLayout, AnEmptyTargetIsGrownToTheMinimumFirst)
{
    // A 0 × 0 target comes back 1 × 1 even with no movement.
    EXPECT_EQ(resizeByGrabHandle(QRect(10, 10, 0, 0), GrabTopLeft, {0, 0}), QRect(10, 10, 1, 1));
}

TEST(GrabHandleLayout, HitCodesAndPointersFollowTheEdges)
{
    const int codes[] = {13, 12, 14, 11, 17, 15, 16, 10};
    const Qt::CursorShape shapes[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                      Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    // Opposite handles share a cursor shape, and out-of-range indexes give −1 and SizeAllCursor.
    for (int i = 0; i < GrabHandleCount; ++i) {
        EXPECT_EQ(grabHandleHitCode(i), codes[i]);
        EXPECT_EQ(grabHandleCursor(i), shapes[i]);
    }
    EXPECT_EQ(grabHandleHitCode(8), -1);
    EXPECT_EQ(grabHandleCursor(-1), Qt::SizeAllCursor);
}

TEST(GrabHandleLayout, SettingsTextsOutsideTheirRangeFallBack)
{
    struct Case {
        const char *text;
        int size, colorIndex;
    };
    // Sizes accept 4..10 and otherwise give 4, while colour indexes accept 0..24 and otherwise
    // give 2. Surrounding spaces are ignored, "&H5" reads as 5, and "6.5" gives 6, but "10.4" is
    // out of range as a size though it gives 10 as an index.
    const Case cases[] = {
        {"4", 4, 4},  {"10", 10, 10}, {" 7 ", 7, 7}, {"12", 4, 12}, {"3", 4, 3},   {"0", 4, 0},     {"24", 4, 24},
        {"25", 4, 2}, {"-1", 4, 2},   {"abc", 4, 2}, {"", 4, 2},    {"6.5", 6, 6}, {"10.4", 4, 10}, {"&H5", 5, 5},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(gripSizeFromText(QString::fromLatin1(c.text)), c.size) << c.text;
        EXPECT_EQ(gripColorIndexFromText(QString::fromLatin1(c.text)), c.colorIndex) << c.text;
    }
}

} // namespace
} // namespace orv
