/*
 * Builds the right-click popup over the pictures by borrowing one bar menu. The checked group
 * among mnuAllM12 chooses the menu. That menu's separator, Undo item and options submenu are shown
 * before exec, and the single-shot tmrRSM hides them again after the popup. The Tools group has no
 * extras; it is refreshed through its view instead. The constructor gives each Undo item the
 * shared picture and routes it to the Edit menu's first undo item. It also binds every options
 * submenu, so a choice there updates the Popup menu.
 */
#include "shell/ui/PicturePopup.h"

#include "designer/PaintTools.h"

#include "shell/PopupSettings.h"
#include "shell/ui/MenuBitmaps.h"
#include "shell/ui/MenuStates.h"
#include "shell/ui/PopupWiring.h"
#include "shell/ui/ToolsMenuView.h"
#include "shell/ui/frmADRM.h"
#include "shell/ui/frmQuillon.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace orv {
namespace {

// This is the Tools row in groupMenus. The constructor and clean-up loops stop before it because
// that row has no extras to bind or hide.
constexpr int kToolsGroup = 7;

struct GroupMenus {
    QMenu *menu;
    QAction *separator;
    QAction *undo;
    QMenu *options;
};

GroupMenus groupMenus(frmQuillon &w, int group)
{
    // Rows follow the Popup menu's group order, File to Tools. File and Edit have no Undo item, so
    // undo can be null.
    const GroupMenus groups[] = {
        {w.mnuFile, w.mnubblk4F, nullptr, w.mnuopt1F},
        {w.mnuEdit, w.mnubblk2P, nullptr, w.mnuPuO1},
        {w.mnuPictureS, w.mnubblk3P, w.mnuundo1, w.mnuopt1},
        {w.mnuCustomColor, w.mnubblk2C, w.mnuundoC1, w.mnuPu1},
        {w.mnuPrinting, w.mnubblkPr1, w.mnuundoPr1, w.mnuOptPr1},
        {w.mnuFonts, w.mnubblkfnt1, w.mnuUnfntM, w.mnuOFnts},
        {w.mnuIcon, w.mnubblkicn1, w.mnuUnIcnM, w.mnuOptIS1},
        {w.toolsView, nullptr, nullptr, nullptr},
    };
    return groups[group];
}

} // namespace

PicturePopup::PicturePopup(frmQuillon &window) : QObject(&window), w_(window)
{
    tmrRSM.setInterval(kCleanupMs);
    tmrRSM.setSingleShot(true);
    connect(&tmrRSM, &QTimer::timeout, this, &PicturePopup::tmrRSM_Timer);
    for (int k = 0; k < kToolsGroup; ++k) {
        const GroupMenus group = groupMenus(w_, k);
        if (group.undo) {
            group.undo->setIcon(menuBitmap(kUndoMenuBitmap));
            w_.commands.bind(group.undo, [this] { w_.mnuundoF[0]->trigger(); });
        }
        bindOptions(group.options);
    }
}

void PicturePopup::bindOptions(QMenu *options)
{
    const QList<QAction *> items = options->actions();
    // Item 0 opens frmADRM on the current choice and applies its answer; each later item k+1 picks
    // group k.
    w_.commands.bind(items[0], [this] { applyPopupChoice(w_, frmADRM::ask(popupChoiceOf(w_))); });
    for (int k = 0; k < kPopupGroupCount; ++k)
        w_.commands.bind(items[k + 1], [this, k] {
            PopupGroupChoice choice = popupChoiceOf(w_);
            SelectPopupMenu(choice, k);
            applyPopupChoice(w_, choice);
        });
}

QMenu *PicturePopup::PreparePopup()
{
    if (w_.mnuViewOP0[1]->isChecked())
        return nullptr;
    for (int k = 0; k < kPopupGroupCount; ++k) {
        if (!w_.mnuAllM12[k]->isChecked())
            continue;
        const GroupMenus group = groupMenus(w_, k);
        if (k == kToolsGroup) {
            mnuViewOP_Click(w_);
            w_.toolsView->rebuild();
            return group.menu;
        }
        group.separator->setVisible(true);
        if (group.undo)
            group.undo->setVisible(true);
        fillOptions(k);
        group.options->menuAction()->setVisible(true);
        return group.menu;
    }
    return nullptr;
}

void PicturePopup::ShowPicturePopup()
{
    QMenu *menu = PreparePopup();
    if (!menu)
        return;
    paintToolState().PopupPending = -1;
    const QPoint at = QCursor::pos();
    // The menu is centred horizontally on the cursor. exec blocks until the popup closes, so the
    // clean-up timer starts only afterwards.
    menu->exec(QPoint(at.x() - menu->sizeHint().width() / 2, at.y()));
    tmrRSM.start();
}

void PicturePopup::tmrRSM_Timer()
{
    tmrRSM.stop();
    for (int k = 0; k < kToolsGroup; ++k) {
        const GroupMenus group = groupMenus(w_, k);
        group.separator->setVisible(false);
        if (group.undo)
            group.undo->setVisible(false);
        group.options->menuAction()->setVisible(false);
    }
}

// The list of groups under "Add/Rm/Chg Pu", mirroring the Popup menu.
void PicturePopup::fillOptions(int group)
{
    // Item 0 is the dialog entry, so group k's entry sits at k+1 and takes its check and
    // visibility from the Popup menu's item k.
    const QList<QAction *> items = groupMenus(w_, group).options->actions();
    const QStringList &captions = popupGroups()[size_t(group)].groupList;
    for (int k = 0; k < kPopupGroupCount; ++k) {
        QAction *item = items[k + 1];
        item->setText(captions.value(k));
        item->setChecked(w_.mnuAllM12[k]->isChecked());
        item->setVisible(w_.mnuAllM12[k]->isVisible());
    }
}

} // namespace orv
