#pragma once

#include <QTimer>
#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace orv {

class PictureBox;

// Page "Progress bar" of the options window: the style of the home-made
// progress bars on three scroll bars, with a sample of the saved style, one
// of the chosen style and one that moves at the pace of HScroll1.
class OptionsProgressPage : public QWidget {
    Q_OBJECT

  public:
    explicit OptionsProgressPage(QWidget *parent = nullptr);

    void load();
    // Saves the style on the scroll bars and makes it the program's.
    void apply();
    void cmdLUO_Click();   // "Reset defualt settings"
    void TimerLUO_Timer(); // one step of the moving sample
    int step() const { return step_; }

    QGroupBox *Frame1 = nullptr;
    QScrollBar *VScroll1 = nullptr; // draw mode 1..16
    QScrollBar *VScroll2 = nullptr; // back colour 0..15
    QScrollBar *VScroll3 = nullptr; // fore colour 0..15
    QScrollBar *HScroll1 = nullptr; // milliseconds a step of the moving sample, 0 stops it
    QLabel *lblb = nullptr;
    QLabel *lblf = nullptr;
    QLabel *Label1 = nullptr;
    std::array<QLabel *, 3> Label2{};
    std::array<QLabel *, 3> lblCsCb{};
    std::array<PictureBox *, 3> Picture3{}; // (0) chosen, (1) moving, (2) saved
    QPushButton *cmdLUO = nullptr;
    QTimer TimerLUO;

  private:
    void createControls();
    void scrollChanged();
    void HScroll1_Change(int value);
    void showSavedStyle(int back, int fore, int mode);

    int step_ = 1;
};

} // namespace orv
