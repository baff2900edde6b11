/*
 * Checks the page arithmetic of the icon grid: 102 entries to a page laid out 17 columns by 6
 * rows, the range of 1-based entries each page holds, the snapping of coordinates to cells, the
 * selection left after removing an entry and the text naming file attribute bits.
 */
#include "icons/IconPages.h"

#include <climits>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

// Entries count from 1: page = (n − 1) / 102, and any n ≤ 0 is page 0. For example 103 → 102 / 102
// = 1 and 32743 → 32742 / 102 = 321. There is no upper cap, so INT_MAX gives (INT_MAX − 1) / 102.
TEST(IconPages, EachPageHoldsOneHundredAndTwoEntries)
{
    const struct {
        int n;
        int page;
    } cases[] = {{INT_MIN, 0}, {-1, 0},
                 {0, 0},       {1, 0},
                 {102, 0},     {103, 1},
                 {204, 1},     {205, 2},
                 {32742, 320}, {32743, 321},
                 {32767, 321}, {32768, 321},
                 {32869, 322}, {INT_MAX, (INT_MAX - 1) / 102}};
    for (const auto &c : cases) {
        EXPECT_EQ(IconPageOf(c.n), c.page) << c.n;
        EXPECT_EQ(SetIconPageCount(c.n), c.page) << c.n;
    }
}

// A page runs from page × 102 + 1 to 101 entries later, cut at count: page 1 of 110 is 103–110. A
// page that starts past the list, a negative page or an empty list gives {0, 0}.
TEST(IconPages, APageRangeEndsAtTheLastEntryOfTheList)
{
    const struct {
        int page;
        int count;
        IconPageRange range;
    } cases[] = {
        {0, 103, {1, 102}},
        {1, 103, {103, 103}},
        {0, 102, {1, 102}},
        {1, 110, {103, 110}},
        {321, 32767, {32743, 32767}},
        {400, 50000, {40801, 40902}},
        {2, 103, {0, 0}},
        {-1, 103, {0, 0}},
        {0, 0, {0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GetPageIndexRange(c.page, c.count), c.range) << c.page << " of " << c.count;
}

// Columns are 480 wide and rows take the given height: index 18 is column 1, row 1, so (480, 630)
// with a 630 row. Index 102 starts the next page at (0, 0).
TEST(IconPages, EntriesFillSeventeenColumnsBySixRowsThenStartTheNextPage)
{
    const struct {
        int index;
        int rowHeight;
        QPoint cell;
    } cases[] = {{0, 660, {0, 0}},         {16, 660, {7680, 0}}, {17, 660, {0, 660}},
                 {101, 660, {7680, 3300}}, {102, 660, {0, 0}},   {18, 630, {480, 630}}};
    for (const auto &c : cases)
        EXPECT_EQ(iconCellOf(c.index, c.rowHeight), c.cell) << c.index;
}

// Removing entry 5 of a list with 9 left selects 4. Removing entry 0 selects 0 with two left but
// -1 with one or none left, while removing entry 1 with one left selects 0.
TEST(IconPages, RemovingAnEntrySelectsTheOneBeforeIt)
{
    const struct {
        int removed;
        int remaining;
        int selected;
    } cases[] = {{0, 2, 0}, {0, 1, -1}, {0, 0, -1}, {5, 9, 4}, {1, 1, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(selectionAfterRemoval(c.removed, c.remaining), c.selected) << c.removed << "/" << c.remaining;
}

// Column cells are 480 wide and a value on a cell's upper edge stays in that cell: 480 → 0, 481 →
// 480. Columns stop at 7680, and from 8326 the column snaps back to 0. Rows follow the values
// listed: 661 to 1140 snap to 660, while 1141 to 1320 snap to 0.
TEST(IconPages, PointsSnapToTheIconCellUnderThem)
{
    const struct {
        float v;
        float column;
        float row;
    } cases[] = {
        {-1, 0, 0},         {0, 0, 0},          {480, 0, 0},     {481, 480, 0},   {660, 480, 0},
        {661, 480, 660},    {1140, 960, 660},   {1141, 960, 0},  {1320, 960, 0},  {1321, 960, 1320},
        {3301, 2880, 3300}, {4050, 3840, 3300}, {7681, 7680, 0}, {8325, 7680, 0}, {8326, 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SnapToIconColumn(c.v), c.column) << c.v;
        EXPECT_EQ(SnapToIconRow(c.v), c.row) << c.v;
    }
}

TEST(IconPages, AttributeBitsAreNamedInTheirFixedOrder)
{
    // No bits set gives an empty string.
    EXPECT_EQ(GetAttrIconString(0), QString());
    EXPECT_EQ(GetAttrIconString(0x20), QStringLiteral("ARCHIVE  "));
    // Names come in the same fixed order whatever the order of the bits in the argument, each
    // followed by two blanks.
    EXPECT_EQ(GetAttrIconString(0x1 | 0x2 | 0x4 | 0x10 | 0x20 | 0x80 | 0x100 | 0x800 | 0x40),
              QStringLiteral("ARCHIVE  NORMAL  HIDDEN  READONLY  SYSTEM  TEMPORARY  COMPRESSED  DIRECTORY  "));
}

} // namespace
} // namespace orv::test
