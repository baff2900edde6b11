/*
 * Holds the zoom window's four powers and the arithmetic that goes with them. It reads a stored
 * power setting back into a menu item and turns a zoom rectangle's corner into a scroll bar value.
 * For each axis it gives the limits within which the rectangle stays centred on the pointer.
 * zoomRectangleBounds produces those limits, and zoomRectangleEdge applies one pair of them on one
 * axis.
 */
#include "paint/ZoomPowers.h"

#include "platform/VbRuntime.h"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

// Rows must stay in item order 1..4, because zoomPower indexes by item - 1.
const std::array<ZoomPower, 4> kZoomPowerTable{{
    {1, "ZoomPower  4x", 2, 2.02, 270, 263, 301, 2, "1", "CurrentPower 4 X"},
    {2, "ZoomPower  8x", 4, 4.03, 540, 526, 602, 3, "2", "CurrentPower 8 X"},
    {3, "ZoomPower  12x", 6, 6.04, 810, 789, 903, 5, "3", "CurrentPower 12 X"},
    {4, "ZoomPower  16x", 8, 8.05, 1080, 1052, 1204, 6, "4", "CurrentPower 16 X"},
}};

int zoomRound(double v)
{
    return vb::CLng(v);
}

} // namespace

const ZoomPower &zoomPower(int item)
{
    // Items outside 1..4 are clamped, not refused: 0 gives the 4x power and 7 gives the 16x power.
    return kZoomPowerTable[static_cast<size_t>(std::clamp(item, 1, 4) - 1)];
}

int zoomPowerItemOf(const QString &stored)
{
    bool ok = false;
    const double value = stored.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 1;
    // Clamping keeps huge values such as "1e300" within vb::CLng's range before the range test.
    // "3.2" gives 3, "4.6" rounds to 5 and so gives 1, and text gives 1.
    const int item = zoomRound(std::clamp(value, -1e6, 1e6));
    return item < 1 || item > 4 ? 1 : item;
}

int zoomScrollValue(double corner, double factor, int max, int fallback)
{
    const double wanted = std::abs(corner * factor);
    // The check before rounding keeps huge products away from vb::CLng. The check after it catches
    // values that round past max: with max 400, 400.4 gives 400 and 400.6 gives the fallback.
    if (!std::isfinite(wanted) || wanted > max + 1.0)
        return fallback;
    const int value = zoomRound(wanted);
    return value > max ? fallback : value;
}

ZoomBounds zoomRectangleBounds(bool topPicture, int item, double W, double H, double w, double h)
{
    const auto r = zoomRound;
    if (topPicture) {
        // This switches on the clamped power's item, so an item of 0 uses case 1 and an item of 9
        // uses the 16x formulas.
        switch (zoomPower(item).item) {
        case 1:
            return {r((W - 2) / 4), r(3 * W / 4 - 2), r(w - 2), r((H - 4) / 4), r(3 * (H - 1) / 4 - 1), r(h - 2)};
        case 2:
            return {r(W / 8), r(7 * W / 8 - 2), r(3 * w - 2), r((H - 7) / 8), r(7 * (H - 1) / 8 - 1), r(3 * h - 2)};
        case 3:
            return {r(W / 12), r(W - 1 - w / 2), r(5 * w - 2), r(H / 12), r(H - 1 - h / 2), r(5 * h - 2)};
        default:
            return {r(W / 16), r(W - 2 - w / 2), r(7 * w - 2), r(H / 16), r(H - 1 - h / 2), r(7 * h - 2)};
        }
    }
    switch (zoomPower(item).item) {
    case 1:
        // The bottom picture's 4x limits come from the picture size only; w and h are unused. With
        // W = 400, c is 100, e is 298 and a is 198.
        return {r(W / 4), r(3 * W / 4 - 2), r((W - 4) / 2), r((H - 4) / 4), r(3 * (H - 2) / 4 - 2), r((H - 4) / 2)};
    case 2:
        return {r(W / 8), r(7 * W / 8 - 2), r(3 * w - 2), r((H - 5) / 8), r(7 * (H - 2) / 8 - 2), r(3 * h - 2)};
    case 3:
        return {r(W / 12), r(W - 3 - w / 2), r(5 * w - 2), r((H - 2) / 12), r(H - 1 - h / 2), r(5 * h - 2)};
    default:
        return {r(W / 16), r(W - 2 - w / 2), r(7 * w - 2), r(H / 16), r(H - 1 - h / 2), r(7 * h - 2)};
    }
}

double zoomRectangleEdge(double pos, double current, double size, int low, int high, int far)
{
    // Only strictly between low and high does the rectangle centre on the pointer. With low 100,
    // high 298 and size 200, pos 150 gives 50, while pos exactly 100 or 298 keeps current.
    if (pos < low)
        return 0;
    if (pos > high)
        return far;
    if (pos > low && pos < high)
        return pos - size / 2;
    return current;
}

} // namespace orv
