/*
 * Runs the main window's colour bar by filtering the events of its swatches and of the Label5
 * marker, and passing them to the lblDrwcolor handlers. Presses pick the drawing or replacer
 * colour or, with Shift, colour the end-label text or strip. Releases open the replace-colours
 * menu or play the click sound, and drops take palette colours or the dragged marker. A new
 * drawing colour goes to swatch 0, to the fill colour of both design canvases and to the brush
 * outlines together. The replace command reads swatches 0 and 26 and pushes an undo entry before
 * it paints.
 */
#include "designer/ui/ColorBar.h"
#include "designer/ui/EndLabelStrips.h"

#include "common/EventSounds.h"
#include "designer/ColorReplace.h"
#include "designer/PaintTools.h"
#include "designer/PaletteColorDrag.h"
#include "designer/UndoStore.h"
#include "designer/ui/ControlDrag.h"
#include "designer/ui/DesignControls.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Sound.h"
#include "platform/ui/MouseCodes.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace orv {

namespace {

// Swatch indexes: 0 is the drawing colour, 1 to 25 are the saved colours and 26 is the replacer
// colour.
constexpr int kDrawing = 0;
constexpr int kLastSaved = 25;
constexpr int kReplacer = 26;

bool isSaved(int index)
{
    return index >= 1 && index <= kLastSaved;
}

} // namespace

ColorBar::ColorBar(DesignControls &controls, QMenu *mnuSprybrs, QObject *parent)
    : QObject(parent), c_(controls), mnuSprybrs_(mnuSprybrs)
{
    for (VbLabel *swatch : c_.lblDrwcolor) {
        swatch->setMouseTracking(true);
        swatch->setAcceptDrops(true);
        // Mouse tracking lets MouseMove reach the filter with no button held, so the help line
        // updates on hover; drops are enabled so palette colours and the marker can land here.
        swatch->installEventFilter(this);
    }
    // A new caption on the drawing colour or a saved one is how other
    // windows hand the paint tools a colour they set there.
    for (int i = kDrawing; i <= kLastSaved; ++i)
        connect(c_.lblDrwcolor[size_t(i)], &VbLabel::captionChanged, this, [this, i] { lblDrwcolor_Change(i); });
    // Label5 is the X marker; its presses and moves go through markerWatch_ to decide when to
    // start a drag of it.
    c_.Label5->installEventFilter(this);
    connect(c_.Command7, &QPushButton::clicked, this, &ColorBar::Command7_Click);
}

void ColorBar::lblDrwcolor_MouseDown(int index, int button, int shift)
{
    const BgrColor color = c_.lblDrwcolor[size_t(index)]->backColor();
    // Shift must equal the Shift code exactly: Shift together with Ctrl or Alt matches no branch,
    // and the press does nothing. A left press on swatch 0 sets its own colour again.
    if (shift == 0 && button == kLeftButton && index != kReplacer) {
        // The picture-text panel, which also takes the colour, is not part of the window yet.
        setDrawingColor(color);
    } else if (shift == 0 && button == kRightButton && index != kDrawing) {
        // A right press on the replacer itself also lands here and copies its own colour; its
        // release then opens the menu in lblDrwcolor_MouseUp.
        c_.lblDrwcolor[kReplacer]->setBackColor(color);
        setBrushOutlines(color);
    } else if (shift == kShiftKey && button == kLeftButton && index != kReplacer) {
        applyEndLabelTextColor(c_, color);
    } else if (shift == kShiftKey && button == kRightButton && index != kReplacer) {
        paintEndLabelStripColor(c_, color);
    }
}

void ColorBar::lblDrwcolor_MouseUp(int index, int button, QPoint globalPos)
{
    // Only a right release on the replacer, with a menu present, shows the menu. It is moved left
    // by its own width, so a pointer at x 500 and a width of 120 open it at x 380.
    if (index != kReplacer || button != kRightButton || !mnuSprybrs_)
        return;
    // Right-aligned on the pointer.
    mnuSprybrs_->popup(globalPos - QPoint(mnuSprybrs_->sizeHint().width(), 0));
}

