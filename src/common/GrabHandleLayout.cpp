#include "common/GrabHandleLayout.h"

#include "common/CommonSettingsKeys.h"
#include "platform/VbRuntime.h"

#include <algorithm>
#include <optional>

namespace orv {
namespace {

constexpr int DefaultGripSize = 4;
constexpr int DefaultGripColorIndex = 2;

// Which edges each handle carries: -1 the left or top edge, 1 the right or
// bottom edge, 0 none.
struct HandleEdges {
    int horizontal;
    int vertical;
};
constexpr std::array<HandleEdges, GrabHandleCount> Edges{{
    {-1, -1},
    {0, -1},
    {1, -1},
    {1, 0},
    {1, 1},
    {0, 1},
    {-1, 1},
    {-1, 0},
}};

constexpr std::array<int, GrabHandleCount> HitCodes{13, 12, 14, 11, 17, 15, 16, 10};

bool validIndex(int index)
{
    return index >= 0 && index < GrabHandleCount;
}

// A whole number in [low, high] read the way the settings' numbers were read,
// or nothing.
std::optional<int> numberInRange(const QString &text, int low, int high)
{
    try {
        const double value = vb::CDbl(text);
        if (value < low || value > high)
            return std::nullopt;
        return int(vb::CLng(value));
    } catch (const vb::VbError &) {
        return std::nullopt;
    }
}

// Moves one edge pair by delta along one axis; the fixed edge stays put and the
// moving one stops at the minimum length.
void moveEdge(int side, int delta, int minimum, int &low, int &high)
{
    if (side < 0)
        low = std::min(low + delta, high - minimum);
    else if (side > 0)
        high = std::max(high + delta, low + minimum);
}

} // namespace

GrabHandlePlacement placeGrabHandles(const QRect &target, int d)
{
    // R and B are the first column and row outside the target.
    const int l = target.x(), t = target.y();
    const int r = l + target.width(), b = t + target.height();
    const int midX = l + (r - l) / 2 - 2;
    const int midY = t + (b - t) / 2 - 2;
    const std::array<QPoint, GrabHandleCount> corners{{
        {l - d, t - d},
        {midX, t - d},
        {r, t - d},
        {r, midY},
        {r, b},
        {midX, b},
        {l - d, b},
        {l - d, midY},
    }};

    GrabHandlePlacement placement;
    // Compared doubled so that 1.5 × d needs no fractions.
    const bool wide = 2 * (r - l) > 3 * d;
    const bool tall = 2 * (b - t) > 3 * d;
    for (int i = 0; i < GrabHandleCount; ++i) {
        placement.rects[i] = QRect(corners[i], QSize(d, d));
        placement.visible[i] = true;
    }
    placement.visible[GrabTop] = placement.visible[GrabBottom] = wide;
    placement.visible[GrabRight] = placement.visible[GrabLeft] = tall;
    return placement;
}

int grabHandleHitCode(int index)
{
    return validIndex(index) ? HitCodes[index] : -1;
}

Qt::CursorShape pointerForHitCode(int code)
{
    switch (code) {
    case 10:
    case 11:
        return Qt::SizeHorCursor;
    case 12:
    case 15:
        return Qt::SizeVerCursor;
    case 13:
    case 17:
        return Qt::SizeFDiagCursor;
    case 14:
    case 16:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeAllCursor;
    }
}

Qt::CursorShape grabHandleCursor(int index)
{
    return pointerForHitCode(grabHandleHitCode(index));
}

QRect resizeByGrabHandle(const QRect &start, int index, QPoint delta)
{
    if (!validIndex(index))
        return start;
    // Work on the outer edges (right and bottom exclusive) so that a size is
    // simply the difference of two edges.
    int left = start.x(), top = start.y();
    int right = left + std::max(start.width(), GrabHandleMinimumTarget.width());
    int bottom = top + std::max(start.height(), GrabHandleMinimumTarget.height());
    moveEdge(Edges[index].horizontal, delta.x(), GrabHandleMinimumTarget.width(), left, right);
    moveEdge(Edges[index].vertical, delta.y(), GrabHandleMinimumTarget.height(), top, bottom);
    return QRect(left, top, right - left, bottom - top);
}

int gripSizeFromText(const QString &text)
{
    return numberInRange(text, 4, 10).value_or(DefaultGripSize);
}

int gripColorIndexFromText(const QString &text)
{
    return numberInRange(text, 0, 24).value_or(DefaultGripColorIndex);
}

int GripSize()
{
    return gripSizeFromText(commonkeys::readText(commonkeys::sGrips));
}

int GripColorIndex()
{
    return gripColorIndexFromText(commonkeys::readText(commonkeys::cGrips));
}

} // namespace orv
