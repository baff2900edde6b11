#pragma once

#include <QPointF>
#include <QSize>

#include <optional>

namespace orv {

// The icon bar shows its icons as a strip of 32-pixel cells, row after row;
// the bar keeps a band of this width at its right for its count, buttons and
// drop target.
inline constexpr int kIconCell = 32;
inline constexpr int kIconBarRightBand = 97;
// The most icons the bar draws.
inline constexpr int kIconBarMaximum = 500;

struct IconStripLayout {
    int rows = 0;
    int columns = 0;
    int capacity = 0;   // rows x columns: the icons seen without scrolling
    int stripWidth = 0; // pixels
    bool scrollBar = false;
    int scrollBarLeft = 0; // pixels, when the scroll bar is needed
    int scrollMaximum = 0; // the last first-row, in icon rows
};

// The strip's geometry in a client area of client pixels, with the strip at
// stripLeft and a scroll bar of scrollBarWidth beside it when count icons do
// not all fit; the scroll bar then takes its width from the strip.
IconStripLayout layoutIconStrip(QSize client, int stripLeft, int scrollBarWidth, int count);

// The icon under a press at point of the strip while the first view row shows
// icon row firstRow: nothing right of the last column or past the last icon.
std::optional<int> iconAtPoint(const IconStripLayout &layout, QPointF point, int firstRow, int count);

// How many row slices after the first the strip paints: one below the last
// whole row, so that a partial row at the bottom is drawn too.
int paintedIconRows(const IconStripLayout &layout, int count);

} // namespace orv
