#pragma once

#include "shell/PopupSettings.h"

#include <QList>

// Qt menus cannot start a second column, so the two-column Tools menu is
// worked out here and drawn by a menu of our own.

namespace orv {

// Where the second column starts, counted among the shown items; empty for
// one column and for a menu too short to split. The first column takes the
// first half of the items, rounded up.
std::optional<int> toolsMenuBreak(int shownCount, bool singleColumn);

// One shown item and where it stands.
struct ToolsMenuCell {
    int item = 0; // index in the Tools menu
    int column = 0;
    int row = 0;
    bool operator==(const ToolsMenuCell &) const = default;
};

// The shown items of the menu in menu order, each with its column and row.
QList<ToolsMenuCell> layoutToolsMenu(const ToolsMenu &menu, bool singleColumn);

} // namespace orv
