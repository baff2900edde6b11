#pragma once

#include "common/ListFile.h"
#include "fonts/RingView.h"

#include <QObject>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

namespace orv {

class PictureBox;
class RingSetupList;
struct RingLimits;

// The binder-ring side of the font viewer: a scaled view of the printer's
// page between two rulers, the ring controls that edit ringSetup(), and the
// named set-ups kept in Rings.ovrfl. Its controls are children of the viewer
// and lie out of sight until the side is shown.
class FontRingSide : public QObject {
    Q_OBJECT
  public:
    explicit FontRingSide(QWidget *viewer);

    // Fills the set-up list from the file (creating it when missing).
    void LoadRingSetups(const QString &path);
    // Writes the list back, unless it was never loaded; false when that failed.
    [[nodiscard]] bool saveRingSetups(const QString &path) const;

    void showSide();
    bool sideShown() const;
    // The printer's page may have changed while the side shows.
    void remeasure();

    // The unit the rulers and the coordinates text use.
    bool millimetres() const;
    int LastRingSlider = 0;
    double RingViewScale = 0;

    PictureBox *picRingdum = nullptr;
    QPushButton *cmd = nullptr;
    std::array<PictureBox *, 2> picRuler{};
    PictureBox *picRgView = nullptr;
    QLabel *lblSz = nullptr;
    PictureBox *picCordnits = nullptr;
    QLabel *lblDimXY = nullptr;
    QGroupBox *Frame2 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *cmdSRings = nullptr;
    std::array<QSlider *, 11> sldrRgs{};
    QLabel *lblNrgs = nullptr;
    QSpinBox *updRgs = nullptr;
    QPushButton *Command6 = nullptr;

  signals:
    void backToPreview();
    void closeRequested();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void buildView(QWidget *viewer);
    void buildFrame(QWidget *viewer);
    void PrepareRingView();
    void drawRulers(bool inMillimetres);
    void DrawRingView();
    void ShowRingCoordinates(int index);
    void sliderChanged(int index, int value);
    void countChanged(int count);
    void cmd_Click();
    void cmdSRings_Click();
    void Combo1_Click(int index);
    void ApplyRingSetup(const QString &record);
    void placeCoordinates(int index, int value);
    RingLimits limits() const;

    RingSetupList *setups_ = nullptr; // what Combo1 lists
    RingPage page_;
    bool pageMeasured_ = false;
    bool listLoaded_ = false;
    ListFileRead read_; // what the file gave, for writing it back
};

} // namespace orv
