/*
 * Drives the zoom window's tool strip built by ZoomToolControls: choosing tools, sliding the
 * option strip to each tool's page, line widths and brush sizes, the drawing colour, flipping
 * tools after a stroke and the airbrush timers. Tool state lives in the shared paintToolState,
 * while Host lends the two zoomed pictures, flags owned by the window and optional callbacks, each
 * checked before it is called. The drawing colour is held only as the back colour of
 * lblDrwcolor[0], and the spray centre as the captions of the coordinate labels, which the timers
 * parse back. Pointer moves and swatch clicks and double clicks reach the strip through
 * eventFilter, and startUp sets frames, icons and colours and ends by choosing the Pointer tool.
 */
#include "paint/ui/ZoomToolStrip.h"

#include "common/EventSounds.h"
#include "common/FileHelpers.h"
#include "common/ResourceCursor.h"
#include "common/SystemColors.h"
#include "common/ui/ToolCursors.h"
#include "designer/PaintToolKeys.h"
#include "designer/PaintTools.h"
#include "designer/ui/ToolButtonLook.h"
#include "paint/ZoomTools.h"
#include "paint/ui/ZoomToolControls.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ResourcePicture.h"
#include "platform/Units.h"
#include "platform/VbRuntime.h"
#include "platform/ui/MouseCodes.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QCheckBox>
#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

