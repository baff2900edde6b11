/*
 * Works out, in the floating box's own pixels, which of nine zones a point lies in, the pointer
 * shape for that zone, the box after an edge is dragged, where its nine pull handles sit, and the
 * select band. zoomBoxZone classifies the point once, and zoomBoxCursor and zoomBoxAfterEdgeDrag
 * both take that zone as input. Each function is pure, with no shared state, so callers may call
 * them in any order.
 */
#include "paint/ZoomPasteBox.h"

#include "designer/PasteBoxGeometry.h"
#include "platform/VbRuntime.h"

#include <algorithm>

namespace orv {
namespace {

// What a box too small for its zone becomes.
constexpr int kZoomBoxSnap = 11;
// Below this a box snaps; the bottom and right edges stop following a pointer nearer than this.
constexpr int kZoomBoxSmall = 10;

// Keeps the top-left corner and sets only the chosen sides to kZoomBoxSnap; the other sides keep
// their size.
QRect zoomBoxSnapped(const QRect &box, bool width, bool height)
{
    return QRect(box.topLeft(), QSize(width ? kZoomBoxSnap : box.width(), height ? kZoomBoxSnap : box.height()));
}

} // namespace

ZoomBoxZone zoomBoxZone(QPoint at, QSize box)
{
    const double x = at.x(), y = at.y(), w = box.width(), h = box.height();
    // The quarter lines are computed in doubles, so for a box 40 wide, left is x < 10, right is x
    // > 30 and midX is 10 < x < 30.
    const bool left = (x < w / 4), right = (x > w - w / 4), midX = (x > w / 4 && x < 3 * w / 4);
    const bool top = (y < h / 4), bottom = (y > h - h / 4), midY = (y > h / 4 && y < 3 * h / 4);
    // Corners are tested before the middles, so a point that is both left and top is always
    // TopLeft.
    if (left && top)
        return ZoomBoxZone::TopLeft;
    if (right && top)
        return ZoomBoxZone::TopRight;
    if (left && bottom)
        return ZoomBoxZone::BottomLeft;
    if (right && bottom)
        return ZoomBoxZone::BottomRight;
    if (left && midY)
        return ZoomBoxZone::LeftMiddle;
    if (right && midY)
        return ZoomBoxZone::RightMiddle;
    if (midX && top)
        return ZoomBoxZone::TopMiddle;
    if (midX && bottom)
        return ZoomBoxZone::BottomMiddle;
    // This also catches points lying exactly on a quarter line. In a 40×40 box, (10, 5) is neither
    // left nor midX, so it falls through to Centre even though it is near the top.
    return ZoomBoxZone::Centre;
}

Qt::CursorShape zoomBoxCursor(ZoomBoxZone zone)
{
    switch (zone) {
    case ZoomBoxZone::TopLeft:
    case ZoomBoxZone::BottomRight:
        return Qt::SizeFDiagCursor;
    case ZoomBoxZone::TopRight:
    case ZoomBoxZone::BottomLeft:
        return Qt::SizeBDiagCursor;
    case ZoomBoxZone::LeftMiddle:
    case ZoomBoxZone::RightMiddle:
        return Qt::SizeHorCursor;
    case ZoomBoxZone::TopMiddle:
    case ZoomBoxZone::BottomMiddle:
        return Qt::SizeVerCursor;
    case ZoomBoxZone::Centre:
        break;
    }
    return Qt::SizeAllCursor;
}

QRect zoomBoxAfterEdgeDrag(const QRect &box, ZoomBoxZone zone, QPoint at)
{
    // small holds when either side is under 10 pixels. Each zone adds its own equality test on 10
    // before snapping.
    const int W = box.width(), H = box.height(), x = at.x(), y = at.y();
    const bool small = W < kZoomBoxSmall || H < kZoomBoxSmall;
    int left = box.left(), top = box.top(), width = W, height = H;
    switch (zone) {
    case ZoomBoxZone::TopLeft:
        // This corner snaps only when small, or when the box is exactly 10×10. A 10×20 box still
        // follows the pointer.
        if (small || (W == kZoomBoxSmall && H == kZoomBoxSmall))
            return zoomBoxSnapped(box, true, true);
        if (x == 0 || y == 0)
            return box;
        // The top-left corner moves by the pointer while the far edges stay put. A 50×40 box at
        // (100,100) with the pointer at (5,-3) becomes (105,97,45,43).
        left += x, width = W - x, top += y, height = H - y;
        break;
    case ZoomBoxZone::TopRight:
        if (small || W == kZoomBoxSmall)
            return zoomBoxSnapped(box, true, true);
        if (y != 0)
            top += y, height = H - y;
        // The new width is the pointer's x itself, because the left edge stays put.
        width = x;
        break;
    case ZoomBoxZone::BottomLeft:
        if (small || (W == kZoomBoxSmall && H == kZoomBoxSmall))
            return zoomBoxSnapped(box, true, true);
        height = y;
        if (x != 0)
            left += x, width = W - x;
        break;
    case ZoomBoxZone::BottomRight:
        if (small || H == kZoomBoxSmall)
            return zoomBoxSnapped(box, true, true);
        // A pointer nearer than 10 pixels to the left or top leaves the box unchanged, so this
        // corner cannot make a box smaller than 10 pixels.
        if (x < kZoomBoxSmall || y < kZoomBoxSmall)
            return box;
        width = x, height = y;
        break;
    case ZoomBoxZone::LeftMiddle:
        if (H < kZoomBoxSmall)
            return zoomBoxSnapped(box, false, true);
        if (W <= kZoomBoxSmall)
            return zoomBoxSnapped(box, true, false);
        if (x == 0)
            return box;
        left += x, width = W - x;
        break;
    case ZoomBoxZone::RightMiddle:
        if (small || W == kZoomBoxSmall)
            return zoomBoxSnapped(box, true, true);
        if (x < kZoomBoxSmall || y < kZoomBoxSmall)
            return box;
        width = x;
        break;
    case ZoomBoxZone::TopMiddle:
        if (H < kZoomBoxSmall)
            return zoomBoxSnapped(box, false, true);
        if (W < kZoomBoxSmall)
            return zoomBoxSnapped(box, true, false);
        // A height of exactly 10 snaps here, unlike LeftMiddle, which lets a width of exactly 10
        // pass to its own width snap.
        if (H == kZoomBoxSmall)
            return zoomBoxSnapped(box, false, true);
        if (y == 0)
            return box;
        top += y, height = H - y;
        break;
    case ZoomBoxZone::BottomMiddle:
        if (small || H == kZoomBoxSmall)
            return zoomBoxSnapped(box, true, true);
        if (x < kZoomBoxSmall || y < kZoomBoxSmall)
            return box;
        height = y;
        break;
    case ZoomBoxZone::Centre:
        return box;
    }
    // The clamp catches a pointer past the opposite edge. A TopRight drag to x = -5 gives width 1,
    // not -5.
    return QRect(left, top, std::max(1, width), std::max(1, height));
}

// Each handle is a fixed fraction of the box, rounded by vb::CLng. For a 100×80 box, top left is
// (0,0,10,8), right middle is (90,35,10,8) and the centre is (23,18,50,40).
std::array<QRect, kZoomPullHandles> zoomPullHandles(QSize box)
{
    const double w = box.width(), h = box.height();
    const auto at = [w, h](double left, double top, double width, double height) {
        return QRect(vb::CLng(left * w), vb::CLng(top * h), vb::CLng(width * w), vb::CLng(height * h));
    };
    constexpr double kEdge = 0.1, kFar = 0.9, kMid = 0.44, kCentre = 0.22533, kCentreSize = 0.5;
    return {at(0, 0, kEdge, kEdge),       at(kFar, 0, kEdge, kEdge), at(kFar, kFar, kEdge, kEdge),
            at(0, kFar, kEdge, kEdge),    at(kMid, 0, kEdge, kEdge), at(kFar, kMid, kEdge, kEdge),
            at(kMid, kFar, kEdge, kEdge), at(0, kMid, kEdge, kEdge), at(kCentre, kCentre, kCentreSize, kCentreSize)};
}

std::optional<QRect> selectionBand(QPointF anchor, QPointF pointer)
{
    // With the anchor at y 20 and the pointer at y 21, the result is nothing; any other pointer
    // gives the designer's rectangle.
    if (pointer.y() == anchor.y() + 1)
        return std::nullopt;
    return selectionRect(anchor, pointer);
}

} // namespace orv
