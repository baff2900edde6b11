/*
 * Runs the paste boxes of the zoom window's two pictures, index 0 for the top and 1 for the
 * bottom. Each picture owns a hidden floating box, two outline shapes, a label that shows the
 * picture stretching, and nine pull handles. The select band stores selStart_ and selEnd_ and
 * shows the outlines; Cut and Copy use that rectangle. Paste either floats the clipboard picture
 * in a centred box or stretches it into the rectangle. An event filter sends the boxes' mouse and
 * key events, and the pictures' key presses, to the handlers below. Putting a box down paints
 * pasted_ onto the picture, sets painted and the dirty flag, refreshes the back buffer, and parks
 * the box and its outlines.
 */
#include "paint/ui/ZoomPasteBoxes.h"

#include "common/CursorHandOver.h"
#include "designer/PaintTools.h"
#include "designer/PasteBoxGeometry.h"
#include "designer/PictureOps.h"
#include "paint/ZoomPasteBox.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Platform.h"
#include "platform/ui/BoxMouse.h"
#include "platform/ui/MouseCodes.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbShape.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace orv {
namespace {

// A box not in use waits left of its picture, and so does an outline.
constexpr int kZoomParkedBoxLeft = -1000;
// hasRectangle compares outline 0's x against this parked x, so moving an outline anywhere right
// of it counts as marking a rectangle.
constexpr QRect kZoomParkedOutline(-1000, 0, 1, 1);
// The bottom box's handles by place (the order of zoomPullHandles).
constexpr std::array<int, kZoomPullHandles> kZoomBottomHandles = {9, 10, 11, 12, 13, 16, 14, 15, 17};
// Position 8 in zoomPullHandles order is the centre handle, the only one focusHandles leaves
// visible on the box without the keys.
constexpr int kZoomCentrePlace = 8;
// boxPress hides this top-right handle. Finding it still hidden at release tells boxRelease that
// the handles need showing again.
constexpr int kZoomTopRightPlace = 1;

// These values index the items passed to mnuCCP_Opening and select the branch in cutCopyPaste.
enum ZoomCommand { kZoomCut = 0, kZoomCopy = 1, kZoomPaste = 2 };

} // namespace

ZoomPasteBoxes::ZoomPasteBoxes(std::array<Side, 2> sides, bool &dirtyFlag, const int &ccpPanel, QObject *parent)
    : QObject(parent), sides_(sides), dirtyFlag_(dirtyFlag), ccpPanel_(ccpPanel)
{
    // For each picture this creates the two outlines, one parked box, its label and its nine
    // handles, all as children, and filters the events of both the box and the picture.
    for (int which : {0, 1}) {
        PictureBox *picture = sides_[size_t(which)].picture;
        for (int n : {0, 1}) {
            auto *outline = new VbShape(picture);
            outline->setGeometry(kZoomParkedOutline);
            outline->hide();
            // Outlines are stored at 2*which + n, so slots 0 and 1 belong to the top picture and 2
            // and 3 to the bottom.
            shpScale[size_t(2 * which + n)] = outline;
        }
        auto *box = new PictureBox(picture);
        box->setObjectName(which == 0 ? QStringLiteral("picCCP_0") : QStringLiteral("picCCP_1"));
        box->canvas().setScaleMode(ScaleMode::Pixels);
        box->canvas().setAutoRedraw(true);
        box->canvas().setBackColor(BgrColor(0));
        box->setFocusPolicy(Qt::StrongFocus);
        box->setMouseTracking(true);
        box->installEventFilter(this);
        box->hide();
        box->move(kZoomParkedBoxLeft, 0);
        picCCP[size_t(which)] = box;
        auto *image = new PlainLabel(box);
        image->setScaledContents(true);
        // The label lets mouse events pass through, so presses on a stretching picture still reach
        // the box's own handlers.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        image->hide();
        imgScale[size_t(which)] = image;
        for (int place = 0; place < kZoomPullHandles; ++place) {
            auto *pull = new VbShape(box);
            pull->setBorderStyle(VbShape::Border::Dot);
            pull->setBackColor(BgrColor(0x808000));
            // Top handles fill slots 0..8 in place order. Bottom handles go through
            // kZoomBottomHandles, so the bottom's right middle (place 5) lands in slot 16.
            shpPull[size_t(which == 0 ? place : kZoomBottomHandles[size_t(place)])] = pull;
        }
        picture->installEventFilter(this);
    }
}

