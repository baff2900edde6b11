/*
 * Builds and runs the multiple-undo window. Each of three frames, one per undo stack, holds a grey
 * viewport over a tall strip of numbered thumbnails that a scroll bar moves by fixed pages, plus a
 * dotted highlight; a preview label sits above them. PrepareUndoWindow moves the chosen stack's
 * frame to the shown place and previews its newest slot, then Form_Activate fills that stack's
 * thumbnails from the undo store. A thumbnail click, caught by the event filter through its slot
 * property, moves the highlight and the preview. OK hands the previewed entry to the matching
 * panel through the store; OK and Cancel both hide the window and park the frames.
 */
#include "designer/ui/frmPicundo.h"

#include "common/EventSounds.h"
#include "common/FileHelpers.h"
#include "common/ui/WindowHelpers.h"
#include "designer/PaintTools.h"
#include "designer/ui/DesignControls.h"
#include "platform/Canvas.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace orv {
namespace {

// Client size in twips: a frame at kShownLeft, 4485 wide, ends at 8625, inside the 8655 width,
// while a Left of 8850 or more lies past it.
constexpr int kClientWidth = 8655;
constexpr int kClientHeight = 5325;
constexpr int kShownLeft = 4140;
// Where OK and Cancel leave the frames: all outside the client area.
constexpr std::array<int, frmPicundo::kFrameCount> kParkedLefts = {17700, 8850, 13275};
// Frames start outside the client area, the third at a negative Left; none equals kShownLeft, so
// shownStack is empty until PrepareUndoWindow runs.
constexpr std::array<int, frmPicundo::kFrameCount> kCreatedLefts = {17700, 8850, -13275};
constexpr std::array<const char *, frmPicundo::kFrameCount> kFrameCaptions = {"Top", "Bottom", "End label"};
// The strip's Top for each value of its scroll bar, 1 to 10.
constexpr std::array<int, 10> kPageTops = {0, -1525, -3065, -4590, -6115, -7645, -9180, -10705, -12245, -13770};

constexpr BgrColor kHighlightBorder{0xFF0000};
constexpr BgrColor kChosenNumber{0xFFFF00};
constexpr BgrColor kBlack{0x000000};

// Indexed by stack value; a size gives the white fallback when that stack's resource bitmap is
// missing or fails to load.
constexpr int kPlaceholderResources[] = {1001, 1002, 1004};
constexpr QSize kPanelSizes[] = {{270, 270}, {263, 301}, {263, 22}};

constexpr int stackIndex(UndoStack stack)
{
    return static_cast<int>(stack);
}

// A thumbnail's place on its strip, in twips: four to a row for the
// pictures, one to a row for the end-label strip.
QRect thumbnailPlace(int slot)
{
    const UndoStack stack = *UndoStore::stackOfSlot(slot);
    // k counts from the stack's newest slot, which sits at the top left. Example: a picture slot
    // with k 5 lands at row 1, column 1, at 1020 by 1755; an end-label slot with k 2 at top 30 +
    // round(36000 / 47) = 796.
    const int k = slot - UndoStore::newestSlot(stack);
    if (stack == UndoStack::EndLabel)
        return {645, 30 + int(std::lround(k * 18000.0 / 47)), 3285, 300};
    return {15 + 1005 * (k % 4), 225 + 1530 * (k / 4), 960, 1275};
}

QRect numberPlace(int slot)
{
    const QRect thumb = thumbnailPlace(slot);
    // End-label numbers sit left of their thumbnail in the same row; picture numbers sit 195 twips
    // above theirs, 210 in from its left.
    if (UndoStore::stackOfSlot(slot) == UndoStack::EndLabel)
        return {60, thumb.top() + 45, 525, 210};
    return {thumb.left() + 210, thumb.top() - 195, 525, 210};
}

void showPicture(QLabel *image, const QImage &picture)
{
    // A null picture, as an empty slot gives, blanks the label rather than showing an empty
    // pixmap.
    if (picture.isNull())
        image->clear();
    else
        image->setPixmap(QPixmap::fromImage(picture));
}

void putInPanel(PictureBox *panel, const QImage &picture)
{
    panel->canvas().setPicture(picture);
}

} // namespace

