#pragma once

#include "common/ListFile.h"
#include "printing/IconSheet.h"

#include <QDialog>
#include <array>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace orv {

class EmbossLabel3DX;
class PictureBox;
class PrintCommandHost;

// The print preview: one printer page reduced to fit the window, with the
// panels at the offsets printing will use, the printable area, rulers and
// the sheet's size in the caption. The offsets and the top panel's cutting
// lines are edited here and written at once; named layouts keep them.
class frmpreview : public QDialog {
    Q_OBJECT
  public:
    // What the page shows: 1 both panels, 2 the icon sheet, 3 the bottom
    // panel alone, 4 the top panel alone.
    enum Layout : int { BothPanels = 1, IconSheet = 2, BottomPanel = 3, TopPanel = 4 };

    frmpreview(PrintCommandHost &host, QWidget *parent = nullptr);
    ~frmpreview() override;

    // Loads a window for that layout and shows it modal through Forms; the
    // window is gone when this returns.
    static void showModalPreview(PrintCommandHost &host, int whPreview, const IconSheetSource &icons = {});

    int whPreview = 0;
    IconSheetSource iconSource;

    // Opening, after whPreview (and for the icon sheet iconSource) is set.
    void Form_Load();
    // Closing: the layouts, the close sound and the ruler unit are written.
    // Every way of closing runs it once.
    void Form_Unload();

    // The View menu's items are the one redraw entry.
    void mnuViewPrt_Click(int index);
    void mnuTop_Click(int index);
    void mnuMargins_Click();
    void mnuSavelayout_Click();
    void cboLayouts_Click(int index);
    void WLcmdD_Click();
    void WLcmdM_Click();
    void cmd_Click();
    void mnuLegend_Click();
    void mnuPSetup_Click();
    void mnuPrintAso_Click();
    void ShowRenderBanner(int mode);

    // The checked View item.
    int checkedView() const;

    PictureBox *picPreView = nullptr;
    std::array<PictureBox *, 2> picRuler{};
    QWidget *marginBar = nullptr; // picRuler(2)
    std::array<QSpinBox *, 8> updM{};
    std::array<QLabel *, 4> lblM{};
    std::array<QLabel *, 2> Label2{};
    QComboBox *cboLayouts = nullptr;
    QToolButton *WLcmdD = nullptr;
    QToolButton *WLcmdM = nullptr;
    QPushButton *cmd = nullptr;
    PictureBox *picScale = nullptr;
    EmbossLabel3DX *EmbossLabel3DX1 = nullptr;

    QAction *mnuPSetup = nullptr;
    QAction *mnuLegend = nullptr;
    QMenu *mnuView = nullptr;
    std::array<QAction *, 3> mnuViewPrt{};
    QMenu *mnuOptions = nullptr;
    QAction *mnuMargins = nullptr;
    QAction *mnuSavelayout = nullptr;
    QAction *mnuPrtGridlayout = nullptr;
    std::array<QAction *, 3> mnuTop{};
    QAction *mnuPrintAso = nullptr;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void buildControls();
    void buildMarginBar();
    void buildMenus();
    double FitPageToPreview();
    void drawView(int whPreviewValue);
    void DrawPrintableArea();
    void ShowPaperCaption();
    void drawRulers();
    void loadOffsets();
    void setOffset(int index, int value);
    void writeOffsetKey(int index);
    void updMChanged(int index);
    void redrawCheckedView();
    void picPreViewMouseDown(int button, int shift, double x, double y);
    void clientMouseMove(QPoint at, Qt::MouseButtons buttons);
    void closeLegend();
    void readLayouts();

    PrintCommandHost &host_;
    QWidget *client_ = nullptr;
    double f_ = 1;
    int checkedView_ = 0;
    QPointF origin_;
    bool unloaded_ = false;
    ListFileRead layoutsRead_; // what the layouts file gave, for writing it back
};

} // namespace orv