ZoomPasteBoxes::~ZoomPasteBoxes() = default;

bool ZoomPasteBoxes::isFloating(int which) const
{
    return !picCCP[size_t(which)]->isHidden();
}

// Outline 1 away from its parking place marks the rectangle, unless it frames a floating box.
bool ZoomPasteBoxes::hasRectangle(int which) const
{
    // A floating box also sets the outlines through fitOutlines, so a floating box never counts as
    // a rectangle.
    return !isFloating(which) && shpScale[size_t(2 * which)]->x() > kZoomParkedOutline.x();
}

VbShape *ZoomPasteBoxes::handle(int which, int place) const
{
    return shpPull[size_t(which == 0 ? place : kZoomBottomHandles[size_t(place)])];
}

QRect ZoomPasteBoxes::boxRect(int which) const
{
    return picCCP[size_t(which)]->geometry();
}

void ZoomPasteBoxes::setBoxRect(int which, const QRect &rect)
{
    picCCP[size_t(which)]->setGeometry(rect);
}

QRect ZoomPasteBoxes::rectangle(int which) const
{
    // Built from both band ends. Between beginBand and endBand, selEnd_ still holds the previous
    // release point.
    return selectionRect(selStart_[size_t(which)], selEnd_[size_t(which)]);
}

// ---- The select tool's band ------------------------------------------------------

void ZoomPasteBoxes::beginBand(int which, QPointF at)
{
    selStart_[size_t(which)] = at;
    for (int n : {0, 1}) {
        // Both outlines go back to the parked x, so hasRectangle is false until endBand, even
        // though they are shown.
        shpScale[size_t(2 * which + n)]->setGeometry(kZoomParkedOutline);
        shpScale[size_t(2 * which + n)]->show();
    }
    // Outline 1 starts at the anchor and is the one dragBand stretches.
    shpScale[size_t(2 * which + 1)]->move(QPoint(int(at.x()), int(at.y())));
    // The keys go to a box still floating, the bottom one first.
    if (which == 0 && isFloating(0) && isFloating(1)) {
        focusHandles(1);
        picCCP[1]->setFocus();
    } else if (which == 1 && !isFloating(1) && isFloating(0)) {
        focusHandles(0);
        picCCP[0]->setFocus();
    }
}

void ZoomPasteBoxes::dragBand(int which, QPointF at)
{
    // Only outline 1 follows the pointer. When selectionBand gives nothing, the band stays as it
    // was.
    if (const std::optional<QRect> band = selectionBand(selStart_[size_t(which)], at))
        shpScale[size_t(2 * which + 1)]->setGeometry(*band);
}

void ZoomPasteBoxes::endBand(int which, QPointF at)
{
    selEnd_[size_t(which)] = at;
    for (int n : {0, 1}) {
        // Both outlines now frame the rectangle, which takes outline 0 off its parked x and so
        // makes hasRectangle true.
        shpScale[size_t(2 * which + n)]->setGeometry(rectangle(which));
        shpScale[size_t(2 * which + n)]->show();
    }
}

// ---- The commands ----------------------------------------------------------------

void ZoomPasteBoxes::mnuCCP_Opening(const std::array<QAction *, 3> &items) const
{
    const bool marked = hasRectangle(0) || hasRectangle(1);
    const bool floating = isFloating(0) || isFloating(1);
    // Cut and Copy need a marked rectangle on either picture and no floating box on either. Paste
    // only needs a picture on the clipboard.
    items[kZoomCut]->setEnabled(marked && !floating);
    items[kZoomCopy]->setEnabled(marked && !floating);
    items[kZoomPaste]->setEnabled(clipboardHoldsPicture());
}

