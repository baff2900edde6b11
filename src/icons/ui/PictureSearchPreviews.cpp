/*
 * Builds the preview side of the picture search window: two preview pictures, their path boxes, a
 * progress strip and the mode, load and copy buttons, all placed in twips on frmDvPicQLN. Choosing
 * a row in any result list runs List1_Click, which walks previewSteps for the current mode,
 * drawing progress and reading the file into the bottom preview, the top preview or both. bottom_
 * and top_ keep the last pictures read and are shared by copy, the save menu and the load buttons;
 * a null image means that side holds nothing. The load buttons first pass through askToSave, then
 * stretch the held pictures into the designer's panels, mark the design dirty and hide the window.
 * An event filter turns presses on the previews into a mode choice and the save menu, and sends
 * focus back to the shown result list after a mode button is released.
 */
#include "icons/ui/PictureSearchPreviews.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "common/TextFitting.h"
#include "common/ui/ExitAll.h"
#include "common/ui/WindowHelpers.h"
#include "designer/PictureOps.h"
#include "designer/ui/DesignControls.h"
#include "icons/ui/frmDvPicQLN.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/Images.h"
#include "platform/NoFileNamed.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"
#include "projects/ProjectState.h"

#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace orv {
namespace {

// Played by chooseMode for every mode except Both.
constexpr int kModeSound = 22;
// The progress strip's size in twips; DrawPreviewProgress fills width * step / 20, so step 20
// fills all 2145.
constexpr int kProgressWidth = 2145;
constexpr int kProgressHeight = 225;
constexpr BgrColor kProgressFill{0xFF};

// All preview buttons share one height of 315 twips; only the caption, place and width differ.
QPushButton *previewButton(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    placeTwips(button, left, top, width, 315);
    return button;
}

// Scaled contents make the loaded pixmap stretch to the label's fixed box, whatever the picture's
// own size.
QLabel *previewImage(QWidget *parent, const QString &name, int left, int height)
{
    auto *image = new PlainLabel(parent);
    image->setObjectName(name);
    image->setScaledContents(true);
    placeTwips(image, left, 45, 2430, height);
    return image;
}

// Makes a caption label named "lbl" + name beside a sunken box on the same row and returns only
// the box, which List1_Click fills with the path.
QLabel *pathBox(QWidget *parent, const QString &name, const QString &caption, int top)
{
    auto *label = new PlainLabel(caption, parent);
    label->setObjectName(QStringLiteral("lbl") + name);
    placeTwips(label, 4425, top, 1260, 255);
    auto *box = new PlainLabel(parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    placeTwips(box, 5715, top, 3645, 255);
    return box;
}

} // namespace

// build runs first because chooseMode sets captions and moves Shape1, which build creates; every
// button starts disabled.
PictureSearchPreviews::PictureSearchPreviews(frmDvPicQLN &window) : QObject(&window), w_(window)
{
    build();
    chooseMode(PreviewMode::Both);
    setButtonsEnabled(false);
}

void PictureSearchPreviews::build()
{
    // The frame drawn behind the preview or previews of the chosen mode; chooseMode moves it and
    // lowers it below them.
    Shape1 = new VbShape(&w_);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setOpaque(true);
    Shape1->setBackColor(BgrColor(0xFFFFFF));
    Shape1->setBorderColor(BgrColor(0xC0));
    Shape1->setBorderStyleCode(3);
    Image1 = previewImage(&w_, QStringLiteral("Image1"), 4425, 2850);
    Image2 = previewImage(&w_, QStringLiteral("Image2"), 6930, 2430);
    Picture1[0] = pathBox(&w_, QStringLiteral("Picture10"), QStringLiteral("BottomPicPath :"), 2985);
    Picture1[1] = pathBox(&w_, QStringLiteral("Picture11"), QStringLiteral("TopPicPath :"), 3285);
    // Twips scale, so DrawPreviewProgress can use the strip's twip sizes directly; auto-redraw
    // keeps each drawn step on the canvas.
    Picture2 = new PictureBox(&w_);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    placeTwips(Picture2, 4425, 3600, kProgressWidth, kProgressHeight);
    Picture2->canvas().setScaleMode(ScaleMode::Twips);
    Picture2->canvas().setAutoRedraw(true);
    Picture2->canvas().setFontTransparent(true);
    Picture2->canvas().setFont(w_.font());
    Command5 = previewButton(&w_, QStringLiteral("Command5"), {}, 4425, 3885, 1620);
    Command6 = previewButton(&w_, QStringLiteral("Command6"), {}, 6090, 3885, 1620);
    Command7 = previewButton(&w_, QStringLiteral("Command7"), {}, 7755, 3885, 1605);
    Command8 = previewButton(&w_, QStringLiteral("Command8"), QStringLiteral("Load Bottom Picture"), 4425, 4245, 1620);
    Command3 = previewButton(&w_, QStringLiteral("Command3"), QStringLiteral("Load  Both  Pictures"), 6090, 4245, 1620);
    Command9 = previewButton(&w_, QStringLiteral("Command9"), QStringLiteral("  Load Top Picture  "), 7755, 4245, 1605);
    cmdCopy[0] =
        previewButton(&w_, QStringLiteral("cmdCopy0"), QStringLiteral("Copy Bottom Picture"), 4425, 4605, 2430);
    cmdCopy[1] = previewButton(&w_, QStringLiteral("cmdCopy1"), QStringLiteral("Copy Top Picture"), 6930, 4605, 2430);
    // Each mode button also gets the event filter, so releasing it hands focus back to the shown
    // result list.
    const std::array<std::pair<QPushButton *, PreviewMode>, 3> modeButtons{
        {{Command5, PreviewMode::Bottom}, {Command6, PreviewMode::Both}, {Command7, PreviewMode::Top}}};
    for (const auto &[button, mode] : modeButtons) {
        connect(button, &QPushButton::clicked, this, [this, m = mode] { chooseMode(m); });
        button->installEventFilter(this);
    }
    connect(Command8, &QPushButton::clicked, this, &PictureSearchPreviews::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &PictureSearchPreviews::Command9_Click);
    connect(Command3, &QPushButton::clicked, this, &PictureSearchPreviews::Command3_Click);
    for (int i = 0; i < 2; ++i)
        connect(cmdCopy[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdCopy_Click(i); });
    Image1->installEventFilter(this);
    Image2->installEventFilter(this);
    mnuBmpFile = new QMenu(QStringLiteral("Bmps"), &w_);
    mnuBmpFile->setObjectName(QStringLiteral("mnuBmpFile"));
    mnuBottom = mnuBmpFile->addAction(QStringLiteral("Saveto Pictures folder"));
    connect(mnuBottom, &QAction::triggered, this, &PictureSearchPreviews::mnuBottom_Click);
    // currentChanged follows keyboard moves in a list; clicked also covers a click on the row that
    // is already current, which changes no current index.
    for (int k = 0; k < kPictureTypeCount; ++k) {
        QListView *list = w_.resultList(k);
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, k](const QModelIndex &current) {
                    if (current.isValid())
                        List1_Click(k);
                });
        connect(list, &QListView::clicked, this, [this, k] { List1_Click(k); });
    }
}

