#pragma once

#include "common/ListFile.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;

namespace orv {

struct DesignControls;
class GradientWindowState;
class PictureBox;
class VbLabel;

// "Gradient": paints the end-label strips with a gradient or a plain colour
// under a sample of the title, sets both into the design with the title's
// colour and look, and keeps named favourites. Modal; the window's rules live
// in GradientWindowState, the widgets only show them.
class frmGradfrm : public QWidget {
    Q_OBJECT

  public:
    // The menu command: the end-label picture goes onto the undo store, then
    // the window is shown modal.
    static void showGradientWindow(DesignControls &design, QWidget *owner);

    frmGradfrm(DesignControls &design, QWidget *owner);
    ~frmGradfrm() override;

    GradientWindowState &state() { return *state_; }

    void Command3_Click(); // "  Set it  "
    void Command5_Click(); // "Restore"
    void Command2_Click(); // "  Add to       List"
    void Combo1_Click();
    void updScrollList_Change();

    std::array<PictureBox *, 6> pic{};    // (4) and (5), the sample strips
    std::array<VbLabel *, 2> lbltxxt{};   // the sample titles
    std::array<QRadioButton *, 4> opt1{}; // modes; (3) hidden: none
    std::array<QRadioButton *, 8> optCG{};
    QRadioButton *optCGd = nullptr;
    QGroupBox *fraPatterns = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QScrollBar *HScroll2 = nullptr;
    QScrollBar *HScroll3 = nullptr;
    QScrollBar *HScroll4 = nullptr;
    std::array<VbLabel *, 4> lblNut{};
    std::array<QRadioButton *, 2> opt1FI{};
    std::array<QCheckBox *, 2> chk1BI{};
    std::array<QRadioButton *, 2> optStylesH{};
    std::array<QRadioButton *, 2> optStylesV{};
    std::array<QLabel *, 4> imgStyles{};
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command5 = nullptr;
    QComboBox *Combo1 = nullptr;
    QSpinBox *updScrollList = nullptr;
    VbLabel *lblGrd = nullptr;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void createControls();
    void createPatternOptions();
    void createSampleControls();
    void createFavouriteControls();
    void Form_Load();
    void showState();
    void showSampleLook();
    void PlaceSampleText();
    void ApplyGradientFavourite(const QString &record);
    void styleChanged();
    std::array<QScrollBar *, 3> colourBars() const { return {HScroll1, HScroll2, HScroll3}; }

    DesignControls &design_;
    std::unique_ptr<GradientWindowState> state_;
    bool showing_ = false;
    ListFileRead favouritesRead_; // what the favourites file gave, for writing it back
};

} // namespace orv