void ZoomPasteBoxes::mnuCutCopyPaste_Click(int index)
{
    // Stretching labels are hidden on pictures without a floating box; a floating box keeps its
    // label.
    for (int which : {0, 1})
        if (!isFloating(which))
            imgScale[size_t(which)]->hide();
    // pasteCommandOnTop chooses the picture from the floating states and the panel the menu was
    // opened from.
    if (pasteCommandOnTop(isFloating(0), isFloating(1), ccpPanel_))
        ZoomCutCopyPasteTop(index);
    else
        ZoomCutCopyPasteBottom(index);
}

void ZoomPasteBoxes::ZoomCutCopyPasteTop(int index)
{
    cutCopyPaste(0, index);
}

void ZoomPasteBoxes::ZoomCutCopyPasteBottom(int index)
{
    cutCopyPaste(1, index);
}

void ZoomPasteBoxes::cutCopyPaste(int which, int index)
{
    if (index == kZoomCut)
        cut(which);
    else if (index == kZoomCopy)
        copy(which);
    else if (index == kZoomPaste)
        paste(which);
}

// Cut and Copy take only a picture's own rectangle, never a box's earlier place.
void ZoomPasteBoxes::copy(int which)
{
    if (!hasRectangle(which))
        return;
    copyPictureRegion(sides_[size_t(which)].picture->image(), rectangle(which));
    // Parking the outlines after copying clears the rectangle, so a second Copy does nothing until
    // a new band is drawn.
    parkOutlines(which);
}

void ZoomPasteBoxes::cut(int which)
{
    if (!hasRectangle(which))
        return;
    const Side &s = sides_[size_t(which)];
    const QRect rect = copyPictureRegion(s.picture->image(), rectangle(which));
    // Only the area copyPictureRegion reports is filled white; an empty result leaves the picture
    // untouched.
    if (!rect.isEmpty())
        s.picture->canvas().line(rect.topLeft(), rect.bottomRight(), BgrColor(0xFFFFFF), LineShape::FilledBox);
    // The whitened area goes back to the designer: closing keeps the undo entry and asks to save.
    *s.painted = -1;
    dirtyFlag_ = true;
    finishCut(which);
}

void ZoomPasteBoxes::paste(int which)
{
    const QImage picture = platform::clipboard().picture();
    if (picture.isNull())
        return;
    // A box floating here (both pictures have one) is put down, never lost.
    if (isFloating(which))
        pasteDown(which);
    const Side &s = sides_[size_t(which)];
    PictureBox *box = picCCP[size_t(which)];
    if (!hasRectangle(which)) {
        // The clipboard picture is kept at its own size in pasted_, and each repaint stretches it
        // from there to the box's current size.
        pasted_[size_t(which)] = picture;
        // With no rectangle, the box floats at the picture's size, centred on the picture, and
        // takes the handles and the keys.
        setBoxRect(which, QRect(centredBoxPlace(picture.size(), s.picture->image().size()), picture.size()));
        box->show();
        box->raise();
        repaintBox(which);
        fitOutlines(which);
        focusHandles(which);
        box->setFocus();
        return;
    }
    const QRect into = rectangle(which);
    parkOutlines(which);
    // With a rectangle, the clipboard picture is stretched straight into it, and no box floats.
    s.picture->canvas().paintPicture(stretchNearest(picture, into.size()), into.topLeft());
    *s.painted = -1;
    dirtyFlag_ = true;
    finishCut(which);
    handOnToOtherBox(which);
}

// ---- Putting down, throwing away, parking ------------------------------------------

void ZoomPasteBoxes::pasteDown(int which)
{
    if (isFloating(which)) {
        const Side &s = sides_[size_t(which)];
        const QRect rect = boxRect(which);
        // The picture is painted at the box's present place and size, so a box dragged or resized
        // is put down as it now looks.
        s.picture->canvas().paintPicture(stretchNearest(pasted_[size_t(which)], rect.size()), rect.topLeft());
        *s.painted = -1;
        dirtyFlag_ = true;
        finishCut(which);
    }
    // The outlines are parked even when no box floated.
    parkOutlines(which);
}

