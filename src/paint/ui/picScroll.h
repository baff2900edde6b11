#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QScrollBar;
class QLabel;
class QToolButton;

namespace orv {

class Canvas;
struct DesignControls;
class PictureBox;
class ZoomPasteBoxes;
class ZoomSelectionLookPage;
class ZoomToolStrip;
struct ZoomToolControls;

// "Zoom": paints on magnified copies of the designer's top and bottom
// pictures. It hides the designer while open and, on closing, writes both
// pictures back and keeps each one it changed, as it was before, on the
// designer's undo stack, so one Undo takes the whole session back.
// The paint tools are the designer's, chosen from the same shared state.
class picScroll : public QWidget {
    Q_OBJECT

  public:
    // What the window asks of the program around it.
    struct Neighbours {
        std::function<void()> handPointerToDesigner;
        std::function<void()> pictureSearch;
        // The designer's buttons of the current tool come up with the window's.
        std::function<void()> resetDesignerToolButtons;
    };

    // Shows the window, loading it first when it is not loaded.
    static picScroll *showZoomWindow(DesignControls &design, QWidget *designer, Neighbours neighbours);
    // The loaded window, or null.
    static picScroll *loaded();

    picScroll(DesignControls &design, QWidget *designer, Neighbours neighbours);
    ~picScroll() override;

    // Zoom in on a picture at the ticked power, as a magnifier press on it does.
    void ZoomInTop() { zoomIn(true); }
    void ZoomInBottom() { zoomIn(false); }
    void UnzoomTop(int &flag);
    void UnzoomBottom(int &flag);
    void ZoomNormal();
    void SizeTopZoomRectangle();
    void SizeBottomZoomRectangle();
    void PrintPowerText();
    void DrawPowerPage();
    void ShowWaitBanner();
    void HideWaitBanner();
    void CheckZoomPower(int index);
    void mnuZoom_Click(int index);
    void mnuFileZoom_Opening();
    void mnuCCP_Opening();
    void ImageBttun_Click(int index);
    void HandPointerToDesigner();

    // The ticked power item, 1..4.
    int zoomPowerItem() const;

    int TopZoomed = 0;
    int BottomZoomed = 0;
    int ZoomPanel = 0;
    int TopPainted = 0;
    int BottomPainted = 0;
    int PointerLeftPicture = 0;
    int CCPPanel = 0;

    QWidget *srBotDummy = nullptr;
    QWidget *srTopDummy = nullptr;
    PictureBox *srZoomedBotpic = nullptr;
    PictureBox *srZoomedToppic = nullptr;
    QImage srZoomedBotBack;
    QImage srZoomedTopBack;
    std::array<QScrollBar *, 2> hscZoom{}; // (0) bottom, (1) top
    std::array<QScrollBar *, 2> vscZoom{};
    std::array<QWidget *, 2> shpZoomPostion{};      // (0) bottom, (1) top
    QLabel *Picture1 = nullptr;                     // wait banner
    ZoomPasteBoxes *selection = nullptr;            // Cut, Copy, Paste and the floating boxes
    ZoomSelectionLookPage *selectionLook = nullptr; // the select tool's option page
    QMenu *mnuCCP = nullptr;
    std::array<QAction *, 3> mnuCutCopyPaste{};
    QMenu *mnuFileZoom = nullptr;
    std::array<QAction *, 5> mnuZoom{};
    QAction *mnuPics = nullptr;
    QAction *mnuHelp = nullptr;
    std::array<QToolButton *, 26> ImageBttun{}; // the tool strip's buttons, by tool code

    // The tool strip under the pictures: its controls and their handling.
    ZoomToolControls &toolControls() { return *toolControls_; }
    ZoomToolStrip &toolStrip() { return *toolStrip_; }

  protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    struct Side;
    Side side(bool top);
    void createControls();
    void createMenus();
    void createToolStrip(QWidget *area);
    void parkZoomRectangles();
    void Form_Load();
    void Form_Unload();
    void zoomIn(bool top);
    void unzoom(bool top);
    void layBars(bool top);
    void pictureMouseDown(bool top, int button, double x, double y);
    void pictureMouseMove(bool top, int button, double x, double y);
    void pictureMouseUp(bool top, int button, double x, double y);
    void placeZoomRectangle(bool top, double x, double y);
    void paintPress(bool top, PictureBox &picture, QPointF at);
    void paintMove(PictureBox &picture, QPointF at);
    void parkZoomRectangle(int index);
    void mnuPics_Click();

    DesignControls &design_;
    QWidget *designer_;
    Neighbours neighbours_;
    std::unique_ptr<ZoomToolControls> toolControls_;
    ZoomToolStrip *toolStrip_ = nullptr;
    QPoint strokeStart_;
    // The designer's pictures as the session found them: what Undo gives back.
    QImage topBeforeSession_;
    QImage bottomBeforeSession_;
    // Both rectangles wait outside their pictures until the magnifier places them.
    std::array<QRectF, 2> zoomRect_{QRectF(-300, 0, 1, 1), QRectF(-300, 0, 1, 1)};
    bool unloaded_ = false;
};

} // namespace orv
