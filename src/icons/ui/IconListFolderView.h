#pragma once

#include <QListWidget>
#include <array>

class QAction;
class QMenu;

namespace orv {

// The viewer's file list of the icon list files in the Iconlsts folder, with
// its popup menu "Delete File" / "Delete All Files". A click on a file asks
// the viewer to open it.
class IconListFolderView : public QListWidget {
    Q_OBJECT
  public:
    explicit IconListFolderView(QWidget *parent = nullptr);

    // The folder's list files, read again.
    void refresh();
    QString folder() const;

    void mnuFDel_Click(int index);

    QMenu *mnuFileD = nullptr;
    std::array<QAction *, 2> mnuFDel{};

  signals:
    void fileChosen(const QString &name);

  protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    void enableDeletes();
    void deleteListed(int row);
};

} // namespace orv
