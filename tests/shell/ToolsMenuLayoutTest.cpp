/*
 * Checks where the tools menu breaks into two columns and which cell each shown item gets.
 */
#include "shell/ToolsMenuLayout.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ToolsMenuLayout, FirstColumnTakesTheLargerHalf)
{
    const struct {
        int shown;
        bool single;
        std::optional<int> split;
    } cases[] = {
        {0, false, std::nullopt}, {1, false, std::nullopt}, {2, false, 1}, {3, false, 2}, {7, false, 4}, {8, false, 4},
        {52, false, 26},          {8, true, std::nullopt}};
    // For example, 7 shown items break after 4, giving the first column the larger half; 0 or 1
    // items, or a single column, give no break.
    for (const auto &c : cases)
        EXPECT_EQ(toolsMenuBreak(c.shown, c.single), c.split) << c.shown << (c.single ? " single" : " split");
}

TEST(ToolsMenuLayout, CellsFollowTheShownItemsOnly)
{
    ToolsMenu menu;
    for (int item : {1, 2, 5, 9, 30, 40, 51})
        menu[size_t(item)].visible = true;

    // Seven shown items break after four: items 1, 2, 5 and 9 fill rows 0 to 3 of column 0, and
    // 30, 40 and 51 start again at row 0 of column 1, with hidden items taking no row.
    const QList<ToolsMenuCell> split{{1, 0, 0}, {2, 0, 1}, {5, 0, 2}, {9, 0, 3}, {30, 1, 0}, {40, 1, 1}, {51, 1, 2}};
    EXPECT_EQ(layoutToolsMenu(menu, false), split);

    const QList<ToolsMenuCell> single{{1, 0, 0}, {2, 0, 1}, {5, 0, 2}, {9, 0, 3}, {30, 0, 4}, {40, 0, 5}, {51, 0, 6}};
    EXPECT_EQ(layoutToolsMenu(menu, true), single);
}

} // namespace
} // namespace orv
