/*
 * Keeps one paste box per picture: a hidden child picture box that floats over its picture holding
 * a pasted image until it is painted in or thrown away. A box counts as floating only while it is
 * shown, and every end of a float goes through park, which hides it, empties its picture and moves
 * it back left. Cut and copy work on the floating box when there is one, otherwise on the press
 * and release points the select tool left in PaintingState. Paste stretches into a marked
 * selection or shows the box centred with grab handles and outlines. One event filter watches both
 * boxes and both pictures: dragging moves a box, keys size, lay down or drop it, and each change
 * to a picture pushes the old image onto that picture's undo stack first.
 */
#include "designer/ui/PasteBoxes.h"

#include "common/CursorHandOver.h"
#include "common/GrabHandleLayout.h"
#include "common/ui/cGrabHandles.h"
#include "designer/PaintTools.h"
#include "designer/PasteBoxGeometry.h"
#include "designer/PboardLook.h"
#include "designer/PictureOps.h"
#include "designer/ui/ControlFactory.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/PaintingState.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Platform.h"
#include "platform/ui/BoxMouse.h"
#include "platform/ui/MouseCodes.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>

namespace orv {
namespace {

// A box not in use waits left of its picture; an outline not in use further left.
constexpr int kParkedBoxLeft = -1001;
// Parked outlines sit at x -1000; selectionMarked counts any outline lying right of that x as a
// marked selection.
constexpr QRect kParkedPasteOutline(-1000, 0, 1, 1);
// The two ImageBttun indices whose clicks re-read the board look.
constexpr int kSelectSideButton = 25;
constexpr int kSelectPaletteButton = 27;

// Values match the Edit menu's index; cutCopyPaste ignores any other action.
enum PasteAction { kCutAction = 0, kCopyAction = 1, kPasteAction = 2 };

void applyOutlineLook(VbShape *shape, const OutlineLook &look)
{
    shape->setBorderColor(look.borderColor);
    shape->setBorderStyleCode(look.borderStyle);
    shape->setDrawMode(look.drawMode);
}

} // namespace

// One picture's box; which indexes boxes_, picks TopSel or BotSel, and gives the other box as 1 -
// which.
struct PasteBoxes::Box {
    int which = 0; // 0 top, 1 bottom
    PictureBox *canvas = nullptr;
    PictureBox *box = nullptr;
    VbShape *marker = nullptr;
    std::array<VbShape *, 2> outlines{};
    // The undo stack that receives the picture's image before this box changes it.
    UndoStack stack = UndoStack::Top;
    QImage picture; // as pasted, whatever the box's size
    // Made by a floating paste; reset by commit, discard, or a paste into the selection while the
    // other box is not floating.
    std::unique_ptr<cGrabHandles> handles;
    bool dragging = false;
    QPoint grab;      // where the box was pressed, in its own pixels
    QPoint dragStart; // the box's place when the drag began

