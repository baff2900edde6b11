#pragma once

#include <QDialog>

class QLabel;

namespace orv {

// Shows one project picture file in a small window fitted to the picture.
// Started for "/a" from the file manager; a file dropped on it replaces the
// picture shown.
class frmAsofileform : public QDialog {
    Q_OBJECT
  public:
    // path: the picture of the "/a" switch; empty shows no picture.
    explicit frmAsofileform(const QString &path = {}, QWidget *parent = nullptr);

    // Shows the picture file and fits the window to it.
    void mvCTRLsdrop(const QString &mstrFile);

    QLabel *imgASO = nullptr;

  protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

  private:
    void showPictureFile(const QString &path);
    void fitToPicture();
};

} // namespace orv
