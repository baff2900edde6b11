#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace orv {

class PictureBox;

// Page "Font smoother" of the options window. The program never changes the
// desktop's font smoothing, so the page always reports that it cannot.
class OptionsFontSmootherPage : public QWidget {
    Q_OBJECT

  public:
    explicit OptionsFontSmootherPage(QWidget *parent = nullptr);

    // Each time the page is shown.
    void ShowFontSmoothingState();
    void FontSmoothingMessage(int n);
    void DrawSmoothingSample(bool smoothing);

    QGroupBox *Frame1 = nullptr;
    std::array<QLabel *, 3> lblDum{};
    PictureBox *picFS = nullptr;
    QPushButton *WLSetSmoothOn = nullptr;
    QPushButton *WLSetSmoothOff = nullptr;
    QPushButton *WLCommand8 = nullptr; // "More Help"

    bool PlusInstalled = false;
};

} // namespace orv
