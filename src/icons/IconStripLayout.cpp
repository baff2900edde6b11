/*
 * Derives the icon bar's grid of cells from its client size, then uses that layout to map a press
 * to an icon index and to count the rows to paint.
 */
#include "icons/IconStripLayout.h"

#include "platform/VbRuntime.h"

namespace orv {

IconStripLayout layoutIconStrip(QSize client, int stripLeft, int scrollBarWidth, int count)
{
    IconStripLayout layout;
    // A client of 400 by 100 with stripLeft 40 gives 3 rows, a strip 400 - 97 - 40 + 1 = 264 wide,
    // 8 columns and a capacity of 24.
    layout.rows = client.height() / kIconCell;
    layout.stripWidth = client.width() - kIconBarRightBand - stripLeft + 1;
    layout.columns = std::max(0, layout.stripWidth / kIconCell);
    layout.capacity = layout.rows * layout.columns;
    if (layout.capacity < count) {
        layout.scrollBar = true;
        layout.scrollBarLeft = client.width() - kIconBarRightBand - scrollBarWidth;
        layout.stripWidth = layout.scrollBarLeft - stripLeft;
        layout.columns = std::max(0, layout.stripWidth / kIconCell);
        layout.capacity = layout.rows * layout.columns;
        if (layout.columns > 0) {
            const int overflow = count - layout.capacity;
            // Ceiling of overflow over columns: 30 icons with a capacity of 21 in 7 columns leave
            // 9, so the last first-row is 2.
            layout.scrollMaximum = overflow / layout.columns + (overflow % layout.columns != 0 ? 1 : 0);
        }
    }
    return layout;
}

std::optional<int> iconAtPoint(const IconStripLayout &layout, QPointF point, int firstRow, int count)
{
    const long x = vb::CLng(point.x());
    const long y = vb::CLng(point.y());
    if (x < 0 || y < 0)
        return std::nullopt;
    const long column = x / kIconCell;
    // Rejecting presses right of the last column keeps a wide press from spilling into the next
    // row's index.
    if (column >= layout.columns)
        return std::nullopt;
    const long index = column + layout.columns * (y / kIconCell + firstRow);
    if (index >= count)
        return std::nullopt;
    return int(index);
}

int paintedIconRows(const IconStripLayout &layout, int count)
{
    // Integer division counts only the filled rows; without the scroll bar the full row count is
    // used.
    if (count < layout.capacity && layout.columns > 0)
        return count / layout.columns;
    return layout.rows;
}

} // namespace orv
