/*
 * Turns mouse and key input on one design picture into painting, for every paint tool. One
 * PicturePainter exists per picture, and its PictureCompanions name what differs between the
 * twins: picture and other picture, brush and eraser outlines, selection outlines, undo stack,
 * hint and airbrush timers. A left press records the start point, begins the stroke for its side
 * and lets the current tool draw. Moves update coordinates, hint, brush outline, selection and
 * rubber band, and the release draws the final shape, closes a selection or stops the airbrush. A
 * right press opens the palette, starts the replacer brush, picks the replacer colour or shows the
 * popup. State used by both pictures, such as KeyHeld, ReplacerActive and the selections, lives in
 * PaintingState; the tool and PopupPending live in paintToolState().
 */
#include "designer/ui/PicturePainter.h"

#include "common/EventSounds.h"
#include "designer/BrushOps.h"
#include "designer/FloodFill.h"
#include "designer/PaintTools.h"
#include "designer/PasteBoxGeometry.h"
#include "designer/ShapeOps.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/PaintTimers.h"
#include "designer/ui/PaintToolHost.h"
#include "designer/ui/PaintingState.h"
#include "designer/ui/StrokeStart.h"
#include "platform/Canvas.h"
#include "platform/VbRuntime.h"
#include "platform/ui/MouseCodes.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace orv {
namespace {

// An outline not in use waits far left of its picture.
constexpr QRect kParkedOutline(-1000, 0, 1, 1);

bool toolIs(PaintTool tool)
{
    return paintToolState().is(tool);
}

std::optional<ShapeTool> shapeOfTool()
{
    return shapeOfTool(paintToolState());
}

QPoint wholePixel(QPointF at)
{
    // CLng rounds each axis to a whole pixel; every recorded start point and outline position goes
    // through it.
    return {vb::CLng(at.x()), vb::CLng(at.y())};
}

void placeOutline(PictureBox *picture, VbShape *outline, QRect inPicture)
{
    // Outlines are children of the pictures' container, so a rectangle in picture pixels is
    // shifted by the picture's client origin.
    outline->setGeometry(inPicture.translated(picture->clientOrigin()));
}

QString coordinateText(double value)
{
    // Default number formatting: 12.5 shows as "12.5" and 12 as "12".
    return QString::number(value);
}

} // namespace

PictureCompanions topPictureCompanions(DesignControls &c, PaintTimers &timers)
{
    // Top picture: which -1, brush and eraser outlines shpPBrh[1] and [3] (the other picture's are
    // [0] and [2]), selection outlines shpScale 6 and 7, and airbrush timers 0 and 1.
    return {-1,
            c.picTpictureB,
            c.picDPictureB,
            c.shpPBrh[1],
            c.shpPBrh[3],
            c.shpPBrh[0],
            c.shpPBrh[2],
            {c.shpScale[6], c.shpScale[7]},
            UndoStack::Top,
            QStringLiteral("  Shows the  Top CD Picture"),
            {&timers.TimerAir[0], &timers.TimerAir[1]},
            &timers};
}

PictureCompanions bottomPictureCompanions(DesignControls &c, PaintTimers &timers)
{
    // The bottom picture mirrors the top: which 0, shpPBrh[0] and [2] as its own, shpScale 4 and
    // 5, and airbrush timers 2 and 3.
    return {0,
            c.picDPictureB,
            c.picTpictureB,
            c.shpPBrh[0],
            c.shpPBrh[2],
            c.shpPBrh[1],
            c.shpPBrh[3],
            {c.shpScale[4], c.shpScale[5]},
            UndoStack::Bottom,
            QStringLiteral("  Shows the  Bottom CD Picture"),
            {&timers.TimerAir[2], &timers.TimerAir[3]},
            &timers};
}

