/*
 * Runs the reserved Tools items and binds the Tools and Popup commands. A reserved item is found
 * by matching its caption against the default Tools captions from kFirstMovableToolsItem on. The
 * matching default place then picks the action to trigger from a fixed table. The Popup place and
 * the Reserved menu list place are handled separately. The designer and the group commands write
 * back through PopupWiring, which rebuilds the Tools menu and applies the popup choice.
 */
#include "shell/ui/ReservedMenuItems.h"

#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ui/Forms.h"
#include "shell/PopupSettings.h"
#include "shell/ui/PopupWiring.h"
#include "shell/ui/frmADRM.h"
#include "shell/ui/frmDragMenus.h"
#include "shell/ui/frmQuillon.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTimer>

namespace orv {
namespace {

// Delay before the popup menu appears, in milliseconds.
constexpr int kPopupDelayMs = 300;

// The item each reserved caption runs, by the caption's default place 4..50.
QAction *reservedTarget(frmQuillon &w, int index)
{
    // Entries follow the default places in order, starting at kFirstMovableToolsItem, and there
    // are 47 of them. With the first place being 4, as the comment above says, place 27 lands on
    // entry 23 (mnuIcon10), and place 34 lands on entry 30, the null one. Place 34 never reaches
    // this lookup, and neither does place 51, which lies past the table's end.
    QAction *const targets[] = {
        w.mnuOldProj,         w.mnuFile2,           w.mnuFile1,           w.mnuRefrFnts,        w.mnuundoF[0],
        w.mnuundoF[2],        w.mnuundoF[1],        w.mnuPictureSearch[0], w.mnuBottomPicture,  w.mnuTopPicture,
        w.mnuAddTexttopic[0], w.mnuGradiant,        w.mnuSelectFColor,    w.mnuSelectColor,     w.mnuPrinterSU,
        w.mnuPrinter[0],      w.mnuPrinter[1],      w.mnuFontSearch,      w.mnuTrans,           w.mnuOpaque,
        w.mnufntboldt,        w.mnuItalicc,         w.mnuSaveAs,          w.mnuIcon10,          w.mnuIcon5,
        w.mnuOpen,            w.mnuFile3,           w.mnuCutCopyPaste[0], w.mnuCutCopyPaste[1], w.mnuCutCopyPaste[2],
        nullptr /* Popup */,  w.mnuSave,            w.mnuLEFtssss,        w.mnuCusCurs,         w.mnuCMV,
        w.mnuFontviewer,      w.mnuCusPallet,       w.mnuAssembly[1],     w.mnuICB1[1],         w.mnuAssembly[0],
        w.mnuPictureSearch[1], w.mnuAddTexttopic[1], w.mnuPictureSearch[2], w.mnuTemplates[0], w.mnuTemplates[2],
        w.mnuTemplates[3],    w.mnuTemplates[4]};
    return targets[index - kFirstMovableToolsItem];
}

constexpr int kIconSearchItem = 27;
constexpr int kPopupItem = 34;
constexpr int kReservedMenuListItem = 51;

void popUpThePopupMenu(frmQuillon &w)
{
    // The timer is owned by the window, so it is dropped if the window goes first. The cursor
    // position is read when the timer fires, not at the click, and the menu is centred on it
    // horizontally.
    QTimer::singleShot(kPopupDelayMs, &w, [&w] {
        const QPoint at = QCursor::pos();
        w.mnuAllM->popup(QPoint(at.x() - w.mnuAllM->sizeHint().width() / 2, at.y()));
    });
}

void reservedItemClicked(frmQuillon &w)
{
    // Item 0 carries the caption "Reserved" only while the message is up; it is hidden afterwards.
    w.mnuViewOP0[0]->setText(QStringLiteral("Reserved"));
    const QStringList lines = {QStringLiteral("You may add any of the following menu's to this tool menu"),
                               QStringLiteral("so that you can create your own menu. You will not be"),
                               QStringLiteral("prompted again after choosing your menu."),
                               QStringLiteral("The last one on the list is the 'Reserved menu list' if you do"),
                               QStringLiteral("not check and add this one. Then remember to"),
                               QStringLiteral("come back to the Reserved menu list Hit the { Insert }  key.")};
    // A system-modal box, so the designer opens only after the user has dismissed it.
    platform::dialogs().msgBox(lines.join(QLatin1Char('\n')), vbOKOnly + vbInformation + vbSystemModal,
                               QStringLiteral("Reserved Menu"));
    w.mnuViewOP0[0]->setVisible(false);
    showPopupDesigner(w);
}

} // namespace

void showPopupDesigner(frmQuillon &w)
{
    // The designer is parented to the window and deleted when it closes. Each change it reports
    // rebuilds the Tools menu at once, not only when it closes.
    auto *designer = new frmDragMenus(&w);
    designer->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(designer, &frmDragMenus::customPopupChanged, &w, [&w] { rebuildToolsMenu(w); });
    Forms::instance().showModal(designer);
}

void RunReservedMenuItem(frmQuillon &w, const QString &caption)
{
    const auto &defaults = defaultToolsItems();
    // A linear search where the first match wins. If two default captions were the same, the lower
    // place would always run.
    for (int i = kFirstMovableToolsItem; i < kToolsItemCount; ++i) {
        if (defaults[size_t(i)].caption != caption)
            continue;
        if (i == kPopupItem) {
            popUpThePopupMenu(w);
        } else if (i == kReservedMenuListItem) {
            showPopupDesigner(w);
        } else {
            // Icon search enables Tools item 2 before triggering its target.
            if (i == kIconSearchItem)
                w.mnuViewOP0[2]->setEnabled(true);
            reservedTarget(w, i)->trigger();
        }
        return;
    }
    // Reached only when no default caption matched.
    platform::dialogs().msgBox(QStringLiteral("ERROR #2000 Loading Menu, Incorrect Registry Entry!"), vbOKOnly,
                               QStringLiteral("Orvanta"));
}

void bindPopupMenuCommands(frmQuillon &w)
{
    w.commands.bind(w.mnuViewOP0[0], [&w] { reservedItemClicked(w); });
    w.commands.bind(w.mnuViewOP0[1], [] {}); // the check mark is the whole command
    for (int i = kFirstMovableToolsItem; i < kToolsItemCount; ++i)
        w.commands.bind(w.mnuViewOP0[i], [&w, i] { RunReservedMenuItem(w, w.mnuViewOP0[i]->text()); });
    for (int k = 0; k < kPopupGroupCount; ++k)
        w.commands.bind(w.mnuAllM12[k], [&w, k] {
            // Each group item reads the choice from the menus, passes its index to
            // SelectPopupMenu, and writes the result back.
            PopupGroupChoice choice = popupChoiceOf(w);
            SelectPopupMenu(choice, k);
            applyPopupChoice(w, choice);
        });
    // Whatever choice the dialog returns is applied, starting from the one the menus show now.
    w.commands.bind(w.mnuAllM1[0], [&w] { applyPopupChoice(w, frmADRM::ask(popupChoiceOf(w))); });
}

} // namespace orv