// Each button's caption comes from previewModeCaption with its own mode and the chosen one.
void PictureSearchPreviews::chooseMode(PreviewMode mode)
{
    mode_ = mode;
    Command5->setText(previewModeCaption(PreviewMode::Bottom, mode));
    Command6->setText(previewModeCaption(PreviewMode::Both, mode));
    Command7->setText(previewModeCaption(PreviewMode::Top, mode));
    const QRect frame = previewFrame(mode);
    placeTwips(Shape1, frame.x(), frame.y(), frame.width(), frame.height());
    Shape1->lower();
    if (mode != PreviewMode::Both)
        PlayFunSound(kModeSound);
}

void PictureSearchPreviews::setButtonsEnabled(bool enabled)
{
    for (QPushButton *button : {Command3, Command5, Command6, Command7, Command8, Command9, cmdCopy[0], cmdCopy[1]})
        button->setEnabled(enabled);
}

// Reads the list's current row rather than the clicked one, so both signal paths load the same
// file.
void PictureSearchPreviews::List1_Click(int type)
{
    const QModelIndex chosen = w_.resultList(type)->currentIndex();
    if (mode_ == PreviewMode::None || !chosen.isValid())
        return;
    const QString path = chosen.data().toString();
    SetProgressCursor();
    // Steps of 0 or more are progress draws; negative steps are reads, kPreviewLoadTop into the
    // top preview and any other negative value into the bottom. A failed read ends the click with
    // earlier steps left as they are.
    for (int step : previewSteps(mode_)) {
        if (step >= 0)
            DrawPreviewProgress(step);
        else if (!ShowPicturePreview(step == kPreviewLoadTop, path))
            return;
    }
    Picture2->canvas().cls();
    RestoreCursor();
    // Both mode fills both sides; Bottom or Top fills only its own.
    const bool bottom = mode_ != PreviewMode::Top;
    const bool top = mode_ != PreviewMode::Bottom;
    if (bottom) {
        FitTextToControl(Picture1[0], path, DT_PATH_ELLIPSIS);
        Picture1[0]->setToolTip(plainToolTip(path));
        Command8->setEnabled(true);
    }
    if (top) {
        FitTextToControl(Picture1[1], path, DT_PATH_ELLIPSIS);
        Picture1[1]->setToolTip(plainToolTip(path));
        Command9->setEnabled(true);
    }
    // Both loads become possible once each side has been filled, now or by an earlier choice: a
    // Bottom choice followed by a Top one enables Command3.
    Command3->setEnabled(Command8->isEnabled() && Command9->isEnabled());
}