PicturePainter::PicturePainter(PictureCompanions companions, PaintingState &shared, DesignControls &controls,
                               PaintToolHost &host, QAction *paintToolsOnPopup, std::function<void()> showPicturePopup,
                               QObject *parent)
    : QObject(parent), p_(std::move(companions)), shared_(shared), c_(controls), host_(host),
      paintToolsOnPopup_(paintToolsOnPopup), showPicturePopup_(std::move(showPicturePopup))
{
    PictureBox *picture = p_.picture;
    connect(picture, &PictureBox::mouseDown, this, &PicturePainter::MouseDown);
    connect(picture, &PictureBox::mouseMove, this, &PicturePainter::MouseMove);
    // Click runs only after a left release and after MouseUp, so it sees PopupPending as MouseUp
    // left it.
    connect(picture, &PictureBox::mouseUp, this, [this](int button, int shift, double x, double y) {
        MouseUp(button, shift, x, y);
        if (button == kLeftButton)
            Click();
    });
    // The pictures take the focus when pressed, so a key held there can turn
    // the next right press into the popup menu.
    picture->setFocusPolicy(Qt::ClickFocus);
    // The filter feeds KeyDown and KeyUp from this picture's key events.
    picture->installEventFilter(this);
    // Moves without a button held place the brush outline, the coordinates and the hint.
    picture->setMouseTracking(true);
}

PictureSelection &PicturePainter::selection() const
{
    // Each picture keeps its own selection in the shared state: TopSel or BotSel.
    return isTop() ? shared_.TopSel : shared_.BotSel;
}

BgrColor PicturePainter::drawingColour() const
{
    // The drawing colour is lblDrwcolor[0]'s back colour.
    return c_.lblDrwcolor[0]->backColor();
}

void PicturePainter::setBothFillColours(BgrColor colour)
{
    // The fill colour is set on both pictures, so a filled shape looks the same on either one.
    p_.picture->canvas().setFillColor(colour);
    p_.otherPicture->canvas().setFillColor(colour);
}

// ---- Press -----------------------------------------------------------------

void PicturePainter::MouseDown(int button, int, double x, double y)
{
    PaintToolState &tools = paintToolState();
    // ActivePanel and the last-picture fields are set for any button, before the filter below, so
    // even a middle press marks this picture.
    tools.ActivePanel = p_.which;
    shared_.LastPictureTop = p_.which;
    shared_.LastPicture = p_.picture;
    if (button != kLeftButton && button != kRightButton)
        return;
    PlayFunSound();
    // A right press never begins a stroke or records a start point.
    if (button == kRightButton) {
        rightPress(x, y);
        return;
    }
    // A press while the palette or a popup menu stands over the picture only closes it.
    if (tools.PopupPending == -1)
        return;
    // Check5 stays checked while the left button is down; MouseUp clears it on any release.
    c_.Check5->setChecked(true);
    // The stroke begins before any tool draws.
    if (isTop())
        BeginStrokeTop(*p_.picture);
    else
        BeginStrokeBottom(*p_.picture);
    const QPointF at(x, y);
    // The rounded start serves the shapes, and the canvas current point lets the pen's first
    // lineTo start at the press.
    shared_.ShapeStartX = vb::CLng(x);
    shared_.ShapeStartY = vb::CLng(y);
    p_.picture->canvas().setCurrentX(shared_.ShapeStartX);
    p_.picture->canvas().setCurrentY(shared_.ShapeStartY);
    // Only tools that drew at the press mark the design changed; the shapes do so at release.
    if (leftPressByTool(at))
        c_.DirtyFlag = true;
}

void PicturePainter::rightPress(double x, double y)
{
    // With the menu option checked, the palette opens at the rounded point and nothing else
    // happens.
    if (paintToolsOnPopup_ && paintToolsOnPopup_->isChecked()) {
        host_.openToolPalette(isTop(), QPointF(vb::CLng(x), vb::CLng(y)));
        return;
    }
    // Free means no replacer pass is running and no key is held on either picture.
    const bool free = shared_.ReplacerActive == 0 && shared_.KeyHeld == 0;
    if (free && toolIs(PaintTool::Brush)) {
        startReplacer(x, y);
    } else if (free && toolIs(PaintTool::Extractor)) {
        // An extractor right pick sets lblDrwcolor[26], the colour startReplacer paints with; a
        // point outside the picture changes nothing.
        Canvas &canvas = p_.picture->canvas();
        canvas.setCurrentX(x);
        canvas.setCurrentY(y);
        const BgrColor picked = canvas.point(QPointF(x, y));
        if (picked == Canvas::kNoPoint)
            return;
        c_.lblDrwcolor[26]->setBackColor(picked);
        // Only the bottom picture's pick fills the filled shapes with the replacer colour.
        if (!isTop())
            setBothFillColours(picked);
    } else {
        // After the popup KeyHeld is cleared, so a key held earlier no longer blocks the replacer;
        // an auto-repeating key sets it again on its next press.
        if (showPicturePopup_)
            showPicturePopup_();
        shared_.KeyHeld = 0;
    }
}

