#pragma once

#include <QString>

#include <array>

namespace orv {

// One of the zoom window's four powers. The caption's number is twice k, the
// factor by which a zoomed picture's width and height grow.
struct ZoomPower {
    int item; // its "ZoomPower" menu item, 1..4
    const char *caption;
    int k;
    double scrollFactor; // from a zoom rectangle's corner to the bar's value
    int topFallback;     // bar value when the wanted one is refused, both bars
    int bottomFallbackH;
    int bottomFallbackV;
    int bottomDrawWidth; // the bottom picture's draw width while magnified
    const char *setting; // the CColors "Zmpwr" text
    const char *powerText;
};

// The power of menu item 1..4.
const ZoomPower &zoomPower(int item);
// The item of a stored "Zmpwr": rounded, and 1 for text or a number outside 1..4.
int zoomPowerItemOf(const QString &stored);

// A bar's value for a rectangle corner: |corner x factor| rounded, or the
// fallback when that lies outside 0..max.
int zoomScrollValue(double corner, double factor, int max, int fallback);

// The limits between which the zoom rectangle follows the pointer centred:
// below c (d) it sits at the left (top) edge, beyond e (f) at a (b).
struct ZoomBounds {
    int c, e, a, d, f, b;
    bool operator==(const ZoomBounds &) const = default;
};
// W, H the picture's own size, w, h the rectangle's.
ZoomBounds zoomRectangleBounds(bool topPicture, int item, double W, double H, double w, double h);
// The rectangle's new Left (Top) for the pointer at pos on that axis.
double zoomRectangleEdge(double pos, double current, double size, int low, int high, int far);

} // namespace orv
