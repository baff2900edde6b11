/*
 * Lists the icon list files in the program's Iconlsts folder and lets the user delete one of them
 * or all of them from a right-click popup menu. The constructor builds the two-entry menu, turns a
 * click on an item into the fileChosen signal, and fills the list once. refresh reads the folder
 * again and keeps the current selection by name. Each deletion ends with refresh and enableDeletes
 * so that the list and the menu match the folder.
 */
#include "icons/ui/IconListFolderView.h"

#include "common/CursorHandOver.h"
#include "icons/IconListFile.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>

namespace orv {

IconListFolderView::IconListFolderView(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("File1"));
    mnuFileD = new QMenu(this);
    mnuFileD->setObjectName(QStringLiteral("mnuFileD"));
    const char *const captions[2] = {"Delete File", "Delete All Files"};
    for (int i = 0; i < 2; ++i) {
        mnuFDel[i] = mnuFileD->addAction(QString::fromLatin1(captions[i]));
        // i is captured by value, so entry 0 deletes the selected file and entry 1 deletes every
        // file.
        connect(mnuFDel[i], &QAction::triggered, this, [this, i] { mnuFDel_Click(i); });
    }
    // The entries' enabled state is computed again each time the menu opens, from the current
    // count.
    connect(mnuFileD, &QMenu::aboutToShow, this, &IconListFolderView::enableDeletes);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { emit fileChosen(item->text()); });
    refresh();
}

QString IconListFolderView::folder() const
{
    return platform::programFolder().path(QStringLiteral("Iconlsts"));
}

void IconListFolderView::refresh()
{
    // The chosen name is kept across clear. If that file is gone after the reread, no item is
    // selected.
    const QString chosen = currentItem() ? currentItem()->text() : QString();
    clear();
    const QString pattern = QStringLiteral("*.") + QLatin1String(kIconListSuffix);
    // Only files matching the list suffix are listed, sorted by name without regard to case.
    addItems(QDir(folder()).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    const QList<QListWidgetItem *> again = findItems(chosen, Qt::MatchExactly);
    if (!again.isEmpty())
        setCurrentItem(again.first());
}

void IconListFolderView::enableDeletes()
{
    for (QAction *entry : mnuFDel)
        entry->setEnabled(count() > 0);
}

void IconListFolderView::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    // The base class handles the release first, so the selection updates before the menu opens.
    // Only the right button opens the menu.
    if (event->button() != Qt::RightButton)
        return;
    const QSize size = mnuFileD->sizeHint();
    // The menu is centred on the cursor by subtracting half its size hint.
    mnuFileD->popup(event->globalPosition().toPoint() - QPoint(size.width() / 2, size.height() / 2));
}

// Removes a listed file for good (not to the trash); a file that cannot go is
// passed over.
void IconListFolderView::deleteListed(int row)
{
    QFile::remove(QDir(folder()).filePath(item(row)->text()));
}

void IconListFolderView::mnuFDel_Click(int index)
{
    if (index == 0) {
        if (currentRow() < 0)
            return;
        deleteListed(currentRow());
    } else {
        // The method returns on any answer other than Yes, or when the list is already empty. The
        // second button, No, is the default.
        if (platform::dialogs().msgBox(QStringLiteral("Delete all icon list files \r\n from your Iconlsts folder?"),
                                       vbYesNo + vbExclamation + vbDefaultButton2,
                                       QStringLiteral("Confirm delete all icon list files")) != vbYes ||
            count() == 0)
            return;
        SetBusyCursor();
        for (int row = count() - 1; row >= 0; --row)
            deleteListed(row);
        RestoreCursor();
    }
    // The list is reread after either kind of delete, so files that could not be removed stay
    // listed.
    refresh();
    enableDeletes();
}

} // namespace orv