void PicturePainter::startReplacer(double x, double y)
{
    // The brush outline takes the replacer colour while it runs, and the picture is pushed on its
    // undo stack before the first pass.
    const BgrColor replacer = c_.lblDrwcolor[26]->backColor();
    p_.brushOutline->setBackColor(replacer);
    p_.brushOutline->setBorderColor(replacer);
    undoStore().push(p_.undo, p_.picture->image());
    // ReplacerActive -1 lets MouseMove follow a right drag and MouseUp end the run.
    shared_.ReplacerActive = -1;
    c_.DirtyFlag = true;
    shared_.ReplacerX = vb::CLng(x);
    shared_.ReplacerY = vb::CLng(y);
    armReplacer();
}

void PicturePainter::armReplacer()
{
    // The timers get this side and the rounded point stored in the shared state.
    p_.timers->armReplacer(isTop(), QPoint(shared_.ReplacerX, shared_.ReplacerY));
}

// Draws what the press of the current tool draws; true when that made the design dirty.
bool PicturePainter::leftPressByTool(QPointF at)
{
    Canvas &canvas = p_.picture->canvas();
    // BrushSize is read once for the brush and eraser squares of this press.
    const int size = paintToolState().BrushSize;
    if (toolIs(PaintTool::Pen)) {
        // A line from the point to itself leaves out its end and so draws
        // nothing; the press must still leave a dot of the line width.
        canvas.pset(at, drawingColour());
    } else if (toolIs(PaintTool::Airbrush)) {
        // The timers run until finishStroke stops them on the left release.
        setAirbrushRunning(true);
    } else if (toolIs(PaintTool::Brush)) {
        PaintBrushSquare(canvas, wholePixel(at), size, BrushMotion::Press, drawingColour());
    } else if (toolIs(PaintTool::Eraser)) {
        EraseSquare(canvas, wholePixel(at), size, BrushMotion::Press);
    } else if (toolIs(PaintTool::Extractor)) {
        // A pick does not count as a change to the design.
        pickDrawingColour(at);
        return false;
    } else if (toolIs(PaintTool::Bucket)) {
        fill(at);
    } else {
        // The select tool starts its outline; the shape tools only keep the start recorded above.
        if (toolIs(PaintTool::SelectCrop))
            startSelection(at);
        // The shapes draw on the moves and the release.
        return false;
    }
    return true;
}

void PicturePainter::fill(QPointF at)
{
    Canvas &canvas = p_.picture->canvas();
    // Fill style and colour are set on the canvas before filling, so the fill uses the drawing
    // colour.
    canvas.setFillStyle(FillStyle::Solid);
    canvas.setFillColor(drawingColour());
    canvas.setCurrentX(at.x());
    canvas.setCurrentY(at.y());
    QImage image = p_.picture->image();
    // The copy is written back only when FloodFillSurface returns a positive count, so a fill that
    // changed nothing leaves the canvas as it was.
    if (FloodFillSurface(image, wholePixel(at), canvas.fillColor()) > 0)
        canvas.setPicture(image);
}

void PicturePainter::pickDrawingColour(QPointF at)
{
    Canvas &canvas = p_.picture->canvas();
    canvas.setCurrentX(at.x());
    canvas.setCurrentY(at.y());
    // A left pick outside the picture changes nothing; inside, it sets the drawing colour and both
    // fill colours on either picture, unlike the right pick.
    const BgrColor picked = canvas.point(at);
    if (picked == Canvas::kNoPoint)
        return;
    c_.lblDrwcolor[0]->setBackColor(picked);
    setBothFillColours(picked);
}

void PicturePainter::startSelection(QPointF at)
{
    PictureSelection &sel = selection();
    // The start is kept unrounded; selectionRect gets it as floating-point values.
    sel.StartX = at.x();
    sel.StartY = at.y();
    // Both outlines are parked and shown, then the second is set to a 1x1 square at the rounded
    // press point for the drag to stretch.
    for (VbShape *outline : p_.selectionOutlines) {
        placeOutline(p_.picture, outline, kParkedOutline);
        outline->show();
    }
    placeOutline(p_.picture, p_.selectionOutlines[1], QRect(wholePixel(at), QSize(1, 1)));
}

