#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>
#include <array>

// Where the eight sizing handles around a target stand, how big and in which
// colour they are drawn, and what dragging one of them does to the target.
// Geometry only: the handle windows themselves are cGrabHandles'.

namespace orv {

// Handles are numbered clockwise from the top-left corner.
enum GrabHandleIndex : int {
    GrabTopLeft = 0,
    GrabTop,
    GrabTopRight,
    GrabRight,
    GrabBottomRight,
    GrabBottom,
    GrabBottomLeft,
    GrabLeft,
};
inline constexpr int GrabHandleCount = 8;

// The smallest target a handle drag leaves: one pixel each way. It keeps the
// target a real window that never turns inside out, and because the corner
// handles always show, even a one-pixel target can be grown again.
inline constexpr QSize GrabHandleMinimumTarget{1, 1};

struct GrabHandlePlacement {
    std::array<QRect, GrabHandleCount> rects; // d × d squares in the parent's pixels
    std::array<bool, GrabHandleCount> visible{};
};

// The handles around target (in the parent's pixels) for handle size d. They
// lie just outside the target, touching its outline; a middle handle starts
// two pixels before the middle of its side whatever d is. The top and bottom
// middle handles show only when the target is wider than 1.5 × d, the left
// and right ones only when it is taller than 1.5 × d; corners always show.
GrabHandlePlacement placeGrabHandles(const QRect &target, int d);

// The sizing code a handle stands for (10 left .. 17 bottom right), as the
// rest of the program names edges and corners; -1 outside 0..7.
int grabHandleHitCode(int index);
// The sizing pointer for a sizing code; size-all for any other code.
Qt::CursorShape pointerForHitCode(int code);
// The sizing pointer for a handle.
Qt::CursorShape grabHandleCursor(int index);

// The target after the pointer moved by delta from where a drag of handle
// index began on start: only the edges that the handle carries move, and a
// moving edge stops where the target would become smaller than
// GrabHandleMinimumTarget, so the opposite edge never moves.
QRect resizeByGrabHandle(const QRect &start, int index, QPoint delta);

// The handle size that a setting's text gives: a number from 4 to 10, anything
// else 4.
int gripSizeFromText(const QString &text);
// The system colour index that a setting's text gives: 0 to 24, anything else 2.
int gripColorIndexFromText(const QString &text);

// The handle size and colour index from the settings store, read each time.
int GripSize();
int GripColorIndex();

} // namespace orv
