#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

// Where the zoom window's floating box is pressed and how its edges follow
// the pointer, in the pixels of the box. The zoom window's box is sized by
// its edges rather than by grab handles, so these rules are its own; the
// rectangle, centring, outline, key and command rules are the designer's
// paste box's.

namespace orv {

// The nine zones of a box, tested in this order (strict comparisons); the
// centre is every place no edge zone takes.
enum class ZoomBoxZone {
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    LeftMiddle,
    RightMiddle,
    TopMiddle,
    BottomMiddle,
    Centre,
};
ZoomBoxZone zoomBoxZone(QPoint at, QSize box);

// The pointer's shape over a zone: the size arrows along the edges that
// follow, four-way move in the centre.
Qt::CursorShape zoomBoxCursor(ZoomBoxZone zone);

// The box after the pointer, held down in an edge zone, stands at `at` (the
// box's own pixels; negative beyond its left or top edge). A box under 10
// pixels snaps to 11 instead; a pointer on the edge itself changes nothing.
// The centre zone leaves the box as it is. Never narrower or lower than one
// pixel, so a box dragged past its opposite edge is not lost.
QRect zoomBoxAfterEdgeDrag(const QRect &box, ZoomBoxZone zone, QPoint at);

// The nine pull handles of a box in the box's pixels, in this order: top
// left, top right, bottom right, bottom left, top middle, right middle,
// bottom middle, left middle, centre.
inline constexpr int kZoomPullHandles = 9;
std::array<QRect, kZoomPullHandles> zoomPullHandles(QSize box);

// The select tool's band from its anchor to the pointer, as the designer's
// selection rectangle; nothing when the pointer stands one row below the
// anchor (the band then stays as it is).
std::optional<QRect> selectionBand(QPointF anchor, QPointF pointer);

} // namespace orv