// ---- Move ------------------------------------------------------------------

void PicturePainter::MouseMove(int button, int, double x, double y)
{
    const PaintToolState &tools = paintToolState();
    // The replacer follows a right drag only with the brush, a running replacer and no key held;
    // each move re-arms it at the new point.
    if (button == kRightButton && toolIs(PaintTool::Brush) && shared_.ReplacerActive == -1 && shared_.KeyHeld == 0) {
        shared_.ReplacerX = vb::CLng(x);
        shared_.ReplacerY = vb::CLng(y);
        armReplacer();
    }
    shared_.LastPictureTop = p_.which;
    // The twins differ here: the bottom picture takes the hover before the
    // extractor's early stop, the top picture after it.
    if (!isTop())
        hover();
    // During a select drag the lblXY captions take the pointer's position; PictureDrops reads them
    // back as a paste box's grab offset.
    if (toolIs(PaintTool::SelectCrop) && button == kLeftButton) {
        shared_.LastPicture = p_.picture;
        c_.lblXY[0]->setCaption(coordinateText(x));
        c_.lblXY[1]->setCaption(coordinateText(y));
        // The outline is stretched only when no popup is pending.
        if (tools.PopupPending == 0)
            stretchSelection(x, y);
    }
    // With any button held the extractor stops here, skipping the coordinates, the top picture's
    // hint, the outlines and the drag. Without a button, lblXcordL[8] previews the colour under
    // the pointer.
    if (toolIs(PaintTool::Extractor)) {
        if (button != 0)
            return;
        const BgrColor under = p_.picture->canvas().point(QPointF(x, y));
        if (under != Canvas::kNoPoint)
            c_.lblXcordL[8]->setBackColor(under);
    }
    c_.lblXcordL[4]->setCaption(coordinateText(x));
    c_.lblXcordL[5]->setCaption(coordinateText(y));
    if (isTop())
        hover();
    // A left drag that began while a popup was pending draws nothing.
    if (button == kLeftButton && tools.PopupPending == -1)
        return;
    followPointer(x, y, button == kLeftButton);
    if (button == kLeftButton)
        dragByTool(QPointF(x, y));
}

void PicturePainter::hover()
{
    shared_.HoverPanel = p_.which;
    c_.lblHlp->setCaption(p_.hint);
}

void PicturePainter::stretchSelection(double x, double y)
{
    const PictureSelection &sel = selection();
    // The row just below the start leaves the outline as the last move set it.
    if (y == sel.StartY + 1)
        return;
    VbShape *outline = p_.selectionOutlines[1];
    // selectionRect takes the recorded start and the current point in either order of corners.
    placeOutline(p_.picture, outline, selectionRect(QPointF(sel.StartX, sel.StartY), QPointF(x, y)));
    outline->show();
}

// The brush and eraser outlines follow the pointer; with the left button held
// they paint a square one pixel larger than the press's, so moves overlap.
void PicturePainter::followPointer(double x, double y, bool leftHeld)
{
    const bool brush = toolIs(PaintTool::Brush);
    if (!brush && !toolIs(PaintTool::Eraser))
        return;
    VbShape *outline = brush ? p_.brushOutline : p_.eraserOutline;
    (brush ? p_.otherBrushOutline : p_.otherEraserOutline)->hide();
    outline->show();
    const QPoint at(vb::CLng(x), vb::CLng(y));
    // The outline is centred on the pointer: a 9x9 outline at (40,30) has its top-left at (36,26).
    placeOutline(p_.picture, outline, QRect(at - QPoint(outline->width() / 2, outline->height() / 2), outline->size()));
    // Without the left button the outline only moves.
    if (!leftHeld)
        return;
    Canvas &canvas = p_.picture->canvas();
    if (brush)
        PaintBrushSquare(canvas, at, paintToolState().BrushSize, BrushMotion::Move, drawingColour());
    else
        EraseSquare(canvas, at, paintToolState().BrushSize, BrushMotion::Move);
}

