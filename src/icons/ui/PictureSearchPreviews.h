#pragma once

#include "icons/PicturePreview.h"

#include <QImage>
#include <QObject>
#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace orv {

class frmDvPicQLN;
class PictureBox;
class VbShape;

// The picture search's previews: a chosen result shown as the bottom, the
// top or both pictures, copied, saved as a bitmap, and stretched into the
// designer's panels by the load buttons after the save question.
class PictureSearchPreviews : public QObject {
    Q_OBJECT
  public:
    explicit PictureSearchPreviews(frmDvPicQLN &window);

    PreviewMode mode() const { return mode_; }
    void chooseMode(PreviewMode mode);
    // The pictures the previews hold; null while empty.
    const QImage &bottomPicture() const { return bottom_; }
    const QImage &topPicture() const { return top_; }
    // The load, copy and mode buttons.
    void setButtonsEnabled(bool enabled);

    // The result chosen in the list of type (0..5) into the previews.
    void List1_Click(int type);
    void DrawPreviewProgress(int step);
    void cmdCopy_Click(int index);
    void mnuBottom_Click();
    void Command8_Click();
    void Command9_Click();
    void Command3_Click();
    void LoadSearchPictureBottom();
    void LoadSearchPictureTop();

    QLabel *Image1 = nullptr; // bottom preview
    QLabel *Image2 = nullptr; // top preview
    VbShape *Shape1 = nullptr;
    std::array<QLabel *, 2> Picture1{}; // the previews' paths
    PictureBox *Picture2 = nullptr;     // the preview's progress
    QPushButton *Command3 = nullptr, *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr;
    QPushButton *Command8 = nullptr, *Command9 = nullptr;
    std::array<QPushButton *, 2> cmdCopy{};
    QMenu *mnuBmpFile = nullptr;
    QAction *mnuBottom = nullptr;
    int PreviewSaveTop = 0;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void build();
    bool ShowPicturePreview(bool top, const QString &path);
    // Asks before a load replaces a changed design; false when nothing is to be loaded.
    enum class LoadGoAhead { Load, Saved, Stop };
    LoadGoAhead askToSave();
    void finishLoad();
    static void stretchIntoPanel(PictureBox &panel, const QImage &picture);

    frmDvPicQLN &w_;
    PreviewMode mode_ = PreviewMode::Both;
    QImage bottom_;
    QImage top_;
};

} // namespace orv