QImage undoPlaceholder(UndoStack stack)
{
    const int i = stackIndex(stack);
    QImage picture;
    if (const auto data = resourceData(kPlaceholderResources[i], QStringLiteral("BITMAP")))
        picture.loadFromData(*data);
    if (picture.isNull()) {
        picture = QImage(kPanelSizes[i], QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    return picture;
}

frmPicundo::frmPicundo(DesignControls &controls, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      controls_(controls)
{
    setObjectName(QStringLiteral("frmPicundo"));
    setFixedSize(px(kClientWidth), px(kClientHeight));

    // The preview sits directly in the window, 420 twips down, on no strip.
    imgUndo[0] = new PlainLabel(this);
    imgUndo[0]->setFrameStyle(QFrame::Box | QFrame::Plain);
    imgUndo[0]->move(0, px(420));
    // Frames and thumbnails must exist before resetHighlight, which moves each stack's highlight
    // and recolours its numbers.
    for (int i = 0; i < kFrameCount; ++i)
        createFrame(i);
    for (UndoStack stack : {UndoStack::Top, UndoStack::Bottom, UndoStack::EndLabel})
        resetHighlight(stack);

    Command2 = new QPushButton(QStringLiteral("OK"), this);
    placeTwips(Command2, 4140, 4905, 2235, 420);
    connect(Command2, &QPushButton::clicked, this, &frmPicundo::Command2_Click);
    Command1 = new QPushButton(QStringLiteral("Cancel"), this);
    placeTwips(Command1, 6390, 4905, 2235, 420);
    connect(Command1, &QPushButton::clicked, this, &frmPicundo::Command1_Click);

    RemoveCloseMenuItem(this);
    centreOnScreen();
}

void frmPicundo::createFrame(int index)
{
    const auto i = size_t(index);
    Frame1[i] = new QGroupBox(QString::fromLatin1(kFrameCaptions[i]), this);
    Frame1[i]->resize(px(4485), px(4830));
    setFrameLeft(index, kCreatedLefts[i]);

    // The grey viewport clips the strip, which is 18480 twips tall against its 4605; scrolling
    // moves the strip inside it.
    picFalses[i] = new QWidget(Frame1[i]);
    placeTwips(picFalses[i], 45, 180, 4035, 4605);
    picFalses[i]->setAutoFillBackground(true);
    QPalette grey = picFalses[i]->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    picFalses[i]->setPalette(grey);
    picRoll[i] = new QWidget(picFalses[i]);
    placeTwips(picRoll[i], 0, 0, 4035, 18480);

    vscPic[i] = new QScrollBar(Qt::Vertical, Frame1[i]);
    placeTwips(vscPic[i], 4110, 165, 315, 4605);
    // Ten pages, matching kPageTops; the captured index lets one handler serve all three bars.
    vscPic[i]->setRange(1, 10);
    vscPic[i]->setValue(1);
    connect(vscPic[i], &QScrollBar::valueChanged, this, [this, index] { vscPic_Change(index); });

    const auto stack = static_cast<UndoStack>(index);
    for (int slot = UndoStore::newestSlot(stack); slot <= UndoStore::oldestSlot(stack); ++slot)
        createThumbnail(slot);

    auto *shape = new VbShape(picRoll[i]);
    shape->setBorderColor(kHighlightBorder);
    shape->setBorderStyle(VbShape::Border::Dot);
    // The highlight is 30 twips larger each way than a thumbnail (990 by 1305 against 960 by
    // 1275), so highlight sets it 15 twips up and left to frame one.
    const QSize size = stack == UndoStack::EndLabel ? QSize(3315, 330) : QSize(990, 1305);
    placeTwips(shape, 0, 0, size.width(), size.height());
    (index == 0 ? Shape1 : index == 1 ? Shape2 : Shape3) = shape;
}

void frmPicundo::createThumbnail(int slot)
{
    QWidget *strip = picRoll[size_t(stackIndex(*UndoStore::stackOfSlot(slot)))];
    const QRect place = thumbnailPlace(slot);
    auto *image = new PlainLabel(strip);
    image->setFrameStyle(QFrame::Box | QFrame::Plain);
    image->setScaledContents(true);
    placeTwips(image, place.x(), place.y(), place.width(), place.height());
    // eventFilter reads this property to tell a thumbnail from any other watched widget and to
    // learn its slot.
    image->setProperty("slot", slot);
    image->installEventFilter(this);
    imgUndo[size_t(slot)] = image;

    const QRect numberAt = numberPlace(slot);
    auto *number = new VbLabel(strip);
    placeTwips(number, numberAt.x(), numberAt.y(), numberAt.width(), numberAt.height());
    number->setAlignment(Qt::AlignCenter);
    // Numbers restart in each stack: the newest slot shows 1.
    number->setCaption(QString::number(slot - UndoStore::newestSlot(*UndoStore::stackOfSlot(slot)) + 1));
    lblUndoo[size_t(slot)] = number;
}

void frmPicundo::centreOnScreen()
{
    if (const QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());
}

void frmPicundo::setFrameLeft(int index, int twips)
{
    // Lefts are kept in twips so shownStack can compare them exactly against kShownLeft.
    frameLeft_[size_t(index)] = twips;
    Frame1[size_t(index)]->move(px(twips), 0);
}

void frmPicundo::parkFrames()
{
    for (int i = 0; i < kFrameCount; ++i)
        setFrameLeft(i, kParkedLefts[size_t(i)]);
}

std::optional<UndoStack> frmPicundo::shownStack() const
{
    for (int i = 0; i < kFrameCount; ++i) {
        // The lowest index wins if several frames stand at the shown place.
        if (frameLeft_[size_t(i)] == kShownLeft)
            return static_cast<UndoStack>(i);
    }
    return std::nullopt;
}

void frmPicundo::PrepareUndoWindow(int which, bool isEndLabel)
{
    std::optional<UndoStack> stack;
    if (isEndLabel) {
        setFrameLeft(0, 17700);
        setFrameLeft(1, 8850);
        setFrameLeft(2, kShownLeft);
        stack = UndoStack::EndLabel;
    } else if (which == -1) {
        // The end-label frame keeps whatever Left it has here.
        setFrameLeft(0, kShownLeft);
        setFrameLeft(1, 13275);
        stack = UndoStack::Top;
    } else if (which == 0) {
        setFrameLeft(0, 17700);
        setFrameLeft(1, kShownLeft);
        setFrameLeft(2, 13275);
        stack = UndoStack::Bottom;
    }
    // With which neither -1 nor 0 and isEndLabel false, no stack is chosen: frames, title and
    // preview stay as they were.
    if (!stack)
        return;
    static const char *const captions[] = {" Multiple Undo Top", " Multiple Undo Bottom", " Multiple Undo End label"};
    setWindowTitle(QString::fromLatin1(captions[stackIndex(*stack)]));
    // Previews the newest slot, where the constructor, OK and Cancel all leave the highlight.
    showPreview(UndoStore::newestSlot(*stack));
}

void frmPicundo::Form_Activate()
{
    // A bar emits valueChanged only when its value changes, which puts its strip back at top 0
    // through vscPic_Change.
    for (QScrollBar *bar : vscPic)
        bar->setValue(1);
    const auto stack = shownStack();
    if (!stack)
        return;
    // Only the stack on view is refreshed; with every frame parked nothing is.
    refreshThumbnails(*stack);
    // An empty stack has no entry in its newest slot, so the preview shows the placeholder.
    if (undoStore().isEmpty(*stack))
        showPreview(UndoStore::newestSlot(*stack));
}

void frmPicundo::refreshThumbnails(UndoStack stack)
{
    for (int slot = UndoStore::newestSlot(stack); slot <= UndoStore::oldestSlot(stack); ++slot)
        showPicture(imgUndo[size_t(slot)], undoStore().imgUndo(slot));
}

// The preview shows the entry of a slot, or the stack's placeholder when the
// slot is empty; only an entry can be put back by OK.
void frmPicundo::showPreview(int slot)
{
    const QImage &entry = undoStore().imgUndo(slot);
    // The preview lives in the store's kPreviewSlot; previewSlot_ keeps the chosen slot even when
    // it is empty.
    undoStore().setPreview(entry.isNull() ? undoPlaceholder(*UndoStore::stackOfSlot(slot)) : entry);
    previewSlot_ = slot;
    showPicture(imgUndo[0], undoStore().imgUndo(UndoStore::kPreviewSlot));
    // adjustSize fits the label to the picture, whose size differs per stack.
    imgUndo[0]->adjustSize();
}

void frmPicundo::imgUndo_Click(int slot)
{
    const auto stack = UndoStore::stackOfSlot(slot);
    // Clicks on a stack not on view, or on a slot that belongs to no stack, are ignored.
    if (!stack || stack != shownStack())
        return;
    highlight(slot);
    showPreview(slot);
    PlayFunSound(32);
}

VbShape *frmPicundo::highlightOf(UndoStack stack) const
{
    return stack == UndoStack::Top ? Shape1 : stack == UndoStack::Bottom ? Shape2 : Shape3;
}

void frmPicundo::highlight(int slot)
{
    const UndoStack stack = *UndoStore::stackOfSlot(slot);
    const QRect thumb = thumbnailPlace(slot);
    // The 15-twip offset centres the larger highlight on the thumbnail; raise keeps it above the
    // thumbnails.
    moveTwips(highlightOf(stack), thumb.left() - 15, thumb.top() - 15);
    highlightOf(stack)->raise();
    for (int n = UndoStore::newestSlot(stack); n <= UndoStore::oldestSlot(stack); ++n) {
        VbLabel *number = lblUndoo[size_t(n)];
        // The chosen number gets yellow on an opaque black back; every other number black on a
        // transparent one.
        number->setForeColor(n == slot ? kChosenNumber : kBlack);
        number->setBackColor(kBlack);
        number->setTransparent(n != slot);
    }
}

void frmPicundo::resetHighlight(UndoStack stack)
{
    highlight(UndoStore::newestSlot(stack));
}

void frmPicundo::vscPic_Change(int index)
{
    const int value = vscPic[size_t(index)]->value();
    // Values outside 1 to 10 leave the strip where it is.
    if (value >= 1 && value <= int(kPageTops.size()))
        moveTwips(picRoll[size_t(index)], 0, kPageTops[size_t(value - 1)]);
}

// OK puts the previewed entry back and keeps the picture it replaces as the
// newest entry, so the choice can itself be undone. A placeholder puts
// nothing back: it would whiten the panel and lose what it showed.
void frmPicundo::Command2_Click()
{
    // With every frame parked, OK only leaves.
    if (const auto stack = shownStack()) {
        const bool endLabel = *stack == UndoStack::EndLabel;
        PictureBox *panel = endLabel                   ? controls_.pic[4]
                            : *stack == UndoStack::Top ? controls_.picTpictureB
                                                       : controls_.picDPictureB;
        // restoreEntry receives the panel's current picture; when it yields no entry, as for a
        // placeholder preview, nothing is written, no dirty flag is set and no sound plays.
        if (const auto entry = undoStore().restoreEntry(previewSlot_, panel->image())) {
            putInPanel(panel, *entry);
            // End-label entries are written to both pic[4] and pic[5].
            if (endLabel)
                putInPanel(controls_.pic[5], *entry);
            controls_.DirtyFlag = true;
            PlayEventSound(QStringLiteral("Undo"), 0);
        }
        // The highlight returns to the newest slot for the next showing.
        resetHighlight(*stack);
    }
    leave();
}

void frmPicundo::Command1_Click()
{
    // Cancel resets the highlight of every stack and writes nothing.
    for (UndoStack stack : {UndoStack::Top, UndoStack::Bottom, UndoStack::EndLabel})
        resetHighlight(stack);
    leave();
}

void frmPicundo::leave()
{
    hide();
    // Parking leaves shownStack empty until the next PrepareUndoWindow.
    parkFrames();
    PaintToolState &state = paintToolState();
    // Focus returns to the panel ActivePanel names, -1 top and 0 bottom; any other value focuses
    // neither.
    if (state.ActivePanel == -1)
        controls_.picTpictureB->setFocus();
    else if (state.ActivePanel == 0)
        controls_.picDPictureB->setFocus();
    state.PopupPending = 0;
}

bool frmPicundo::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release on a widget with a slot property counts as a thumbnail click; the
    // event is passed on either way.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const QVariant slot = watched->property("slot");
        if (slot.isValid())
            imgUndo_Click(slot.toInt());
    }
    return QWidget::eventFilter(watched, event);
}

void frmPicundo::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && isMaximized())
        QTimer::singleShot(0, this, &QWidget::showNormal);
    QWidget::changeEvent(event);
}

// The window manager may still offer to close a window without a close
// button; only the program's own unload at exit closes this one.
void frmPicundo::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    // The undo history is cleared only on this program-driven close, not when the window is merely
    // hidden.
    undoStore().ClearUndoHistory();
    parkFrames();
    event->accept();
}

} // namespace orv
