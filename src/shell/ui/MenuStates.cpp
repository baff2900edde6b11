/*
 * Sets which Edit and Tools items can be chosen each time those menus open. The rules draw on the
 * clipboard, the selection outlines and File > Save. In the Tools menu, the items from
 * kFirstMovableToolsItem on are matched by caption. An item captioned "Save", "Cut", "Copy" or
 * "Paste" follows that command's rule, and every other caption is enabled.
 */
#include "shell/ui/MenuStates.h"

#include "platform/ui/VbShape.h"

#include "platform/Clipboard.h"
#include "shell/PopupSettings.h"
#include "projects/ui/ProjectCommands.h"
#include "shell/ui/DesignerTools.h"
#include "shell/ui/frmQuillon.h"

#include <QAction>

namespace orv {
namespace {

// An outline in use stands inside its picture; one parked off the window,
// or at the very left edge, is no selection.
bool selectionPlaced(const frmQuillon &w) { return w.shpScale[6]->x() > 0 || w.shpScale[4]->x() > 0; }

} // namespace

void mnuEdit_Click(frmQuillon &w)
{
    w.projects->saving.UpdateSaveMenu();
    w.mnuCutCopyPaste[2]->setEnabled(clipboardHoldsPicture());
    const bool selection = selectionPlaced(w);
    w.mnuCutCopyPaste[0]->setEnabled(selection);
    w.mnuCutCopyPaste[1]->setEnabled(selection);
}

void mnuViewOP_Click(frmQuillon &w)
{
    w.mnuViewOP0[2]->setEnabled(w.designer->sidePanel.iconDropperShown());
    const bool selection = selectionPlaced(w);
    const bool paste = clipboardHoldsPicture();
    // UpdateSaveMenu runs only when a visible "Save" caption is among the movable items, because
    // that item copies mnuSave's enabled state below.
    const bool holdsSave =
        std::any_of(w.mnuViewOP0.begin() + kFirstMovableToolsItem, w.mnuViewOP0.end(),
                    [](const QAction *item) { return item->isVisible() && item->text() == QLatin1String("Save"); });
    if (holdsSave)
        w.projects->saving.UpdateSaveMenu();
    for (int i = kFirstMovableToolsItem; i < kToolsItemCount; ++i) {
        QAction *item = w.mnuViewOP0[i];
        const QString caption = item->text();
        if (caption == QLatin1String("Save"))
            item->setEnabled(w.mnuSave->isEnabled());
        else if (caption == QLatin1String("Cut") || caption == QLatin1String("Copy"))
            item->setEnabled(selection);
        else if (caption == QLatin1String("Paste"))
            item->setEnabled(paste);
        else
            item->setEnabled(true);
    }
}

} // namespace orv