void ColorBar::lblDrwcolor_Change(int index)
{
    const BgrColor drawing = c_.lblDrwcolor[kDrawing]->backColor();
    c_.picTpictureB->canvas().setFillColor(drawing);
    c_.picDPictureB->canvas().setFillColor(drawing);
    // The fill stays the drawing colour, while the outlines take the changed swatch's colour,
    // which for a saved swatch is not the fill colour.
    setBrushOutlines(c_.lblDrwcolor[size_t(index)]->backColor());
}

void ColorBar::lblDrwcolor_Click()
{
    PlayFunSound();
}

void ColorBar::lblDrwcolor_MouseMove(int index)
{
    // Hovering over any swatch hides every outline in shpPBrh, not only the two that
    // setBrushOutlines colours.
    for (VbShape *outline : c_.shpPBrh)
        outline->hide();
    if (index == kDrawing)
        c_.lblHlp->setCaption(QStringLiteral("Shows the current drawing color for all painting operations "));
    else if (index == kReplacer)
        c_.lblHlp->setCaption(QStringLiteral("Shows the current replacer color"));
    else
        c_.lblHlp->setCaption(QStringLiteral("Left click(DrawingColor) Right click(ReplacerColor) sets one of 25 saved "
                                             "colors, Drop the X on any box to pick a custom color"));
}

void ColorBar::lblDrwcolor_DragDrop(int index, const DroppedControl &source)
{
    if (!source.isLabel)
        return;
    // Of all labels only the X marker counts; any other label dropped here beeps.
    if (source.name == QLatin1String("Label5"))
        dropMarker(index);
    else
        platform::sound().beep();
}

void ColorBar::lblDrwcolor_DragDrop(int index, const PaletteColorDrag &source)
{
    // The drawing and replacer swatches ignore palette drops; only swatches 1 to 25 are
    // overwritten.
    if (isSaved(index))
        c_.lblDrwcolor[size_t(index)]->setBackColor(source.color);
}

void ColorBar::mnuSpraybars_Click(int index)
{
    // Entry 4 (Cancel) and any other index change nothing.
    if (index == 0)
        replaceColors(false);
    else if (index == 2)
        replaceColors(true);
}

void ColorBar::Command7_Click()
{
    const auto chosen = platform::dialogs().chooseColor(c_.lblDrwcolor[kDrawing]->backColor(), QString());
    // A cancelled dialog leaves every colour as it was and plays no sound.
    if (!chosen)
        return;
    setDrawingColor(*chosen);
    // Plays the same sound as clicking a swatch.
    lblDrwcolor_Click();
}

void ColorBar::rldColor()
{
    const ColorBarColors stored = readColorBarSettings();
    for (size_t i = 0; i < stored.size(); ++i)
        c_.lblDrwcolor[i]->setBackColor(stored[i]);
}

ColorBarColors ColorBar::colors() const
{
    ColorBarColors bar;
    // Reads as many swatches as ColorBarColors holds, from index 0, in the same order that
    // rldColor writes them back.
    for (size_t i = 0; i < bar.size(); ++i)
        bar[i] = c_.lblDrwcolor[i]->backColor();
    return bar;
}

void ColorBar::windowKeyUp(int, Qt::KeyboardModifiers modifiers)
{
    // A release with Shift, Ctrl or Alt held skips this; a plain key release sets the drawing
    // colour again as the fill of both pictures.
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return;
    const BgrColor drawing = c_.lblDrwcolor[kDrawing]->backColor();
    c_.picTpictureB->canvas().setFillColor(drawing);
    c_.picDPictureB->canvas().setFillColor(drawing);
}

bool ColorBar::eventFilter(QObject *watched, QEvent *event)
{
    // The marker is checked first because it is not a swatch, and indexOf would not find it.
    if (watched == c_.Label5)
        return filterMarker(event);
    const int index = indexOf(watched);
    return index >= 0 ? filterSwatch(index, event) : QObject::eventFilter(watched, event);
}

int ColorBar::indexOf(const QObject *label) const
{
    for (size_t i = 0; i < c_.lblDrwcolor.size(); ++i) {
        if (c_.lblDrwcolor[i] == label)
            return int(i);
    }
    // Returns -1 when the object is not one of the swatches.
    return -1;
}

