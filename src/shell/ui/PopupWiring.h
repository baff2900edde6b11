#pragma once

#include "shell/PopupSettings.h"

class QAction;

namespace orv {

struct MainMenus;

// The popup choice and the Tools list as the menus show them, and back.
PopupGroupChoice popupChoiceOf(const MainMenus &menus);
void applyPopupChoice(MainMenus &menus, const PopupGroupChoice &choice);
ToolsMenu toolsMenuOf(const std::array<QAction *, kToolsItemCount> &items);
void applyToolsMenu(MainMenus &menus, const ToolsMenu &tools);

// The Tools items shown or hidden and captioned from the stored list.
void rebuildToolsMenu(MainMenus &menus);

} // namespace orv