// Reads the file into one preview; a file that cannot be read gives its
// message, and where the message offers Retry the read is tried again.
bool PictureSearchPreviews::ShowPicturePreview(bool top, const QString &path)
{
    // On success the picture is kept as bottom_ or top_, which copy, save and load use.
    for (;;) {
        const PictureResult loaded = loadPictureFile(path);
        if (loaded.ok()) {
            (top ? top_ : bottom_) = loaded.image;
            (top ? Image2 : Image1)->setPixmap(QPixmap::fromImage(loaded.image));
            return true;
        }
        // Progress and cursor are put back before the message box; Retry sets the progress cursor
        // again and loops.
        Picture2->canvas().cls();
        RestoreCursor();
        const PreviewErrorBox box = previewErrorBox(previewErrorNumber(path, loaded.error, w_.drives()), path);
        const MsgBoxResult answer = platform::dialogs().msgBox(box.text, box.style, box.title);
        if (!box.offersRetry || answer != vbRetry)
            return false;
        SetProgressCursor();
    }
}

// Negative steps are read steps, not progress, and draw nothing.
void PictureSearchPreviews::DrawPreviewProgress(int step)
{
    if (step < 0)
        return;
    Canvas &canvas = Picture2->canvas();
    canvas.cls();
    // Example: step 10 gives 2145 * 10 / 20 = 1072.5 twips filled; step 0 draws no box.
    const double filled = double(kProgressWidth) * step / 20;
    if (step > 0)
        canvas.line({0, 0}, {filled, kProgressHeight}, kProgressFill, LineShape::FilledBox);
    const QString text = previewProgressText(step);
    // Centres the text over the filled part only, not the whole strip.
    canvas.setCurrentX((filled - canvas.textWidth(text)) / 2);
    canvas.setCurrentY(0);
    canvas.print(text);
    // repaint draws at once, because the reads run in the same call and the event loop gets no
    // turn until List1_Click returns.
    Picture2->repaint();
}

// Index 0 copies the bottom picture, 1 the top; an empty side leaves the clipboard as it was.
void PictureSearchPreviews::cmdCopy_Click(int index)
{
    const QImage &picture = index == 0 ? bottom_ : top_;
    if (picture.isNull())
        return;
    platform::clipboard().clear();
    platform::clipboard().setPicture(picture);
}

void PictureSearchPreviews::mnuBottom_Click()
{
    // PreviewSaveTop is set by a right press on a preview in eventFilter: -1 for the top picture,
    // 0 for the bottom.
    const QImage &picture = PreviewSaveTop == -1 ? top_ : bottom_;
    if (picture.isNull())
        return;
    FileDialogRequest request;
    request.title = mnuBottom->text();
    // The filter is pipe-separated: description, then pattern.
    request.filter = QStringLiteral("Bitmap Files (*.bmp)|*.bmp|");
    request.initialDir = platform::programFolder().path(QStringLiteral("Pictures"));
    request.mustExist = true; // an existing file is replaced only when the user says so
    const std::optional<SaveFileChoice> chosen = platform::dialogs().saveFile(request);
    if (!chosen)
        return;
    // Any error other than PictureError::None gives one message naming the chosen path.
    if (savePictureFile(picture, chosen->path) != PictureError::None)
        platform::dialogs().msgBox(
            withWhyNoFileIsNamed(QStringLiteral("The picture could not be saved to\r\n") + chosen->path, chosen->path),
            vbExclamation, mnuBottom->text());
}