void ZoomPasteBoxes::throwAway(int which)
{
    // The box's contents are dropped without painting, and painted and the dirty flag stay
    // untouched.
    parkBox(which);
    parkOutlines(which);
    imgScale[size_t(which)]->hide();
}

// The back buffer holds the picture at its own size, also while the picture is magnified.
void ZoomPasteBoxes::finishCut(int which)
{
    const Side &s = sides_[size_t(which)];
    *s.back = stretchNearest(s.picture->image(), s.back->size());
    parkBox(which);
    parkOutlines(which);
}

void ZoomPasteBoxes::parkBox(int which)
{
    PictureBox *box = picCCP[size_t(which)];
    // The keys stay with the picture, not with whatever control comes next.
    if (box->hasFocus())
        sides_[size_t(which)].picture->setFocus();
    dragging_[size_t(which)] = false;
    resizing_[size_t(which)] = false;
    box->hide();
    // Only x is moved to the parked place; y keeps the box's last row.
    box->move(kZoomParkedBoxLeft, box->y());
    box->canvas().cls();
    // Emptying pasted_ makes repaintBox do nothing until a new paste.
    pasted_[size_t(which)] = QImage();
}

void ZoomPasteBoxes::parkOutlines(int which)
{
    for (int n : {0, 1}) {
        shpScale[size_t(2 * which + n)]->hide();
        shpScale[size_t(2 * which + n)]->setGeometry(kZoomParkedOutline);
    }
}

void ZoomPasteBoxes::fitOutlines(int which)
{
    for (int n : {0, 1}) {
        shpScale[size_t(2 * which + n)]->setGeometry(outlineAround(boxRect(which)));
        shpScale[size_t(2 * which + n)]->show();
    }
}

// After Enter, Delete or a paste into a rectangle, a box floating on the other picture takes the keys.
void ZoomPasteBoxes::handOnToOtherBox(int which)
{
    // Does nothing unless the other picture has a floating box.
    const int other = 1 - which;
    if (!isFloating(other))
        return;
    focusHandles(other);
    picCCP[size_t(other)]->setFocus();
}

// ---- Handles ---------------------------------------------------------------------------

void ZoomPasteBoxes::layOutHandles(int which)
{
    const QSize size = picCCP[size_t(which)]->size();
    // Called on every Resize, this keeps the label filling the box and the handles at their
    // fractions of the new size.
    imgScale[size_t(which)]->setGeometry(QRect(QPoint(0, 0), size));
    const std::array<QRect, kZoomPullHandles> places = zoomPullHandles(size);
    for (int place = 0; place < kZoomPullHandles; ++place)
        handle(which, place)->setGeometry(places[size_t(place)]);
    if (isFloating(which))
        fitOutlines(which);
}

void ZoomPasteBoxes::FocusHandlesTop()
{
    focusHandles(0);
}

void ZoomPasteBoxes::FocusHandlesBottom()
{
    focusHandles(1);
}

// The box with the keys shows all nine handles, the other only its centre one.
void ZoomPasteBoxes::focusHandles(int which)
{
    const int other = 1 - which;
    // The centre handle of the other box is never hidden here, so it stays as shown before.
    for (int place = 0; place < kZoomPullHandles; ++place) {
        handle(which, place)->show();
        if (place != kZoomCentrePlace)
            handle(other, place)->hide();
    }
}

void ZoomPasteBoxes::setHandlesShown(int which, bool shown)
{
    for (int place = 0; place < kZoomPullHandles; ++place)
        handle(which, place)->setVisible(shown);
}

void ZoomPasteBoxes::refocusFloatingBox()
{
    // Slot 0 is the top box's first handle and slot 9 the bottom's, so whichever is visible shows
    // which box holds the handles.
    if (shpPull[0]->isVisible())
        picCCP[0]->setFocus();
    else if (shpPull[9]->isVisible())
        picCCP[1]->setFocus();
}