    // The box in the picture's client coordinates: with client origin (2,2) and box geometry at
    // (12,7), rect() is at (10,5); setRect adds the origin back.
    QRect rect() const { return box->geometry().translated(-canvas->clientOrigin()); }
    void setRect(const QRect &r) const { box->setGeometry(r.translated(canvas->clientOrigin())); }
};

PasteBoxes::PasteBoxes(DesignControls &controls, PaintingState &painting, std::function<void()> chooseSelectTool,
                       QObject *parent)
    : QObject(parent), c_(controls), painting_(painting), chooseSelectTool_(std::move(chooseSelectTool))
{
    const std::array<PictureBox *, 2> canvases{c_.picTpictureB, c_.picDPictureB};
    // Top outlines are shpScale 6 and 7, bottom 4 and 5; ApplyPboardLook gives the first of each
    // pair look.first and the second look.second.
    const std::array<std::array<VbShape *, 2>, 2> outlines{
        {{c_.shpScale[6], c_.shpScale[7]}, {c_.shpScale[4], c_.shpScale[5]}}};
    for (int i = 0; i < 2; ++i) {
        auto b = std::make_unique<Box>();
        b->which = i;
        b->canvas = canvases[size_t(i)];
        b->outlines = outlines[size_t(i)];
        b->stack = i == 0 ? UndoStack::Top : UndoStack::Bottom;
        b->box = pictureBox(b->canvas, i == 0 ? "picCCP_0" : "picCCP_1", ScaleMode::Pixels, false);
        // Hidden and parked from the start, so isFloating is false until a paste.
        b->box->hide();
        b->box->move(kParkedBoxLeft, 0);
        // Strong focus lets setFocus and clicks hand the keys to the box for Enter, Delete and
        // arrows.
        b->box->setFocusPolicy(Qt::StrongFocus);
        // Tracking sends moves with no button held, which boxMove needs for the cursor change over
        // the middle.
        b->box->setMouseTracking(true);
        b->box->installEventFilter(this);
        b->marker = new VbShape(b->box);
        b->marker->setObjectName(i == 0 ? QStringLiteral("shpPull_8") : QStringLiteral("shpPull_17"));
        // The picture is filtered too, for canvasEvent's Enter and Delete.
        b->canvas->installEventFilter(this);
        connect(b->canvas, &PictureBox::mouseDown, this, [this, i](int button, int, double, double) {
            // A select press hands the keys to a box still floating on the other picture.
            if (button != kLeftButton || !paintToolState().is(PaintTool::SelectCrop))
                return;
            // Top pressed while both float sends the keys to the bottom box; bottom pressed while
            // only the top floats sends them to the top box.
            if (i == 0 && isFloating(0) && isFloating(1))
                box(1)->setFocus();
            else if (i == 1 && !isFloating(1) && isFloating(0))
                box(0)->setFocus();
        });
        connect(b->canvas, &PictureBox::mouseUp, this, [this, i](int button, int, double, double) {
            Box &own = *boxes_[size_t(i)];
            // A click on the picture with the select tool lays its floating box down.
            if (button == kLeftButton && paintToolState().is(PaintTool::SelectCrop) && isFloating(i))
                pushAndCommit(own);
        });
        // The lambdas read boxes_ only when they run, after both slots are filled.
        boxes_[size_t(i)] = std::move(b);
    }
    // A null button is skipped, so a missing select button simply gives no re-read.
    for (int button : {kSelectSideButton, kSelectPaletteButton})
        if (QToolButton *select = c_.ImageBttun[size_t(button)])
            connect(select, &QToolButton::clicked, this, &PasteBoxes::ApplyPboardLook);
    // The look is applied once here, before any paste.
    ApplyPboardLook();
}

PasteBoxes::~PasteBoxes() = default;

bool PasteBoxes::isFloating(int which) const
{
    // Visibility is the floating flag: pasteFloating shows the box, park hides it.
    return !boxes_[size_t(which)]->box->isHidden();
}

PictureBox *PasteBoxes::box(int which) const
{
    return boxes_[size_t(which)]->box;
}

cGrabHandles *PasteBoxes::grabHandles(int which) const
{
    return boxes_[size_t(which)]->handles.get();
}

QImage PasteBoxes::pastedPicture(int which) const
{
    return boxes_[size_t(which)]->picture;
}

PasteBoxes::Box &PasteBoxes::other(const Box &b)
{
    return *boxes_[size_t(1 - b.which)];
}

PasteBoxes::Box *PasteBoxes::boxOf(const QObject *object)
{
    // A slot can still be null while the constructor runs, because the filter is installed before
    // the slot is filled; canvases never match here.
    for (auto &b : boxes_)
        if (b && b->box == object)
            return b.get();
    return nullptr;
}

// ---- The menu command --------------------------------------------------------

void PasteBoxes::mnuCutCopyPaste_Click(int index)
{
    // Outside the select tool the command first asks for it, and does nothing if the tool is still
    // not chosen.
    if (!paintToolState().is(PaintTool::SelectCrop)) {
        if (chooseSelectTool_)
            chooseSelectTool_();
        if (!paintToolState().is(PaintTool::SelectCrop))
            return;
    }
    paintToolState().PopupPending = 0;
    // pasteCommandOnTop chooses from the two floating states and LastPictureTop (-1 top, 0
    // bottom); true acts on box 0.
    cutCopyPaste(pasteCommandOnTop(isFloating(0), isFloating(1), painting_.LastPictureTop) ? 0 : 1, index);
}

void PasteBoxes::CutCopyPasteTop(int action)
{
    cutCopyPaste(0, action);
}

void PasteBoxes::CutCopyPasteBottom(int action)
{
    cutCopyPaste(1, action);
}

void PasteBoxes::cutCopyPaste(int which, int action)
{
    Box &b = *boxes_[size_t(which)];
    if (action == kCutAction)
        cut(b);
    else if (action == kCopyAction)
        copy(b);
    else if (action == kPasteAction)
        paste(b);
}

QRect PasteBoxes::storedSelection(const Box &b) const
{
    const PictureSelection &sel = b.which == 0 ? painting_.TopSel : painting_.BotSel;
    return selectionRect(QPointF(sel.StartX, sel.StartY), QPointF(sel.EndX, sel.EndY));
}

bool PasteBoxes::selectionMarked(const Box &b) const
{
    // Only the first outline is tested; parkOutlines moves both back to x -1000.
    return b.outlines[0]->x() > kParkedPasteOutline.x();
}

// A floating box's own picture, at the box's size.
void PasteBoxes::boxToClipboard(Box &b)
{
    Clipboard &clipboard = platform::clipboard();
    clipboard.clear();
    // The clipboard gets the box's current size, not the pasted one: a 40x20 paste sized to 80x20
    // copies as 80x20, nearest-neighbour.
    clipboard.setPicture(stretchNearest(b.picture, b.rect().size()));
}

void PasteBoxes::cut(Box &b)
{
    if (isFloating(b.which)) {
        // Cutting a floating box takes the box itself: the picture under it stays.
        boxToClipboard(b);
        discardPaste(b.which);
        return;
    }
    // Clipped to the image, so a selection QRect(90,90,30,30) on a 100x100 picture cuts
    // QRect(90,90,10,10).
    const QRect region = storedSelection(b).intersected(b.canvas->image().rect());
    // The undo entry is pushed even when the region turns out empty.
    undoStore().push(b.stack, b.canvas->image());
    copyPictureRegion(b.canvas->image(), region);
    // Only a non-empty region is painted over with white.
    if (!region.isEmpty()) {
        QImage white(region.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        b.canvas->canvas().paintPicture(white, region.topLeft());
    }
    c_.DirtyFlag = true;
    ShowPasteHandles(b.which, false);
    park(b);
    parkOutlines(b);
}

void PasteBoxes::copy(Box &b)
{
    if (isFloating(b.which)) {
        boxToClipboard(b);
        return;
    }
    // Copy takes the stored selection unclipped and leaves the picture and its history untouched.
    copyPictureRegion(b.canvas->image(), storedSelection(b));
    // The selection is no longer marked: a following Paste makes a floating box.
    parkOutlines(b);
}

void PasteBoxes::paste(Box &b)
{
    const QImage picture = platform::clipboard().picture();
    // An empty clipboard leaves everything as it was.
    if (picture.isNull())
        return;
    // A box already floating here is laid down first, never thrown away.
    pushAndCommit(b);
    // When a box floated, commit has just parked the outlines, so this paste floats; otherwise the
    // outlines are as the select tool left them.
    if (selectionMarked(b))
        pasteIntoSelection(b, picture);
    else
        pasteFloating(b, picture);
}

void PasteBoxes::pasteFloating(Box &b, const QImage &picture)
{
    // The picture is kept at its pasted size; resizing the box only changes how it is stretched
    // when shown or committed.
    b.picture = picture;
    b.setRect(QRect(centredBoxPlace(picture.size(), b.canvas->image().size()), picture.size()));
    b.box->show();
    // Raised above the picture's other children so the pointer reaches it.
    b.box->raise();
    repaintBox(b);
    placeOutlines(b);
    createGrabHandles(b);
    ShowPasteHandles(b.which, true);
    b.box->setFocus();
}

void PasteBoxes::pasteIntoSelection(Box &b, const QImage &picture)
{
    // A 50x50 clipboard picture into a 100x25 selection is painted 100x25 at the selection's
    // top-left.
    const QRect into = storedSelection(b);
    parkOutlines(b);
    undoStore().push(b.stack, b.canvas->image());
    b.canvas->canvas().paintPicture(stretchNearest(picture, into.size()), into.topLeft());
    c_.DirtyFlag = true;
    park(b);
    ShowPasteHandles(b.which, false);
    Box &o = other(b);
    // When the other box still floats it gets its handles back and the keys.
    if (isFloating(o.which)) {
        ShowPasteHandles(o.which, true);
        o.box->setFocus();
    } else {
        b.handles.reset();
    }
}

// ---- Commit, discard, park -----------------------------------------------------

void PasteBoxes::commit(Box &b)
{
    // Only a floating box is painted in; the outlines are parked either way.
    if (isFloating(b.which)) {
        const QRect rect = b.rect();
        // Painted before park, because park empties b.picture.
        b.canvas->canvas().paintPicture(stretchNearest(b.picture, rect.size()), rect.topLeft());
        ShowPasteHandles(b.which, false);
        b.handles.reset();
        park(b);
        c_.DirtyFlag = true;
    }
    parkOutlines(b);
}

void PasteBoxes::pushAndCommit(Box &b)
{
    // With nothing floating no undo entry is pushed, so a select click on a bare picture leaves
    // the history as it was.
    if (!isFloating(b.which))
        return;
    undoStore().push(b.stack, b.canvas->image());
    commit(b);
}

// No undo entry and no painting: the picture stays as it was.
void PasteBoxes::discardPaste(int which)
{
    Box &b = *boxes_[size_t(which)];
    ShowPasteHandles(which, false);
    b.handles.reset();
    park(b);
    parkOutlines(b);
}

void PasteBoxes::park(Box &b)
{
    // The keys stay with the picture, not with whatever control comes next.
    if (b.box->hasFocus())
        b.canvas->setFocus();
    // Cleared so a later release starts no drop.
    b.dragging = false;
    b.box->hide();
    b.box->move(kParkedBoxLeft, 0);
    // The picture and the box's drawing are emptied so the next paste starts blank.
    b.picture = QImage();
    b.box->canvas().cls();
}

void PasteBoxes::parkOutlines(Box &b)
{
    for (VbShape *outline : b.outlines) {
        outline->hide();
        // This x is the one selectionMarked tests.
        outline->setGeometry(kParkedPasteOutline);
    }
}

void PasteBoxes::placeOutlines(Box &b)
{
    // Both outlines get the same rect around the box, shifted by the client origin as setRect
    // does.
    const QRect around = outlineAround(b.rect()).translated(b.canvas->clientOrigin());
    for (VbShape *outline : b.outlines) {
        outline->setGeometry(around);
        outline->show();
    }
}

void PasteBoxes::placeDroppedBox(int which, QPoint topLeft)
{
    Box &b = *boxes_[size_t(which)];
    // A box that is no longer floating ignores the drop.
    if (!isFloating(which))
        return;
    // The size stays; only the top-left moves, in client coordinates.
    b.setRect(QRect(topLeft, b.rect().size()));
    placeOutlines(b);
    ShowPasteHandles(which, true);
    b.box->setFocus();
}

// ---- Grab handles and look -----------------------------------------------------

void PasteBoxes::createGrabHandles(Box &b)
{
    // The old object lets go of the box before the new one takes it.
    b.handles.reset();
    b.handles = std::make_unique<cGrabHandles>();
    // The handles get the picture and the box, with the grip colour from GripColorIndex.
    b.handles->InitializeGrabHandles(b.canvas, b.box, true, systemColor(GripColorIndex()), -1);
}

void PasteBoxes::ShowPasteHandles(int which, bool show)
{
    Box &b = *boxes_[size_t(which)];
    // Changed only when it differs, and a box without handles is left alone.
    if (b.handles && b.handles->ShowHandles() != show)
        b.handles->setShowHandles(show);
}

void PasteBoxes::ApplyPboardLook()
{
    const PboardLook look = readPboardLook();
    for (int i : {4, 6})
        applyOutlineLook(c_.shpScale[size_t(i)], look.first);
    for (int i : {5, 7})
        applyOutlineLook(c_.shpScale[size_t(i)], look.second);
    for (auto &b : boxes_) {
        applyOutlineLook(b->marker, look.marker);
        b->marker->setOpaque(look.markerOpaque);
        b->marker->setBackColor(look.markerBackColor);
    }
}

void PasteBoxes::repaintBox(Box &b)
{
    const QSize size = b.box->size();
    b.marker->setGeometry(centreMarkerIn(size));
    // Skipped with no picture or an empty size, such as a box sized to zero width.
    if (!b.picture.isNull() && !size.isEmpty())
        b.box->canvas().setPicture(stretchNearest(b.picture, size));
}

// ---- Events --------------------------------------------------------------------

bool PasteBoxes::eventFilter(QObject *watched, QEvent *event)
{
    // Box events are checked first, then the two pictures; anything else gets the default filter.
    if (Box *b = boxOf(watched))
        return boxEvent(*b, event);
    for (auto &b : boxes_)
        if (b && b->canvas == watched)
            return canvasEvent(*b, event);
    return QObject::eventFilter(watched, event);
}

bool PasteBoxes::boxEvent(Box &b, QEvent *event)
{
    // When dispatchBoxMouse reports the event handled, it is consumed here.
    if (dispatchBoxMouse(
            event, [&](QPoint at) { boxPress(b, at); },
            [&](QPoint at, QPoint global, bool leftHeld) { boxMove(b, at, global, leftHeld); },
            [&](QPoint global) { boxRelease(b, global); }))
        return true;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        return boxKey(b, key->key(), key->modifiers());
    }
    case QEvent::Resize:
        if (isFloating(b.which)) {
            repaintBox(b);
            placeOutlines(b);
            // The box just sized takes the keys that lay it down or size it on.
            b.box->setFocus();
        }
        // Not consumed, so the box still handles its own resize.
        return false;
    case QEvent::Move:
        // During a drag the outlines stay hidden from boxPress and are placed again on the drop.
        if (isFloating(b.which) && !b.dragging)
            placeOutlines(b);
        return false;
    default:
        return false;
    }
}