// No change callback, or an unchanged design, lets the load go ahead. No loads without saving, Yes
// runs Save As and returns Saved whatever came of it, and any other answer such as Cancel stops.
PictureSearchPreviews::LoadGoAhead PictureSearchPreviews::askToSave()
{
    const PictureSearchDesign &design = w_.design();
    if (!design.changed || !design.changed())
        return LoadGoAhead::Load;
    const MsgBoxResult answer = platform::dialogs().msgBox(
        changedProjectQuestion(), vbQuestion | vbYesNoCancel | vbDefaultButton3, changedProjectTitle());
    if (answer == vbNo)
        return LoadGoAhead::Load;
    if (answer != vbYes)
        return LoadGoAhead::Stop;
    w_.showMinimized();
    ProjectState &state = projectState();
    // -1 marks that the save was started from here; the block below checks whether Save As cleared
    // it.
    state.ReturnToPictureSearch = -1;
    if (design.designer) {
        design.designer->showNormal();
        design.designer->activateWindow();
    }
    if (design.saveAs)
        design.saveAs();
    // Save As brings this window back after a save or a cancel; after a
    // failed save it does not, so it comes back here.
    if (state.ReturnToPictureSearch == -1) {
        state.ReturnToPictureSearch = 0;
        if (!ProgramIsEnding())
            w_.showNormal();
    }
    return LoadGoAhead::Saved;
}

void PictureSearchPreviews::Command8_Click()
{
    // Needs a bottom picture; a Saved answer also ends the click, so after Yes the picture is not
    // loaded.
    if (bottom_.isNull() || askToSave() != LoadGoAhead::Load)
        return;
    LoadSearchPictureBottom();
    finishLoad();
}

void PictureSearchPreviews::Command9_Click()
{
    // Needs a top picture; as with Command8, only a plain Load answer goes on.
    if (top_.isNull() || askToSave() != LoadGoAhead::Load)
        return;
    LoadSearchPictureTop();
    finishLoad();
}

void PictureSearchPreviews::Command3_Click()
{
    // Needs at least one picture; each side is loaded only if it holds one.
    if (bottom_.isNull() && top_.isNull())
        return;
    const LoadGoAhead go = askToSave();
    // After the save the pictures are loaded only when it left the design saved.
    if (go == LoadGoAhead::Stop || (go == LoadGoAhead::Saved && w_.design().changed()))
        return;
    if (!bottom_.isNull())
        LoadSearchPictureBottom();
    if (!top_.isNull())
        LoadSearchPictureTop();
    finishLoad();
}

// The window hides even when the design has no controls to mark dirty.
void PictureSearchPreviews::finishLoad()
{
    if (DesignControls *controls = w_.design().controls)
        controls->DirtyFlag = true;
    w_.hide();
}

// The bottom picture goes into picDPictureB; with no design controls nothing happens.
void PictureSearchPreviews::LoadSearchPictureBottom()
{
    if (DesignControls *controls = w_.design().controls)
        stretchIntoPanel(*controls->picDPictureB, bottom_);
}

// The top picture goes into picTpictureB; with no design controls nothing happens.
void PictureSearchPreviews::LoadSearchPictureTop()
{
    if (DesignControls *controls = w_.design().controls)
        stretchIntoPanel(*controls->picTpictureB, top_);
}

// The panel keeps its place and drawing size: the picture is stretched or
// squeezed to it in each direction on its own.
void PictureSearchPreviews::stretchIntoPanel(PictureBox &panel, const QImage &picture)
{
    // An empty picture leaves the panel untouched.
    if (picture.isNull())
        return;
    SetAppStartCursor();
    // The target size is the panel's own image size, so width and height are scaled apart with
    // nearest-pixel sampling.
    panel.canvas().setPicture(stretchNearest(picture, panel.image().size()));
    RestoreCursor();
}

bool PictureSearchPreviews::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    // A press with any button on a preview picks that preview's mode and is consumed; a right
    // press also records which picture the save menu will use.
    if ((watched == Image1 || watched == Image2) && press) {
        const bool top = watched == Image2;
        chooseMode(top ? PreviewMode::Top : PreviewMode::Bottom);
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            PreviewSaveTop = top ? -1 : 0;
            mnuBmpFile->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        }
        return true;
    }
    // The focus move is queued so it runs after the button has finished its release and click.
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QPushButton *>(watched)) {
        const int shown = w_.shownType();
        // A negative shownType means no result list is shown, so focus stays where it is.
        if (shown >= 0)
            QMetaObject::invokeMethod(
                this, [this, shown] { w_.resultList(shown)->setFocus(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orv
