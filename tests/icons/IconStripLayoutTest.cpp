#include "icons/IconStripLayout.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

// The bar's own client area, with the strip right of its one-pixel line and
// a scroll bar of the usual width.
IconStripLayout barLayout(int count)
{
    return layoutIconStrip({500, 65}, 1, 17, count);
}

TEST(IconStripLayout, TwoRowsOfTwelveAndAScrollBarForTheRest)
{
    const struct {
        int count;
        bool scrollBar;
        int columns;
        int stripWidth;
        int scrollMaximum;
    } cases[] = {
        {0, false, 12, 403, 0}, {24, false, 12, 403, 0}, {25, true, 12, 385, 1},
        {36, true, 12, 385, 1}, {37, true, 12, 385, 2},  {500, true, 12, 385, 40},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        const IconStripLayout layout = barLayout(c.count);
        EXPECT_EQ(layout.rows, 2);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.capacity, 24);
        EXPECT_EQ(layout.stripWidth, c.stripWidth);
        EXPECT_EQ(layout.scrollBar, c.scrollBar);
        EXPECT_EQ(layout.scrollMaximum, c.scrollMaximum);
        if (c.scrollBar) {
            EXPECT_EQ(layout.scrollBarLeft, 386);
        }
    }
    // A scroll bar that costs a column: 22 seen, 3 rows more for 55 icons.
    const IconStripLayout narrower = layoutIconStrip({480, 65}, 1, 17, 55);
    EXPECT_EQ(narrower.columns, 11);
    EXPECT_EQ(narrower.scrollMaximum, 3);
}

TEST(IconStripLayout, APressFindsTheIconUnderItOrNone)
{
    const IconStripLayout layout = barLayout(25);
    const struct {
        QPointF at;
        int firstRow;
        int count;
        std::optional<int> icon;
    } cases[] = {
        {{0, 0}, 0, 25, 0},     {{31.4, 31.4}, 0, 25, 0}, // rounded down
        {{31.6, 0}, 0, 25, 1},                            // rounded up into the next cell
        {{383, 33}, 0, 25, 23},                           // last column, second row
        {{384, 5}, 0, 25, {}},                            // right of the last column
        {{5, 33}, 1, 25, 24},                             // scrolled one row down
        {{40, 33}, 1, 25, {}},                            // past the last icon
        {{-3, 5}, 0, 25, {}},   {{5, 5}, 0, 0, {}},       // an empty strip
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y() << " row " << c.firstRow);
        EXPECT_EQ(iconAtPoint(layout, c.at, c.firstRow, c.count), c.icon);
    }
}

TEST(IconStripLayout, PaintsOneSliceBelowTheLastWholeRow)
{
    EXPECT_EQ(paintedIconRows(barLayout(5), 5), 0);
    EXPECT_EQ(paintedIconRows(barLayout(13), 13), 1);
    EXPECT_EQ(paintedIconRows(barLayout(24), 24), 2);
    EXPECT_EQ(paintedIconRows(barLayout(100), 100), 2);
}

} // namespace
} // namespace orv::test
