#pragma once

#include "icons/IconStripLayout.h"

#include <QImage>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QMimeData;
class QPushButton;
class QScrollBar;

namespace orv {

struct DesignControls;
class PictureBox;
class VbLabel;

// The icon bar: the icons of the Duvuzivudi folder as a strip of 32-pixel
// cells. A left press on a cell drags the icon to the designer's pictures,
// which stamp it; an entry of the designer's icon list dropped on the bar's
// drop target is copied into the folder; the popup deletes icons.
class frmicnViewer : public QWidget {
    Q_OBJECT

  public:
    frmicnViewer(DesignControls &designer, QWidget *owner);
    ~frmicnViewer() override;

    // Loads and shows the bar owned by owner, unless it is loaded already.
    static void showIconBar(DesignControls &designer, QWidget *owner);

    void ShowAll();
    void WLCommand1_Click();
    void mnuDICOFL_Click(int index);
    // Loads the named icon of the folder as the one to drag; false when it
    // is no icon the program can read (with the message when showErrors).
    bool LoadIconFile(const QString &fileName, bool showErrors);

    const QStringList &iconNames() const { return names_; }
    const IconStripLayout &stripLayout() const { return layout_; }

    PictureBox *Pic_AllIcons = nullptr;
    QScrollBar *Scrl_AllIcons = nullptr;
    QWidget *Pic_VerticalLine = nullptr;
    VbLabel *Label1 = nullptr;
    QPushButton *WLCommand1 = nullptr;
    VbLabel *Label2 = nullptr;
    QLabel *Image2 = nullptr;
    std::array<QLabel *, 2> imgDrop{}; // (0) refused or failed, (1) copied
    QTimer tmrDrop;
    QMenu *mnuDICO = nullptr;
    std::array<QAction *, 2> mnuDICOFL{};

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void createControls();
    void Form_Resize();
    void ShowAllIcons();
    void PaintIconStrip();
    void showIconCount();
    void setStripPointer();
    void Pic_AllIcons_MouseDown(int button, double x, double y);
    void dropOnImage2(const QMimeData &data);
    void showDropMark(int mark);
    void refuseDrop();
    void setHint(const QString &hint);

    DesignControls &c_;
    QString folder_;
    QStringList names_;
    QImage iconsBitmap_;  // icon i at x = 32 * i
    QImage selectedIcon_; // the icon last loaded, as the drag carries it
    IconStripLayout layout_;
    bool allShown_ = false;
    int menuIndex_ = -1; // the icon the popup acts on
};

} // namespace orv
