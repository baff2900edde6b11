/*
 * Checks the geometry behind the floating paste box: the selection rectangle from a drag, where a
 * pasted box is centred, which part of it moves it, how arrow keys size it, move it or hand on the
 * focus, and which picture a command goes to.
 */
#include "designer/PasteBoxGeometry.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(PasteBoxGeometryTest, SelectionRectangleFromAnyTwoCorners)
{
    struct Case {
        QPointF start, end;
        QRect rect;
    };
    // Both corners are inclusive, so each side is the distance plus one: 30,40 to 10,10 gives
    // width 30-10+1 = 21 and height 40-10+1 = 31.
    const Case cases[] = {
        {{30, 40}, {10, 10}, {10, 10, 21, 31}},     // end above left of start
        {{100, 100}, {50, 150}, {50, 100, 51, 51}}, // end below left
        {{10, 40}, {30, 10}, {10, 10, 21, 31}},     // end above right
        {{10, 10}, {30, 40}, {10, 10, 21, 31}},     // end below right
        {{20, 15}, {20, 40}, {20, 15, 1, 26}},      // one column
        {{5, 9}, {60, 9}, {5, 9, 56, 1}},           // one row
        {{7, 7}, {7, 7}, {7, 7, 1, 1}},             // a click
    };
    for (const Case &c : cases)
        EXPECT_EQ(selectionRect(c.start, c.end), c.rect) << c.start.x() << "," << c.start.y();
}

TEST(PasteBoxGeometryTest, FloatingBoxIsCentredWithItsOutlineAndMarker)
{
    // The box is centred in the 270 by 270 picture: (270-100)/2 = 85 and (270-50)/2 = 110. The
    // outline grows one pixel on every side, and the marker is half the box's size.
    EXPECT_EQ(centredBoxPlace({100, 50}, {270, 270}), QPoint(85, 110));
    EXPECT_EQ(outlineAround({85, 110, 100, 50}), QRect(84, 109, 102, 52));
    EXPECT_EQ(centreMarkerIn({100, 40}), QRect(22, 9, 50, 20));
}

TEST(PasteBoxGeometryTest, RingAndMoveZonesMeetAtTheQuarterLines)
{
    struct Case {
        QPointF at;
        PasteBoxZone zone;
    };
    const QSizeF box(100, 40); // quarters at x 25 and 75, y 10 and 30
    // Along the middle lines the quarter lines themselves count as Move: 25 and 75 move, while
    // 24.9 and 75.1 do not.
    const Case cases[] = {
        {{50, 20}, PasteBoxZone::Move}, {{24.9, 20}, PasteBoxZone::Ring}, {{25, 20}, PasteBoxZone::Move},
        {{75, 20}, PasteBoxZone::Move}, {{75.1, 20}, PasteBoxZone::Ring}, {{50, 9.9}, PasteBoxZone::Ring},
        {{50, 10}, PasteBoxZone::Move}, {{50, 30}, PasteBoxZone::Move},   {{50, 31}, PasteBoxZone::Ring},
        {{5, 5}, PasteBoxZone::Ring},   {{95, 35}, PasteBoxZone::Ring},   {{25, 5}, PasteBoxZone::Move},
        {{0, 20}, PasteBoxZone::Ring},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pasteBoxZone(c.at, box), c.zone) << c.at.x() << "," << c.at.y();
}

TEST(PasteBoxGeometryTest, ArrowKeysSizeAndMoveTheBox)
{
    struct Case {
        QRect box;
        int shift, key;
        std::optional<QRect> after;
    };
    // Keys 37 to 40 are Left, Up, Right and Down; shift bits are 1 Shift, 2 Ctrl and 4 Alt.
    // Shift+Left or Up shrinks by 5 but never below 7, so 11 stays; Shift+Right or Down grows by
    // 5; Ctrl+Alt moves by 5.
    const Case cases[] = {
        {{10, 10, 12, 30}, 1, 37, QRect(10, 10, 7, 30)}, // Shift+Left: 12 -> 7
        {{10, 10, 7, 30}, 1, 37, std::nullopt},          // and no further
        {{10, 10, 11, 30}, 1, 37, std::nullopt},
        {{10, 10, 30, 12}, 1, 38, QRect(10, 10, 30, 7)},
        {{10, 10, 30, 11}, 1, 38, std::nullopt},
        {{10, 10, 30, 20}, 1, 39, QRect(10, 10, 35, 20)},
        {{10, 10, 30, 20}, 1, 40, QRect(10, 10, 30, 25)},
        {{10, 10, 30, 20}, 6, 37, QRect(5, 10, 30, 20)}, // Ctrl+Alt moves
        {{10, 10, 30, 20}, 6, 38, QRect(10, 5, 30, 20)},
        {{10, 10, 30, 20}, 6, 39, QRect(15, 10, 30, 20)},
        {{10, 10, 30, 20}, 6, 40, QRect(10, 15, 30, 20)},
        {{10, 10, 30, 20}, 0, 37, std::nullopt}, // plain and Ctrl arrows do nothing
        {{10, 10, 30, 20}, 2, 39, std::nullopt},
        {{10, 10, 30, 20}, 4, 37, std::nullopt}, // Alt only hands the focus
        {{10, 10, 30, 20}, 1, 13, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pasteBoxAfterKey(c.box, c.shift, c.key), c.after) << c.shift << "+" << c.key;

    // Only Alt alone, with Left or Right, picks the box to focus; Up has no target, and adding
    // Ctrl cancels it.
    EXPECT_EQ(pasteBoxFocusKey(4, 37), PasteBoxFocus::Bottom);
    EXPECT_EQ(pasteBoxFocusKey(4, 39), PasteBoxFocus::Top);
    EXPECT_EQ(pasteBoxFocusKey(4, 38), std::nullopt);
    EXPECT_EQ(pasteBoxFocusKey(6, 37), std::nullopt);
}

TEST(PasteBoxGeometryTest, CommandsGoToThePictureWithoutAFloatingBox)
{
    // With exactly one box floating, the command goes to the other picture; with none or both
    // floating, lastPanel decides, -1 picking the top and 0 the bottom.
    const struct {
        bool topFloats, bottomFloats;
        int lastPanel;
        bool onTop;
    } cases[] = {
        {true, false, -1, false}, {false, true, 0, true}, {false, false, -1, true},
        {false, false, 0, false}, {true, true, -1, true}, {true, true, 0, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pasteCommandOnTop(c.topFloats, c.bottomFloats, c.lastPanel), c.onTop)
            << c.topFloats << c.bottomFloats << c.lastPanel;
}

} // namespace
} // namespace orv
