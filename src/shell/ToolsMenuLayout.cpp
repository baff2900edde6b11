/*
 * Lays out the shown Tools items in one column or two, moving every cell from the break on into
 * column 1.
 */
#include "shell/ToolsMenuLayout.h"

namespace orv {

std::optional<int> toolsMenuBreak(int shownCount, bool singleColumn)
{
    if (singleColumn || shownCount < 2)
        return std::nullopt;
    // Five shown items break at 3: three in the first column, two in the second.
    return (shownCount + 1) / 2;
}

QList<ToolsMenuCell> layoutToolsMenu(const ToolsMenu &menu, bool singleColumn)
{
    QList<ToolsMenuCell> cells;
    for (int i = 0; i < kToolsItemCount; ++i) {
        if (menu[size_t(i)].visible)
            cells.append({i, 0, int(cells.size())});
    }
    if (const auto split = toolsMenuBreak(int(cells.size()), singleColumn)) {
        for (int position = *split; position < cells.size(); ++position) {
            cells[position].column = 1;
            cells[position].row = position - *split;
        }
    }
    return cells;
}

} // namespace orv
