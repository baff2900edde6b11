#pragma once

#include <QListWidget>

namespace orv {

// A folder list as the old folder list box showed one: the open folder's
// path from its root down, one line a folder, then its sub-folders in name
// order (letter case aside), those listableSubFolders offers. A double click
// or Enter on a line opens that folder; the list then tells its change.
class FolderListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit FolderListBox(QWidget *parent = nullptr);

    // The open folder, ending in "/".
    QString path() const { return path_; }
    // Opens a folder; a folder that cannot be read leaves the list as it was
    // and returns false.
    bool setPath(const QString &folder);

  signals:
    void pathChanged(const QString &path);

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void openItem(QListWidgetItem *item);

    QString path_;
};

} // namespace orv
