#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QMimeData;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orv {

class PictureBox;
class VbShape;

// The button dropper: the ready-made button and background pictures of the
// Buttons folder by category, shown at their own size or a chosen one, copied
// to the clipboard or dragged onto the designer's pictures and end labels,
// where they are placed under the pointer or tiled.
class frmButViewer : public QWidget {
    Q_OBJECT

  public:
    // dropFrame is the designer's red frame around a drop target, hidden
    // again when the picture comes back here.
    frmButViewer(VbShape *dropFrame, QWidget *owner);
    ~frmButViewer() override;

    // Loads and shows the dropper owned by owner, or brings the loaded one forward.
    static frmButViewer *showButtonDropper(VbShape *dropFrame, QWidget *owner);

    void cmbCatgory_Click();
    void File1_Click();
    void WLFixorSize_Click(int index);
    void cmbPredefined_Click();
    void ApplyPredefinedSize(int index);
    void CenterButtonPicture();
    void cmdCopy_Click();
    void mnuCopy_Click(int index);

    // The drag the picture starts: the data and the grab point it carries.
    QMimeData *buttonDragData() const;

    QComboBox *cmbCatgory = nullptr;
    QListWidget *File1 = nullptr;
    QPushButton *cmdCopy = nullptr;
    QPushButton *cmdWTH = nullptr;
    std::array<QRadioButton *, 2> WLOptDT{};     // (0) place, (1) tile
    std::array<QRadioButton *, 2> WLFixorSize{}; // (0) own size, (1) chosen size
    QComboBox *cmbPredefined = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QLabel *imgButtons = nullptr;
    QString imgButtonsTag = QStringLiteral("0,0"); // the grab point "x,y" in the picture's pixels
    PictureBox *picBlitter = nullptr;              // the picture at its shown size
    QMenu *mnuFile = nullptr;
    std::array<QAction *, 6> mnuCopy{};

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void createControls();
    void createSizeControls();
    void createMenu();
    void Form_Load();
    void restoreOptions();
    void showPicture(const QImage &picture);
    void setShownSize(QSize size);
    void startButtonDrag(QPoint grab);
    void hideDropFrame();
    void showPopup(QPoint global);

    QPointer<VbShape> dropFrame_;
    QString folder_;
    QImage picture_;
    QSize shownSize_;
    bool stretch_ = false;
};

} // namespace orv