void PicturePainter::dragByTool(QPointF at)
{
    Canvas &canvas = p_.picture->canvas();
    if (toolIs(PaintTool::Pen)) {
        // lineTo starts from the current point, which the press and each earlier move left behind.
        canvas.lineTo(at, drawingColour());
    } else if (const std::optional<ShapeTool> shape = shapeOfTool()) {
        // The band is drawn as an overlay over the image, so the picture is unchanged until the
        // release; MouseUp clears the overlay.
        p_.picture->setOverlay(
            RubberBandView(p_.picture->image(), canvas, *shape, QPoint(shared_.ShapeStartX, shared_.ShapeStartY), at));
        // The shape of the release is drawn in the drawing colour the band leaves behind.
        canvas.setForeColor(drawingColour());
        canvas.setCurrentX(at.x());
        canvas.setCurrentY(at.y());
    }
}

// ---- Release and click -------------------------------------------------------

void PicturePainter::MouseUp(int button, int, double x, double y)
{
    PaintToolState &tools = paintToolState();
    // Cleared on any button's release, to match its setting on the left press.
    c_.Check5->setChecked(false);
    if (button == kLeftButton)
        p_.picture->clearOverlay(); // the band's place is taken by the shape, if any
    // A left release that ends a popup-pending press only resets PopupPending, so the next press
    // draws again.
    if (button == kLeftButton && tools.PopupPending == -1) {
        tools.PopupPending = 0;
        return;
    }
    if (button == kLeftButton) {
        // The selection is closed before finishStroke, which draws nothing for the select tool.
        if (toolIs(PaintTool::SelectCrop))
            finishSelection(QPointF(x, y));
        finishStroke(QPointF(x, y));
    }
    if (button == kRightButton && shared_.ReplacerActive == -1 && toolIs(PaintTool::Brush))
        shared_.ReplacerActive = 0; // the armed passes still run out
}

void PicturePainter::finishSelection(QPointF at)
{
    PictureSelection &sel = selection();
    // The release point is kept unrounded as the selection's end.
    sel.EndX = at.x();
    sel.EndY = at.y();
    // A release in the start's row or column makes a selection one pixel high
    // or wide, never the rectangle of an earlier drag.
    const QRect rect = selectionRect(QPointF(sel.StartX, sel.StartY), at);
    // Both outlines now show the same finished rectangle.
    for (VbShape *outline : p_.selectionOutlines) {
        placeOutline(p_.picture, outline, rect);
        outline->show();
    }
    shared_.LastPictureTop = p_.which;
    shared_.LastPicture = p_.picture;
}

void PicturePainter::finishStroke(QPointF at)
{
    if (toolIs(PaintTool::Airbrush)) {
        setAirbrushRunning(false);
    } else if (const std::optional<ShapeTool> shape = shapeOfTool()) {
        // The final shape runs from the rounded press point to the release point, on the canvas
        // itself.
        DrawFinalShape(p_.picture->canvas(), *shape, QPoint(shared_.ShapeStartX, shared_.ShapeStartY), at);
        c_.DirtyFlag = true;
    } else if (toolIs(PaintTool::Extractor)) {
        // Back to the drawing tool used before the pick.
        const int previous = paintToolState().PrevTool;
        // Only a tool that isReturnableTool accepts is reactivated, and only then is the colour
        // preview hidden.
        if (isReturnableTool(previous)) {
            host_.ActivatePaintTool(previous);
            c_.lblXcordL[8]->hide();
        }
    }
}

void PicturePainter::Click()
{
    PlayFunSound();
    // The sound plays on every click; the toolbar action runs only when no popup is pending.
    if (paintToolState().PopupPending == 0)
        host_.M_Toolbar();
}

void PicturePainter::setAirbrushRunning(bool running)
{
    // Both of this picture's airbrush timers start and stop together.
    for (QTimer *timer : p_.airbrushTimers) {
        if (running)
            timer->start();
        else
            timer->stop();
    }
}

// ---- Keys ------------------------------------------------------------------

void PicturePainter::KeyDown()
{
    // -1 marks a key held; the value is shared, so a key on either picture affects both pictures'
    // right presses.
    shared_.KeyHeld = -1;
}

void PicturePainter::KeyUp()
{
    shared_.KeyHeld = 0;
}

bool PicturePainter::eventFilter(QObject *watched, QEvent *event)
{
    // Only this picture's key events are read. Auto-repeat releases are skipped so KeyHeld stays
    // -1 while a key is down, and the event always passes on unconsumed.
    if (watched == p_.picture) {
        if (event->type() == QEvent::KeyPress)
            KeyDown();
        else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            KeyUp();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orv
