/*
 * Fills a list widget with the open folder's ancestors followed by its sub-folders, each item
 * holding its target path under Qt::UserRole. Double clicks and Enter both go through openItem,
 * which reopens the list through setPath and so emits pathChanged.
 */
#include "icons/ui/FolderListBox.h"

#include "icons/FolderWalker.h"
#include "icons/SubFolderList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

namespace orv {
namespace {

constexpr int kFolderPathRole = Qt::UserRole;

} // namespace

FolderListBox::FolderListBox(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderListBox::openItem);
}

bool FolderListBox::setPath(const QString &folder)
{
    const QString open = withTrailingSlash(folder);
    // Sub-folders are read before anything changes, so an unreadable folder leaves path_ and the
    // items as they were.
    const std::optional<QStringList> subFolders = listableSubFolders(open);
    if (!subFolders)
        return false;
    path_ = open;
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QStringList parts = open.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString walked = QStringLiteral("/");
    auto add = [this](const QIcon &icon, const QString &text, const QString &target, int depth) {
        auto *item = new QListWidgetItem(icon, QString(depth * 2, QLatin1Char(' ')) + text, this);
        item->setData(kFolderPathRole, target);
        return item;
    };
    add(openIcon, QStringLiteral("/"), walked, 0);
    for (int i = 0; i < parts.size(); ++i) {
        walked += parts[i] + QLatin1Char('/');
        // Each ancestor is indented two spaces per level, so "/home/a/" gives "/", "  home" and "
        // a".
        add(openIcon, parts[i], walked, i + 1);
    }
    // The open folder itself, the last ancestor line, is made current; its sub-folders are then
    // added one level deeper.
    setCurrentRow(count() - 1);
    for (const QString &name : *subFolders)
        add(closedIcon, name, open + name + QLatin1Char('/'), int(parts.size()) + 1);
    emit pathChanged(path_);
    return true;
}

void FolderListBox::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        openItem(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FolderListBox::openItem(QListWidgetItem *item)
{
    const QString target = item->data(kFolderPathRole).toString();
    // Opening the folder already shown is skipped, so it is not read again.
    if (target != path_)
        setPath(target);
}

} // namespace orv
