#pragma once

#include <QWidget>

#include <array>
#include <random>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;

namespace orv {

struct DesignControls;
class PictureBox;
class VbLabel;

// "Filter effects": a preview copy of the bottom, top or end-label picture on
// which the chosen filter runs as often as wanted; "Apply" writes the preview
// back into the design with an undo step. Modeless and owned by the main
// window; only "Cancel" closes it.
class frmPaintFilters : public QWidget {
    Q_OBJECT

  public:
    // Shows the window, loading it first when it is not loaded.
    static frmPaintFilters *showFilterWindow(DesignControls &design, QWidget *owner);

    frmPaintFilters(DesignControls &design, QWidget *owner);

    void WLoptTBE_Click(int index);
    void WLoptPEF_GotFocus(int index);
    void VScroll1_Change(int value);
    void sldDat_Scroll(int index);
    void sldDat_Change(int index);
    void WLcmdPEF_Click(int index);

    // The filter entry chosen, -1 while none is.
    int chosenFilter() const { return chosenFilter_; }
    // The list panel's Top within its viewport, in pixels.
    int listTop() const;

    PictureBox *picPEF = nullptr;
    PictureBox *pgB = nullptr;
    std::array<QRadioButton *, 3> WLoptTBE{};
    std::array<QRadioButton *, 24> WLoptPEF{};
    std::array<QWidget *, 3> pcD{}; // (1) viewport, (2) list panel
    QScrollBar *VScroll1 = nullptr;
    VbLabel *lblFC = nullptr;
    std::array<QSlider *, 4> sldDat{};
    std::array<VbLabel *, 7> lblDat{};
    QCheckBox *WLRBP = nullptr;
    std::array<QPushButton *, 4> WLcmdPEF{};

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void createControls();
    void createFilterList();
    void createSliders();
    void Form_Load();
    int chosenTarget() const;
    void ApplyChosenFilter();
    void ReloadFilterPreview();
    void ShowFilterSliders(bool colourGroup, bool brightnessGroup);
    void ShowFilterHelp();
    void showSwatch();
    void drawProgress(int filled, int scale);

    DesignControls &design_;
    int chosenFilter_ = -1;
    bool leaving_ = false;
    std::mt19937 diffuseRandom_;
};

} // namespace orv