bool ColorBar::filterSwatch(int index, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        lblDrwcolor_MouseDown(index, buttonCode(mouse->button()), shiftCode(mouse->modifiers()));
        // Returning true keeps the press from reaching the label itself.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        lblDrwcolor_MouseUp(index, buttonCode(mouse->button()), mouse->globalPosition().toPoint());
        // A click is a left release that ends inside the swatch, so dragging off before letting go
        // plays no sound.
        if (mouse->button() == Qt::LeftButton &&
            c_.lblDrwcolor[size_t(index)]->rect().contains(mouse->position().toPoint()))
            lblDrwcolor_Click();
        return true;
    }
    case QEvent::MouseMove:
        lblDrwcolor_MouseMove(index);
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // Palette colours are tried before control data, so a drag that carries both is taken as a
        // colour.
        if (const auto colour = droppedPaletteColor(*drop->mimeData())) {
            // Enter and move must be accepted as well, or no drop is offered; the handler runs
            // only on the drop itself.
            drop->acceptProposedAction();
            if (event->type() == QEvent::Drop)
                lblDrwcolor_DragDrop(index, *colour);
            return true;
        }
        const auto source = droppedControl(*drop->mimeData());
        // Only labels are taken; anything else passes over the bar unnoticed.
        if (!source || !source->isLabel) {
            // Ignoring tells the drag that this target refuses it, but the event is still
            // consumed.
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            lblDrwcolor_DragDrop(index, *source);
        return true;
    }
    default:
        return false;
    }
}

bool ColorBar::filterMarker(QEvent *event)
{
    // Anything short of a drag returns false, so the marker still gets its own presses, releases
    // and plain moves.
    if (markerWatch_.follow(*event) != DragPress::Drag)
        return false;
    // Blocks until the drag ends; a drop on a saved swatch then reaches dropMarker through
    // filterSwatch.
    startControlDrag(*c_.Label5);
    return true;
}

void ColorBar::setDrawingColor(BgrColor color)
{
    c_.lblDrwcolor[kDrawing]->setBackColor(color);
    c_.picTpictureB->canvas().setFillColor(color);
    c_.picDPictureB->canvas().setFillColor(color);
    setBrushOutlines(color);
}

// The brush outlines of both pictures show the colour last chosen, drawing or replacer.
void ColorBar::setBrushOutlines(BgrColor color)
{
    for (int i : {0, 1}) {
        c_.shpPBrh[size_t(i)]->setBackColor(color);
        c_.shpPBrh[size_t(i)]->setBorderColor(color);
    }
}

void ColorBar::replaceColors(bool top)
{
    // Ctrl+U then undoes the picture the command changed.
    paintToolState().ActivePanel = top ? -1 : 0;
    PictureBox *picture = top ? c_.picTpictureB : c_.picDPictureB;
    // The untouched picture goes on the undo stack before the change, so undo brings it back;
    // UndoStore::push does not keep a null picture.
    undoStore().push(top ? UndoStack::Top : UndoStack::Bottom, picture->image());
    // ReplaceColor writes into this copy, which detaches from the pushed entry, so that entry
    // keeps the old pixels.
    QImage replaced = picture->image();
    // Passes the drawing colour and then the replacer colour, as swatches 0 and 26 hold them at
    // this moment.
    ReplaceColor(replaced, c_.lblDrwcolor[kDrawing]->backColor(), c_.lblDrwcolor[kReplacer]->backColor());
    picture->canvas().setPicture(replaced);
    c_.DirtyFlag = true;
}

void ColorBar::dropMarker(int index)
{
    // The marker recolours only saved swatches; dropped on the drawing or replacer swatch it does
    // nothing.
    if (!isSaved(index))
        return;
    VbLabel *swatch = c_.lblDrwcolor[size_t(index)];
    const auto chosen = platform::dialogs().chooseColor(swatch->backColor(), QString());
    // Cancelling beeps and keeps the swatch's colour.
    if (!chosen) {
        QApplication::beep();
        return;
    }
    swatch->setBackColor(*chosen);
}

} // namespace orv
