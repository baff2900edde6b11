#pragma once

#include "designer/UndoStore.h"
#include "platform/Colors.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QTimer;

namespace orv {

struct DesignControls;
struct PaintingState;
struct PictureSelection;
class PaintTimers;
class PaintToolHost;
class PictureBox;
class VbShape;

// What sets one picture's handlers apart from its twin's.
struct PictureCompanions {
    int which = 0; // -1 top picture, 0 bottom picture: the value of ActivePanel and its kin
    PictureBox *picture = nullptr;
    PictureBox *otherPicture = nullptr;
    VbShape *brushOutline = nullptr; // shpPBrh
    VbShape *eraserOutline = nullptr;
    VbShape *otherBrushOutline = nullptr; // the other picture's, hidden while the pointer is here
    VbShape *otherEraserOutline = nullptr;
    // shpScale: both show the finished selection; the second follows the drag.
    std::array<VbShape *, 2> selectionOutlines{};
    UndoStack undo = UndoStack::Top;
    QString hint; // shown on the hint line while the pointer moves over the picture
    std::array<QTimer *, 2> airbrushTimers{};
    PaintTimers *timers = nullptr; // arms this picture's replacer passes
};

PictureCompanions topPictureCompanions(DesignControls &controls, PaintTimers &timers);
PictureCompanions bottomPictureCompanions(DesignControls &controls, PaintTimers &timers);

// The mouse, click and key handlers of one picture for every paint tool. The
// picture's own signals and keys reach them once it is constructed; tests and
// the zoom window's hand-overs may call them directly.
class PicturePainter : public QObject {
    Q_OBJECT

  public:
    // paintToolsOnPopup is Tools > "Paint tools on popup": when checked a right
    // press opens the tool palette instead of the brush or the popup menu.
    PicturePainter(PictureCompanions companions, PaintingState &shared, DesignControls &controls, PaintToolHost &host,
                   QAction *paintToolsOnPopup, std::function<void()> showPicturePopup, QObject *parent = nullptr);

    // Button and shift are the runtime's codes (1 left, 2 right, 4 middle); x and y pixels.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void Click();
    void KeyDown();
    void KeyUp();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    bool isTop() const { return p_.which == -1; }
    PictureSelection &selection() const;
    BgrColor drawingColour() const;
    void setBothFillColours(BgrColor colour);
    void rightPress(double x, double y);
    void startReplacer(double x, double y);
    void armReplacer();
    bool leftPressByTool(QPointF at);
    void fill(QPointF at);
    void pickDrawingColour(QPointF at);
    void startSelection(QPointF at);
    void hover();
    void stretchSelection(double x, double y);
    void followPointer(double x, double y, bool leftHeld);
    void dragByTool(QPointF at);
    void finishSelection(QPointF at);
    void finishStroke(QPointF at);
    void setAirbrushRunning(bool running);

    PictureCompanions p_;
    PaintingState &shared_;
    DesignControls &c_;
    PaintToolHost &host_;
    QAction *paintToolsOnPopup_;
    std::function<void()> showPicturePopup_;
};

} // namespace orv