void PasteBoxes::boxPress(Box &b, QPoint at)
{
    b.grab = at;
    c_.lblXY[0]->setCaption(QString::number(at.x()));
    c_.lblXY[1]->setCaption(QString::number(at.y()));
    // A press outside the box's middle starts no drag.
    if (pasteBoxZone(at, b.box->size()) != PasteBoxZone::Move)
        return;
    b.dragging = true;
    // Kept so a release off the picture can put the box back.
    b.dragStart = b.box->pos();
    // The outline waits for the drop; the box itself shows where it goes.
    for (VbShape *outline : b.outlines)
        outline->hide();
    ShowPasteHandles(b.which, false);
}

void PasteBoxes::boxMove(Box &b, QPoint at, QPoint global, bool leftHeld)
{
    c_.lblXY[0]->setCaption(QString::number(at.x()));
    c_.lblXY[1]->setCaption(QString::number(at.y()));
    if (b.dragging && leftHeld) {
        // Keeps the grabbed pixel under the pointer: grabbed at (5,4), pointer at (60,30) in the
        // picture, the box moves to (55,26).
        b.box->move(b.canvas->mapFromGlobal(global) - b.grab);
        return;
    }
    // Left held without a drag, as after a press outside the middle, nothing changes.
    if (leftHeld)
        return;
    if (pasteBoxZone(at, b.box->size()) == PasteBoxZone::Move) {
        b.box->setCursor(Qt::SizeAllCursor);
    } else {
        b.box->unsetCursor();
        RestoreCursor();
    }
}

