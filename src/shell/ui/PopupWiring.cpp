/*
 * Translates between menu items and plain value records, in both directions. The Popup menu's
 * groups map to a PopupGroupChoice, and the Tools items map to a ToolsMenu. This lets choices be
 * worked out away from the menus and then written back.
 */
#include "shell/ui/PopupWiring.h"

#include "shell/ui/MainMenus.h"

#include <QAction>

namespace orv {

PopupGroupChoice popupChoiceOf(const MainMenus &m)
{
    PopupGroupChoice choice;
    for (int k = 0; k < kPopupGroupCount; ++k) {
        choice.offered[size_t(k)] = m.mnuAllM12[k]->isVisible();
        // popup starts at 0 and takes the first checked k after 0; if nothing is checked, it stays
        // 0.
        if (m.mnuAllM12[k]->isChecked() && choice.popup == 0)
            choice.popup = k;
    }
    return choice;
}

void applyPopupChoice(MainMenus &m, const PopupGroupChoice &choice)
{
    for (int k = 0; k < kPopupGroupCount; ++k) {
        m.mnuAllM12[k]->setVisible(choice.offered[size_t(k)]);
        m.mnuAllM12[k]->setChecked(k == choice.popup);
    }
    // The "add text" item changes only when addTextItemVisibleAfter gives a value for the chosen
    // group.
    if (const auto addText = addTextItemVisibleAfter(choice.popup))
        m.mnuAddTexttopic[0]->setVisible(*addText);
}

ToolsMenu toolsMenuOf(const std::array<QAction *, kToolsItemCount> &items)
{
    ToolsMenu tools;
    for (size_t i = 0; i < items.size(); ++i)
        tools[i] = {items[i]->isVisible(), items[i]->text()};
    return tools;
}

void applyToolsMenu(MainMenus &m, const ToolsMenu &tools)
{
    for (int i = 0; i < kToolsItemCount; ++i) {
        m.mnuViewOP0[i]->setText(tools[size_t(i)].caption);
        m.mnuViewOP0[i]->setVisible(tools[size_t(i)].visible);
    }
}

void rebuildToolsMenu(MainMenus &m)
{
    ToolsMenu tools = toolsMenuOf(m.mnuViewOP0);
    // The captions and visibility are read from the items, passed to BuildCustomPopup, then
    // written back to the same actions in order.
    BuildCustomPopup(tools);
    applyToolsMenu(m, tools);
}

} // namespace orv
