#include "shell/ui/PopupWiring.h"

#include "shell/ui/MainMenus.h"

#include <QAction>

namespace orv {

PopupGroupChoice popupChoiceOf(const MainMenus &m)
{
    PopupGroupChoice choice;
    for (int k = 0; k < kPopupGroupCount; ++k) {
        choice.offered[size_t(k)] = m.mnuAllM12[k]->isVisible();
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
    if (const auto addText = addTextItemVisibleAfter(choice.popup))
        m.mnuAddTexttopic[0]->setVisible(*addText);
}

ToolsMenu toolsMenuOf(const MainMenus &m)
{
    ToolsMenu tools;
    for (int i = 0; i < kToolsItemCount; ++i)
        tools[size_t(i)] = {m.mnuViewOP0[i]->isVisible(), m.mnuViewOP0[i]->text()};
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
    ToolsMenu tools = toolsMenuOf(m);
    BuildCustomPopup(tools);
    applyToolsMenu(m, tools);
}

} // namespace orv