void PasteBoxes::boxRelease(Box &b, QPoint global)
{
    if (!b.dragging)
        return;
    b.dragging = false;
    const QPoint inOwn = b.canvas->mapFromGlobal(global);
    // Over its own picture: client origin (2,2), grab (5,4), release at (60,30) gives top-left
    // (53,24), which setRect shifts back to (55,26), where the drag left it.
    if (b.canvas->rect().contains(inOwn)) {
        placeDroppedBox(b.which, inOwn - b.canvas->clientOrigin() - b.grab);
        return;
    }
    // Let go anywhere else, the box goes back to where it was.
    b.box->move(b.dragStart);
    placeOutlines(b);
    ShowPasteHandles(b.which, true);
    // The box has already gone back; the receiver of the signal decides what the other picture
    // does with it.
    PictureBox *otherCanvas = other(b).canvas;
    const QPoint inOther = otherCanvas->mapFromGlobal(global);
    if (otherCanvas->rect().contains(inOther))
        emit boxDroppedOnOtherPicture(b.which, inOther - otherCanvas->clientOrigin());
}

bool PasteBoxes::boxKey(Box &b, int key, Qt::KeyboardModifiers modifiers)
{
    // A parked box leaves the key unconsumed.
    if (!isFloating(b.which))
        return false;
    const int shift = shiftCode(modifiers);
    if (isEnterKey(key)) {
        // Enter lays the box down with an undo entry; Delete below throws it away with none.
        pushAndCommit(b);
        afterKeyCommand(b);
        return true;
    }
    if (key == Qt::Key_Delete) {
        discardPaste(b.which);
        afterKeyCommand(b);
        return true;
    }
    const int code = arrowKeyCode(key);
    // Keys other than arrows pass on.
    if (code == 0)
        return false;
    if (const std::optional<PasteBoxFocus> focus = pasteBoxFocusKey(shift, code)) {
        // The key switches focus only when both boxes float, but it is consumed either way.
        if (isFloating(0) && isFloating(1))
            box(*focus == PasteBoxFocus::Top ? 0 : 1)->setFocus();
        return true;
    }
    // An arrow that gives no new rect changes nothing yet is still consumed.
    if (const std::optional<QRect> after = pasteBoxAfterKey(b.rect(), shift, code)) {
        b.setRect(*after);
        placeOutlines(b);
    }
    return true;
}

void PasteBoxes::afterKeyCommand(Box &b)
{
    RestoreCursor();
    Box &o = other(b);
    // The keys move on to the other box when it is still floating.
    if (isFloating(o.which))
        o.box->setFocus();
}

bool PasteBoxes::canvasEvent(Box &b, QEvent *event)
{
    // Only the bottom picture lays down or throws away its box by key.
    if (b.which != 1 || event->type() != QEvent::KeyPress || !paintToolState().is(PaintTool::SelectCrop) ||
        !isFloating(1))
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (isEnterKey(key))
        pushAndCommit(b);
    else if (key == Qt::Key_Delete)
        discardPaste(1);
    else
        return false;
    // Returns false after acting, so the bottom picture still gets the key.
    if (isFloating(0))
        box(0)->setFocus();
    return false;
}

} // namespace orv
