#pragma once

#include "designer/Airbrush.h"
#include "platform/Colors.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>

namespace orv {

class PictureBox;
struct ZoomToolControls;

// The zoom window's tool strip at work: choosing a tool into the shared tool
// state, the buttons' pictures and frames, the option pages, line widths and
// brush sizes, the airbrush and its spray test, the colour bar, the return
// from the colour picker after a stroke, and the outlines over the pictures.
class ZoomToolStrip : public QObject {
    Q_OBJECT

  public:
    // What the strip reads and asks of the window around it.
    struct Host {
        PictureBox *top = nullptr;
        PictureBox *bottom = nullptr;
        const int *TopZoomed = nullptr;
        const int *BottomZoomed = nullptr;
        const int *ZoomPanel = nullptr;
        int *PointerLeftPicture = nullptr;
        std::function<void()> parkZoomRectangles;
        std::function<void()> DrawPowerPage;
        std::function<void()> resetDesignerToolButtons;
    };

    ZoomToolStrip(ZoomToolControls &controls, Host host, QObject *parent = nullptr);

    // The window's load: the raised frames as RFbut says, the colour bar
    // taken from the designer's, the greyed pictures, then the pointer chosen
    // as by a click on its button.
    void startUp(const std::array<BgrColor, 26> &designerColours);

    void ImageBttun_Click(int index);
    // Chooses a tool without sound, page or PrevTool change.
    void SwitchToolByCode(int code);
    void ShowToolPage();
    void SlideOptionStrip(int page);
    void ShowGreyToolImages();
    void ShowNormalToolImages();
    void ShowPressedToolImage();
    void RefreshToolImages();
    // Frames of ImageBttun(first..last) on the container: on -1 draws, 0 erases, else nothing.
    void DrawToolButtonFrames(PictureBox *container, int first, int last, int on);
    // Brings the buttons of the current tool up, here and in the designer.
    void ResetToolButtons();
    void ImgLW_Click(int index);
    void chkFlip_MouseUp(int index);
    void optSfTl_Click(int index);
    // The ticked flip tool's code; reading it makes the picker PrevTool.
    int CheckedFlipTool();
    // After a left release on a picture; true when it switched tool by "Flip
    // bulb to Selected Tool " and the release ends there.
    bool FlipAfterStroke(int button);
    void HideOutlines();

    BgrColor drawingColour() const;
    // The colour picker's press: the swatch alone, the rest follows at the release.
    void pickDrawingColour(BgrColor colour);
    void lblDrwcolor_Click(int index);
    void lblDrwcolor_DblClick(int index);
    void Command7_Click();

    // What the pointer over a picture shows: its place, the colour under it for
    // the picker, and the brush or eraser outline that follows it.
    void showCoordinates(double x, double y);
    void previewPickerColour(BgrColor colour);
    void followPointer(bool top, double x, double y);

    // 0 and 1 spray on the top picture, 2 and 3 on the bottom, 4 and 5 on the spray test area.
    std::array<QTimer, 6> TimerAir;
    void setSprayRunning(int pair, bool running);

    // The magnify page's text and pictures, drawn on the strip.
    void drawPowerText(const QString &text);
    void drawPowerPage(const QString &text);

    // The selection look fills page 4: the page takes the place of the empty one.
    void placeSelectionLookPage(QWidget *page);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void connectControls();
    void watchPointer(QWidget *widget);
    bool pointerMoved(QObject *watched);
    void chooseTool(int code);
    void showToolCursor(int code);
    void restoreToolImages();
    void writeAirbrushCaptions();
    void TimerAir_Timer(int index);
    void sprayTestDown(int button);
    void sprayTestMove(double x, double y);
    void sprayTestUp(int button);
    void applyDrawingColour(BgrColor colour);
    int swatchIndex(const QObject *watched) const;

    ZoomToolControls &c_;
    Host host_;
    AirbrushRandom random_;
    bool afterDoubleClick_ = false;
};

} // namespace orv