void ZoomPasteBoxes::showStretchingImage(int which)
{
    QLabel *image = imgScale[size_t(which)];
    // The label holds pasted_ unscaled and stretches it through setScaledContents. The picture
    // follows live drags and resizes without redrawing the canvas until repaintBox.
    image->setPixmap(QPixmap::fromImage(pasted_[size_t(which)]));
    image->setGeometry(QRect(QPoint(0, 0), picCCP[size_t(which)]->size()));
    image->show();
    image->raise();
}

// The box shows its picture stretched to the box's present size.
void ZoomPasteBoxes::repaintBox(int which)
{
    PictureBox *box = picCCP[size_t(which)];
    imgScale[size_t(which)]->hide();
    // Nothing is drawn when there is no pasted picture, or when the box has no area.
    if (!pasted_[size_t(which)].isNull() && !box->size().isEmpty())
        box->canvas().setPicture(stretchNearest(pasted_[size_t(which)], box->size()));
}

// ---- Events ------------------------------------------------------------------------------

bool ZoomPasteBoxes::eventFilter(QObject *watched, QEvent *event)
{
    // Every event of a box goes to boxEvent. From a picture, only key presses are taken, and its
    // other events pass on.
    for (int which : {0, 1}) {
        if (watched == picCCP[size_t(which)])
            return boxEvent(which, event);
        if (watched == sides_[size_t(which)].picture && event->type() == QEvent::KeyPress)
            return pictureKey(which, static_cast<QKeyEvent *>(event)->key());
    }
    return QObject::eventFilter(watched, event);
}

bool ZoomPasteBoxes::boxEvent(int which, QEvent *event)
{
    // Mouse events are sent to the three handlers and consumed; all other events fall through to
    // the switch.
    if (dispatchBoxMouse(
            event, [&](QPoint at) { boxPress(which, at); },
            [&](QPoint at, QPoint global, bool leftHeld) { boxMove(which, at, global, leftHeld); },
            [&](QPoint global) { boxRelease(which, global); }))
        return true;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        return boxKeyPress(which, key->key(), key->modifiers());
    }
    case QEvent::KeyRelease:
        boxKeyRelease(which, static_cast<QKeyEvent *>(event)->key());
        // Key releases are seen but not consumed, so they still reach the box.
        return false;
    case QEvent::Resize:
        layOutHandles(which);
        return false;
    default:
        return false;
    }
}

void ZoomPasteBoxes::boxPress(int which, QPoint at)
{
    // grab_ is the press point in box pixels, and boxMove subtracts it so the box keeps its offset
    // under the pointer.
    grab_[size_t(which)] = at;
    showStretchingImage(which);
    // Every handle on both boxes hides except the other box's centre one while the press lasts.
    for (int place = 0; place < kZoomPullHandles; ++place)
        if (place != kZoomCentrePlace) {
            handle(0, place)->hide();
            handle(1, place)->hide();
        }
    handle(which, kZoomCentrePlace)->hide();
    // The middle drags the box; an edge zone sizes it.
    if (zoomBoxZone(at, picCCP[size_t(which)]->size()) == ZoomBoxZone::Centre) {
        dragging_[size_t(which)] = true;
        // The box's place before the drag, which boxRelease restores when the box is let go
        // outside the view.
        dragStart_[size_t(which)] = picCCP[size_t(which)]->pos();
        parkOutlines(which);
    } else {
        resizing_[size_t(which)] = true;
    }
}

void ZoomPasteBoxes::boxMove(int which, QPoint at, QPoint global, bool leftHeld)
{
    PictureBox *box = picCCP[size_t(which)];
    const ZoomBoxZone zone = zoomBoxZone(at, box->size());
    // The cursor tracks the zone under the pointer, except while the box is being dragged.
    if (!leftHeld || !dragging_[size_t(which)])
        box->setCursor(zoomBoxCursor(zone));
    if (!leftHeld)
        return;
    if (dragging_[size_t(which)]) {
        // A grab at (12,8) with the pointer at (200,150) in the picture's pixels puts the box at
        // (188,142).
        box->move(sides_[size_t(which)].picture->mapFromGlobal(global) - grab_[size_t(which)]);
    } else if (resizing_[size_t(which)] && zone != ZoomBoxZone::Centre) {
        // The zone is worked out again on every move from the current pointer, not kept from the
        // press. As the box changes size, the same motion may switch zones.
        setBoxRect(which, zoomBoxAfterEdgeDrag(boxRect(which), zone, at));
    }
}