namespace orv {
namespace {

// Sound number passed to PlayFunSound when a size button is picked.
constexpr int kZoomSizeSound = 32;
constexpr int kZoomCustomBitmap = 1220;
// Tool code of the picker: choosing it shows the colour preview, and a click on it never becomes
// PrevTool.
constexpr int kZoomPickerCode = 3;
constexpr int kZoomMagnifyPage = 6;
const QString kZoomSprayTestText = QStringLiteral("Spray Test Area");

// The magnify page: the four power pictures and their captions, in the strip's pixels.
struct ZoomPowerPicture {
    int bitmap;
    QPoint picture;
    const char *caption;
    QPoint captionAt;
};
// For each magnify power: bitmap resource, picture place, caption and caption place, in strip
// pixels.
constexpr ZoomPowerPicture kZoomPowerPictures[] = {
    {1250, {1630, 17}, "4 X", {1635, 51}},
    {1251, {1670, 17}, "8 X", {1676, 51}},
    {1252, {1710, 17}, "12 X", {1712, 51}},
    {1253, {1750, 17}, "16 X", {1753, 51}},
};
constexpr QPoint kZoomPowerTextAt{1655, 1};

// The first tool, in paintTools() order, that the state reports active, or nullopt when none is.
std::optional<PaintTool> currentZoomTool(const PaintToolState &state)
{
    for (const PaintToolInfo &info : paintTools())
        if (state.is(info.tool))
            return info.tool;
    return std::nullopt;
}

// The line widths' pictures are stretched over their long buttons.
void showLineWidths(const std::array<QToolButton *, 13> &imgLw, int chosen)
{
    // Only the chosen width gets the pressed picture; all six are redrawn on each call.
    for (int k = 1; k <= 6; ++k)
        setStretchedResourceIcon(imgLw[size_t(k)], lineWidthIcon(k, k == chosen));
}

void printAt(Canvas &canvas, QPoint at, const QString &text)
{
    // print writes at the canvas's current position, so that is set first.
    canvas.setCurrentX(at.x());
    canvas.setCurrentY(at.y());
    canvas.print(text);
}

} // namespace

ZoomToolStrip::ZoomToolStrip(ZoomToolControls &controls, Host host, QObject *parent)
    : QObject(parent), c_(controls), host_(std::move(host))
{
    // Timers work in pairs: in TimerAir_Timer index / 2 picks the target, 0 and 1 the top picture,
    // 2 and 3 the bottom, 4 and 5 the spray test area.
    for (int i = 0; i < 6; ++i) {
        TimerAir[size_t(i)].setInterval(kAirbrushStartIntervals[size_t(i)]);
        connect(&TimerAir[size_t(i)], &QTimer::timeout, this, [this, i] { TimerAir_Timer(i); });
    }
    connectControls();
}

void ZoomToolStrip::connectControls()
{
    for (const ZoomToolButton &b : zoomToolButtons()) {
        const int code = toolInfo(b.tool).code;
        connect(c_.ImageBttun[size_t(code)], &QToolButton::clicked, this, [this, code] { ImageBttun_Click(code); });
        // Watched, so moves over the button reach pointerMoved.
        watchPointer(c_.ImageBttun[size_t(code)]);
    }
    for (int k = 1; k <= 12; ++k)
        connect(c_.ImgLW[size_t(k)], &QToolButton::clicked, this, [this, k] { ImgLW_Click(k); });
    for (QScrollBar *bar : {c_.HScroll3, c_.HScroll4, c_.HScroll5})
        connect(bar, &QScrollBar::valueChanged, this, &ZoomToolStrip::writeAirbrushCaptions);
    for (int i = 0; i < 2; ++i)
        connect(c_.chkFlip[size_t(i)], &QCheckBox::clicked, this, [this, i] { chkFlip_MouseUp(i); });
    for (int i = 0; i < 12; ++i)
        connect(c_.optSfTl[size_t(i)], &QRadioButton::clicked, this, [this, i] { optSfTl_Click(i); });
    connect(c_.Command7, &QToolButton::clicked, this, &ZoomToolStrip::Command7_Click);
    // Swatch clicks are read from their release and double click events in eventFilter, not from a
    // signal.
    for (VbLabel *swatch : c_.lblDrwcolor)
        watchPointer(swatch);
    for (int i = 4; i <= 8; ++i)
        watchPointer(c_.lblXcordL[size_t(i)]);
    for (QWidget *w : {c_.Picture6, static_cast<QWidget *>(c_.Picture5), static_cast<QWidget *>(c_.picPtTls),
                       static_cast<QWidget *>(c_.cmdCtools)})
        watchPointer(w);
    // The spray centre follows the pointer over the test area with no button held too.
    c_.Picture9->setMouseTracking(true);
    connect(c_.Picture9, &PictureBox::mouseDown, this,
            [this](int button, int, double, double) { sprayTestDown(button); });
    connect(c_.Picture9, &PictureBox::mouseMove, this, [this](int, int, double x, double y) { sprayTestMove(x, y); });
    connect(c_.Picture9, &PictureBox::mouseUp, this, [this](int button, int, double, double) { sprayTestUp(button); });
}

void ZoomToolStrip::watchPointer(QWidget *widget)
{
    // Tracking makes MouseMove arrive with no button held, which pointerMoved relies on.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void ZoomToolStrip::startUp(const std::array<BgrColor, 26> &designerColours)
{
    // Frames are drawn for codes 0..11 and 24..25, the codes that have buttons.
    const int frames = raisedFramesSetting();
    DrawToolButtonFrames(c_.Picture5, 0, 11, frames);
    DrawToolButtonFrames(c_.Picture5, 24, 25, frames);
    const QIcon custom(QPixmap::fromImage(resourcePicture(resourcePath(QStringLiteral("BITMAP"), kZoomCustomBitmap))));
    c_.Command7->setIcon(custom);
    c_.Command7->setIconSize(QSize(24, 12));
    // All 26 labels take the designer's colours, label 0 included, so the drawing colour starts as
    // the designer's.
    for (size_t i = 0; i < designerColours.size(); ++i)
        c_.lblDrwcolor[i]->setBackColor(designerColours[i]);
    // Spreads label 0's colour to the brush outlines and both canvases' fill.
    applyDrawingColour(drawingColour());
    const int brushSize = paintToolState().BrushSize;
    // Width 1 starts shown pressed; the canvases' draw width is not set here.
    showLineWidths(c_.ImgLW, 1);
    for (int j = 7; j <= 12; ++j)
        setResourceIcon(c_.ImgLW[size_t(j)], brushSizeIcon(j, brushChoiceOf(j)->size == brushSize));
    for (VbShape *outline : c_.shpPBrh)
        outline->resize(brushSize, brushSize);
    ShowGreyToolImages();
    // Ends with a click on Pointer, which also slides the strip to its page and plays the sound.
    ImageBttun_Click(toolInfo(PaintTool::Pointer).code);
}

void ZoomToolStrip::ImageBttun_Click(int index)
{
    // Codes without a button are ignored.
    if (!zoomToolButtonOfCode(index))
        return;
    c_.lblXcordL[8]->setVisible(index == kZoomPickerCode);
    // Must come before chooseTool: ResetToolButtons raises the button of CurTool, which chooseTool
    // then overwrites.
    ResetToolButtons();
    chooseTool(index);
    // PrevTool keeps the last tool other than the picker, the tool FlipAfterStroke may flip back
    // to.
    if (index != kZoomPickerCode)
        paintToolState().PrevTool = index;
    ShowToolPage();
    PlayFunSound();
}

void ZoomToolStrip::SwitchToolByCode(int code)
{
    // The buttons are raised even for an out-of-range code, which then leaves the tool as it was;
    // unlike a click there is no sound, no page change and no PrevTool update.
    ResetToolButtons();
    if (code < 0 || code > toolInfo(PaintTool::Pointer).code)
        return;
    chooseTool(code);
    // The brush outlines show on both pictures at once; followPointer hides the one the pointer is
    // not over.
    if (code == toolInfo(PaintTool::Brush).code) {
        c_.shpPBrh[0]->show();
        c_.shpPBrh[1]->show();
    }
}

// What a click and a quiet switch have in common: the shared state, the
// pictures' cursor and the pressed picture.
void ZoomToolStrip::chooseTool(int code)
{
    const PaintToolInfo &info = toolInfo(zoomToolButtonOfCode(code)->tool);
    PaintToolState &state = paintToolState();
    QString name = QLatin1String(info.name);
    state.SelectTool(name);
    showToolCursor(code);
    setResourceIcon(c_.ImageBttun[size_t(code)], info.iconDown);
    // CurTool is set last, so it names the button the next ResetToolButtons raises.
    state.CurTool = code;
}

void ZoomToolStrip::showToolCursor(int code)
{
    const PaintToolInfo &info = toolInfo(zoomToolButtonOfCode(code)->tool);
    QWidget *top = host_.top;
    QWidget *bottom = host_.bottom;
    // Setting gives the eraser and brush cursors from helpers and other tools the cursor numbered
    // by the SDCur key; Resource loads the tool's own cursor; if no cursor is found the pictures
    // keep theirs. Arrow unsets the cursor, leaving the default.
    switch (info.cursor) {
    case ToolCursor::Setting:
        if (info.tool == PaintTool::Eraser) {
            SetEraserCursor(top, bottom);
        } else if (info.tool == PaintTool::Brush) {
            SetBucketCursor(top, bottom);
        } else if (const std::optional<QCursor> cursor = resourceCursor(commonkeys::readNumber(painttoolkeys::SDCur))) {
            top->setCursor(*cursor);
            bottom->setCursor(*cursor);
        }
        break;
    case ToolCursor::Resource:
        if (const std::optional<QCursor> cursor = resourceCursor(info.cursorResource)) {
            top->setCursor(*cursor);
            bottom->setCursor(*cursor);
            // The airbrush cursor also goes on the spray test area.
            if (info.tool == PaintTool::Airbrush)
                c_.Picture9->setCursor(*cursor);
        }
        break;
    case ToolCursor::CrossHair:
        top->setCursor(Qt::CrossCursor);
        bottom->setCursor(Qt::CrossCursor);
        break;
    case ToolCursor::Arrow:
        top->unsetCursor();
        bottom->unsetCursor();
        break;
    }
}

void ZoomToolStrip::ResetToolButtons()
{
    const int tool = paintToolState().CurTool;
    // Only a code with a button has a button to raise.
    if (const ZoomToolButton *b = zoomToolButtonOfCode(tool))
        setResourceIcon(c_.ImageBttun[size_t(tool)], toolInfo(b->tool).iconUp);
    if (host_.resetDesignerToolButtons)
        host_.resetDesignerToolButtons();
}

void ZoomToolStrip::ShowToolPage()
{
    const ZoomToolButton &shown = zoomPageOfTools(paintToolState());
    // The magnify page is painted before the strip slides to it.
    if (shown.page == kZoomMagnifyPage && host_.DrawPowerPage)
        host_.DrawPowerPage();
    SlideOptionStrip(shown.page);
    // Page 1 shows the brush size buttons only for tools that ask for them; the extractor hides
    // all four outlines.
    if (shown.page == 1) {
        for (int j = 7; j <= 12; ++j)
            c_.ImgLW[size_t(j)]->setVisible(shown.brushSizesShown);
    } else if (shown.tool == PaintTool::Extractor) {
        for (VbShape *outline : c_.shpPBrh)
            outline->hide();
    }
}

void ZoomToolStrip::SlideOptionStrip(int page)
{
    // An unknown page leaves the strip where it is.
    const std::optional<ZoomOptionPage> p = zoomOptionPage(page);
    if (!p)
        return;
    // Moving picPtTls sideways brings the page's slice under Frame1; labels 4..7, children of the
    // strip, move to that page's label column.
    c_.picPtTls->move(px(p->stripLeftTwips), c_.picPtTls->y());
    for (int i = 4; i <= 7; ++i)
        c_.lblXcordL[size_t(i)]->move(p->labelLeftPixels, c_.lblXcordL[size_t(i)]->y());
}

void ZoomToolStrip::ShowGreyToolImages()
{
    // Buttons without a grey picture keep the one they have.
    for (const ZoomToolButton &b : zoomToolButtons())
        if (b.greyIcon)
            setResourceIcon(c_.ImageBttun[size_t(toolInfo(b.tool).code)], *b.greyIcon);
}

void ZoomToolStrip::ShowNormalToolImages()
{
    for (const ZoomToolButton &b : zoomToolButtons()) {
        const PaintToolInfo &info = toolInfo(b.tool);
        // Buttons with codes above Pointer's keep their picture.
        if (info.code <= toolInfo(PaintTool::Pointer).code)
            setResourceIcon(c_.ImageBttun[size_t(info.code)], info.iconUp);
    }
}

void ZoomToolStrip::ShowPressedToolImage()
{
    if (const std::optional<PaintTool> tool = currentZoomTool(paintToolState()))
        setResourceIcon(c_.ImageBttun[size_t(toolInfo(*tool).code)], toolInfo(*tool).iconDown);
}

// All buttons are raised first, then the current one pressed, so the pressed picture is not
// overwritten.
void ZoomToolStrip::restoreToolImages()
{
    ShowNormalToolImages();
    ShowPressedToolImage();
    ShowToolPage();
}

// The buttons grey while the pointer is over a picture the paint tools do not act on.
void ZoomToolStrip::RefreshToolImages()
{
    // For each picture -1 means zoomed, and ZoomPanel -1 means the pointer is over the top one.
    const bool top = *host_.TopZoomed == -1;
    const bool bottom = *host_.BottomZoomed == -1;
    const bool overTop = *host_.ZoomPanel == -1;
    if (paintToolState().is(PaintTool::Magnifier)) {
        // The magnifier acts on every picture: its buttons stay as they are.
    } else if (!top && !bottom) {
        ShowGreyToolImages();
    } else if ((top && bottom) || (top && overTop) || (bottom && !overTop)) {
        restoreToolImages();
    } else {
        ShowGreyToolImages();
    }
    *host_.PointerLeftPicture = 0;
}

void ZoomToolStrip::DrawToolButtonFrames(PictureBox *container, int first, int last, int on)
{
    if (!container)
        return;
    std::vector<QWidget *> buttons;
    // The range is clamped to ImageBttun's 26 slots: first -3 and last 40 draw frames for 0..25.
    for (int i = std::max(first, 0); i <= std::min(last, int(c_.ImageBttun.size()) - 1); ++i)
        buttons.push_back(c_.ImageBttun[size_t(i)]);
    drawButtonFrames(*container, buttons, frameActionOf(on));
}

void ZoomToolStrip::HideOutlines()
{
    // With the eraser, its outlines and the zoom rectangles stay as they are.
    if (paintToolState().is(PaintTool::Eraser))
        return;
    if (host_.parkZoomRectangles)
        host_.parkZoomRectangles();
    for (VbShape *outline : c_.shpPBrh)
        outline->hide();
}

void ZoomToolStrip::ImgLW_Click(int index)
{
    if (index >= 1 && index <= 6) {
        // Line button k sets draw width k on both canvases.
        host_.top->canvas().setDrawWidth(index);
        host_.bottom->canvas().setDrawWidth(index);
        showLineWidths(c_.ImgLW, index);
    } else if (const std::optional<BrushChoice> choice = brushChoiceOf(index)) {
        for (VbShape *outline : c_.shpPBrh)
            outline->resize(choice->size, choice->size);
        paintToolState().BrushSize = choice->size;
        for (int j = 7; j <= 12; ++j)
            setResourceIcon(c_.ImgLW[size_t(j)], brushSizeIcon(j, j == index));
    } else {
        // Any other index returns before the sound.
        return;
    }
    PlayFunSound(kZoomSizeSound);
}

void ZoomToolStrip::writeAirbrushCaptions()
{
    // A change on any bar rewrites all three captions.
    c_.lblNeeds[6]->setCaption(QStringLiteral("AirPres %1 \u00a4 ").arg(c_.HScroll3->value()));
    c_.lblNeeds[7]->setCaption(QStringLiteral("Tip    %1 \u00ac ").arg(c_.HScroll4->value()));
    c_.lblNeeds[8]->setCaption(QStringLiteral("Delay %1 \u00b1 ").arg(c_.HScroll5->value()));
}

void ZoomToolStrip::chkFlip_MouseUp(int index)
{
    const bool toSelected = index == 1;
    // The two boxes act as a pair: clicking either ticks it and unticks the other, even when the
    // click had unticked a box that was ticked.
    c_.chkFlip[0]->setChecked(!toSelected);
    c_.chkFlip[1]->setChecked(toSelected);
    // The options are enabled only for flip to selected tool.
    for (QRadioButton *option : c_.optSfTl)
        option->setEnabled(toSelected);
    if (!toSelected)
        return;
    // Setting the selected option off and on again runs its Click.
    for (int i = 0; i < 12; ++i)
        if (c_.optSfTl[size_t(i)]->isChecked())
            optSfTl_Click(i);
}

void ZoomToolStrip::optSfTl_Click(int)
{
    // The checked option is looked up again rather than taken from the index.
    CheckedFlipTool();
}

int ZoomToolStrip::CheckedFlipTool()
{
    // Returns the first checked option and sets PrevTool to the picker's code; with none checked
    // it returns 0, as for option 0, but leaves PrevTool alone.
    for (int i = 0; i < 12; ++i) {
        if (c_.optSfTl[size_t(i)]->isChecked()) {
            paintToolState().PrevTool = kZoomPickerCode;
            return i;
        }
    }
    return 0;
}

bool ZoomToolStrip::FlipAfterStroke(int button)
{
    PaintToolState &state = paintToolState();
    // The decision is made by the free function; this gathers its inputs from the strip and
    // applies its result.
    FlipInputs in;
    in.leftButton = button == kLeftButton;
    in.current = currentZoomTool(state);
    in.prevTool = state.PrevTool;
    in.flipToLast = c_.chkFlip[0]->isChecked();
    in.flipToSelected = c_.chkFlip[1]->isChecked();
    // selectedOption keeps the last checked option; the options are exclusive radio buttons.
    for (int i = 0; i < 12; ++i)
        if (c_.optSfTl[size_t(i)]->isChecked())
            in.selectedOption = i;
    const FlipStep step = orv::FlipAfterStroke(in);
    state.PrevTool = step.prevTool;
    if (step.switchTo) {
        // A quiet switch with no sound and no PrevTool update, followed by the new tool's page.
        SwitchToolByCode(*step.switchTo);
        ShowToolPage();
    }
    return step.endsRelease;
}

BgrColor ZoomToolStrip::drawingColour() const
{
    // The label's back colour is the only store of the drawing colour.
    return c_.lblDrwcolor[0]->backColor();
}

void ZoomToolStrip::pickDrawingColour(BgrColor colour)
{
    // Only the label changes; the outlines and fills keep the old colour until applyDrawingColour
    // runs.
    c_.lblDrwcolor[0]->setBackColor(colour);
}

void ZoomToolStrip::applyDrawingColour(BgrColor colour)
{
    for (int i : {0, 1}) {
        // Only the brush outlines 0 and 1; the eraser outlines 2 and 3 keep their colours.
        c_.shpPBrh[size_t(i)]->setBackColor(colour);
        c_.shpPBrh[size_t(i)]->setBorderColor(colour);
    }
    c_.lblDrwcolor[0]->setBackColor(colour);
    host_.top->canvas().setFillColor(colour);
    host_.bottom->canvas().setFillColor(colour);
}

void ZoomToolStrip::lblDrwcolor_Click(int index)
{
    // Clicking swatch 0 applies the current colour again.
    applyDrawingColour(c_.lblDrwcolor[size_t(index)]->backColor());
    PlayFunSound();
}

void ZoomToolStrip::lblDrwcolor_DblClick(int index)
{
    VbLabel *swatch = c_.lblDrwcolor[size_t(index)];
    // A double click recolours only the swatch; a cancelled dialog leaves it as it was.
    if (const std::optional<BgrColor> chosen = platform::dialogs().chooseColor(swatch->backColor(), QString()))
        swatch->setBackColor(*chosen);
}

void ZoomToolStrip::Command7_Click()
{
    // A custom colour goes straight into the drawing colour; no swatch changes.
    if (const std::optional<BgrColor> chosen = platform::dialogs().chooseColor(drawingColour(), QString()))
        applyDrawingColour(*chosen);
}

void ZoomToolStrip::showCoordinates(double x, double y)
{
    // These captions double as the spray centre read by TimerAir_Timer; QString::number keeps six
    // significant digits.
    c_.lblXcordL[4]->setCaption(QString::number(x));
    c_.lblXcordL[5]->setCaption(QString::number(y));
}

void ZoomToolStrip::previewPickerColour(BgrColor colour)
{
    c_.lblXcordL[8]->setBackColor(colour);
}

// The brush or eraser outline of this picture follows the pointer, centred
// on it; the other picture's is put away.
void ZoomToolStrip::followPointer(bool top, double x, double y)
{
    const PaintToolState &state = paintToolState();
    if (!state.is(PaintTool::Brush) && !state.is(PaintTool::Eraser))
        return;
    const int first = state.is(PaintTool::Brush) ? 0 : 2;
    // Eraser with the pointer over the top picture: first is 2, own is shpPBrh 3 and other is
    // shpPBrh 2.
    VbShape *own = c_.shpPBrh[size_t(first + (top ? 1 : 0))];
    VbShape *other = c_.shpPBrh[size_t(first + (top ? 0 : 1))];
    other->hide();
    // Centred on the pointer: x 50 with an 18-pixel outline puts its left edge at 41.
    own->move(int(std::lround(x - own->width() / 2.0)), int(std::lround(y - own->height() / 2.0)));
    own->show();
}

void ZoomToolStrip::setSprayRunning(int pair, bool running)
{
    // Pair p drives timers 2p and 2p + 1: pair 2 runs timers 4 and 5, the spray test area's.
    for (int i : {2 * pair, 2 * pair + 1}) {
        if (running)
            TimerAir[size_t(i)].start();
        else
            TimerAir[size_t(i)].stop();
    }
}

void ZoomToolStrip::TimerAir_Timer(int index)
{
    // AirbrushSettings takes tip, delay and pressure in that order, not in the order of the page's
    // bars.
    const AirbrushSettings settings{c_.HScroll4->value(), c_.HScroll5->value(), c_.HScroll3->value()};
    PictureBox *targets[3] = {host_.top, host_.bottom, c_.Picture9};
    // The coordinate labels carry the spray centre, whichever box the pointer is over.
    const QPointF centre(vb::Val(c_.lblXcordL[4]->caption()), vb::Val(c_.lblXcordL[5]->caption()));
    // index / 2 picks the target: timer 3 sprays the bottom picture.
    AirbrushTimerTick(TimerAir, index, targets[index / 2]->canvas(), centre, settings, drawingColour(),
                      [this] { return random_(); });
}

void ZoomToolStrip::sprayTestDown(int button)
{
    // Only the left button with the airbrush tool starts the test spray.
    if (button == kLeftButton && paintToolState().is(PaintTool::Airbrush))
        setSprayRunning(2, true);
}

void ZoomToolStrip::sprayTestMove(double x, double y)
{
    showCoordinates(x, y);
}

void ZoomToolStrip::sprayTestUp(int button)
{
    if (button != kLeftButton || !paintToolState().is(PaintTool::Airbrush))
        return;
    // Stopping also clears the test area and writes its caption back.
    setSprayRunning(2, false);
    Canvas &box = c_.Picture9->canvas();
    box.cls();
    box.print(kZoomSprayTestText);
}

void ZoomToolStrip::drawPowerText(const QString &text)
{
    Canvas &strip = c_.picPtTls->canvas();
    // A filled box in the button face colour covers the old power text first, so a shorter text
    // leaves nothing of a longer one.
    strip.line(QPointF(1650, 0), QPointF(1800, 16), BtnFaceColor, LineShape::FilledBox);
    printAt(strip, kZoomPowerTextAt, text);
}

void ZoomToolStrip::drawPowerPage(const QString &text)
{
    Canvas &strip = c_.picPtTls->canvas();
    // cls wipes the whole strip canvas; a bitmap that is not found is skipped, its caption still
    // printed.
    strip.cls();
    printAt(strip, kZoomPowerTextAt, text);
    for (const ZoomPowerPicture &p : kZoomPowerPictures) {
        if (const std::optional<QByteArray> data = resourceData(p.bitmap, QStringLiteral("BITMAP")))
            strip.paintPicture(QImage::fromData(*data), p.picture);
        printAt(strip, p.captionAt, QLatin1String(p.caption));
    }
}

void ZoomToolStrip::placeSelectionLookPage(QWidget *page)
{
    QWidget *empty = c_.selectionLookPage;
    // Reparented into the strip so it slides with it; setParent hides a widget, hence show. The
    // field is repointed before the placeholder is deleted.
    page->setParent(c_.picPtTls);
    page->setGeometry(empty->geometry());
    page->show();
    c_.selectionLookPage = page;
    delete empty;
}

int ZoomToolStrip::swatchIndex(const QObject *watched) const
{
    for (size_t i = 0; i < c_.lblDrwcolor.size(); ++i)
        if (c_.lblDrwcolor[i] == watched)
            return int(i);
    // -1 for any object that is not a swatch.
    return -1;
}

// A move over the strip is the strip's own: it never reaches the window's
// background, which would count as the pointer leaving the pictures.
bool ZoomToolStrip::pointerMoved(QObject *watched)
{
    int &pointerLeft = *host_.PointerLeftPicture;
    const auto isButton = [this, watched] { return std::ranges::find(c_.ImageBttun, watched) != c_.ImageBttun.end(); };
    // Moves over Picture6 end here, leaving the outlines shown.
    if (watched == c_.Picture6)
        return true;
    HideOutlines();
    // Over the backing button PointerLeftPicture becomes -1; the next move over a tool button
    // restores the pictures and sets it back to 0.
    if (watched == c_.cmdCtools) {
        pointerLeft = -1;
    } else if (isButton() && pointerLeft == -1) {
        restoreToolImages();
        pointerLeft = 0;
    }
    return true;
}

bool ZoomToolStrip::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        return pointerMoved(watched);
    case QEvent::MouseButtonRelease: {
        const int index = swatchIndex(watched);
        // The release goes to the pressed swatch even off it, so the position is checked against
        // its rectangle: only a release inside counts as a click.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (index < 0 || mouse->button() != Qt::LeftButton)
            return false;
        // The release that ends a double click is no click of its own.
        if (!afterDoubleClick_ && c_.lblDrwcolor[size_t(index)]->rect().contains(mouse->position().toPoint()))
            lblDrwcolor_Click(index);
        // Qt sends press, release, double click, release: the first release clicks, the double
        // click opens the dialog, and the second release only clears the flag.
        afterDoubleClick_ = false;
        // Swatch releases are consumed.
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        const int index = swatchIndex(watched);
        if (index < 0)
            return false;
        afterDoubleClick_ = true;
        lblDrwcolor_DblClick(index);
        return true;
    }
    default:
        // All other events pass on untouched.
        return false;
    }
}

} // namespace orv