void ZoomPasteBoxes::boxRelease(int which, QPoint global)
{
    PictureBox *box = picCCP[size_t(which)];
    if (dragging_[size_t(which)]) {
        dragging_[size_t(which)] = false;
        // Let go over its own picture the box stays there; anywhere else,
        // the other picture too, it goes back to where it was.
        QWidget *view = sides_[size_t(which)].picture->parentWidget();
        // The view is the picture's parent. A release outside its rectangle sends the box back to
        // dragStart_.
        if (!view->rect().contains(view->mapFromGlobal(global)))
            box->move(dragStart_[size_t(which)]);
        fitOutlines(which);
        box->setFocus();
    }
    resizing_[size_t(which)] = false;
    repaintBox(which);
    if (handle(which, kZoomTopRightPlace)->isHidden())
        focusHandles(which);
}

bool ZoomPasteBoxes::boxKeyPress(int which, int key, Qt::KeyboardModifiers modifiers)
{
    // Without a floating box, keys are left for the box's normal handling.
    if (!isFloating(which))
        return false;
    if (isEnterKey(key) || key == Qt::Key_Delete) {
        if (isEnterKey(key))
            pasteDown(which);
        else
            throwAway(which);
        imgScale[size_t(which)]->hide();
        handOnToOtherBox(which);
        return true;
    }
    const int code = arrowKeyCode(key);
    if (code == 0)
        return false;
    // The first arrow press swaps to the stretching label and hides the handles. boxKeyRelease
    // repaints and shows them again.
    if (imgScale[size_t(which)]->isHidden()) {
        showStretchingImage(which);
        setHandlesShown(which, false);
    }
    const int shift = shiftCode(modifiers);
    // Focus-moving arrow keys are always consumed, but they move the keys only when both pictures
    // have a floating box.
    if (const std::optional<PasteBoxFocus> focus = pasteBoxFocusKey(shift, code)) {
        if (isFloating(0) && isFloating(1))
            picCCP[*focus == PasteBoxFocus::Top ? 0 : 1]->setFocus();
        return true;
    }
    // When pasteBoxAfterKey gives nothing, the box stays, and the key is still consumed.
    if (const std::optional<QRect> after = pasteBoxAfterKey(boxRect(which), shift, code)) {
        setBoxRect(which, *after);
        fitOutlines(which);
    }
    return true;
}

void ZoomPasteBoxes::boxKeyRelease(int which, int key)
{
    if (!isFloating(which))
        return;
    if (arrowKeyCode(key) != 0)
        repaintBox(which);
    setHandlesShown(which, true);
}

// Enter and Delete on a picture whose box floats, while the picture is not magnified.
bool ZoomPasteBoxes::pictureKey(int which, int key)
{
    // This acts only with the select tool, a floating box on this picture, and the picture's
    // zoomed value at 0.
    if (!paintToolState().is(PaintTool::SelectCrop) || !isFloating(which) || *sides_[size_t(which)].zoomed != 0)
        return false;
    if (isEnterKey(key))
        pasteDown(which);
    else if (key == Qt::Key_Delete)
        throwAway(which);
    else
        return false;
    handOnToOtherBox(which);
    return true;
}

void ZoomPasteBoxes::pictureClick(int which, int button)
{
    // A left click on the picture outside its box puts the box down under the same conditions as
    // pictureKey.
    if (button != kLeftButton || !paintToolState().is(PaintTool::SelectCrop) || !isFloating(which) ||
        *sides_[size_t(which)].zoomed != 0)
        return;
    pasteDown(which);
}

} // namespace orv
