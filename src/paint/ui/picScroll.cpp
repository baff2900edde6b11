/*
 * Runs the Zoom window, which edits working copies of the design's bottom and top pictures. Each
 * picture sits in its own frame, and its mouse events are routed by a top flag through side(),
 * which bundles references to that picture's members. With the magnifier, a rectangle follows the
 * pointer, and a click stretches the picture by the zoom power and shows scroll bars; another
 * click shrinks it back. Other tools paint, and the select tool drives ZoomPasteBoxes. The Zoomed
 * and Painted flags use -1 for yes and 0 for no. On close, Form_Unload unzooms both pictures and
 * copies them into the design, with undo entries only for changed pictures. It also saves the zoom
 * power and selection look, then shows the designer again.
 */
#include "paint/ui/picScroll.h"

#include "common/CursorHandOver.h"
#include "common/ErrorBoxStep.h"
#include "common/EventSounds.h"
#include "common/HelpLauncher.h"
#include "common/ui/ExitAll.h"
#include "common/ui/HelpKey.h"
#include "designer/BrushOps.h"
#include "designer/FloodFill.h"
#include "designer/PaintTools.h"
#include "designer/PboardLook.h"
#include "designer/PictureOps.h"
#include "designer/ShapeOps.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/ToolButtonLook.h"
#include "paint/PaintSettingsKeys.h"
#include "paint/ZoomPowers.h"
#include "paint/ui/ZoomPasteBoxes.h"
#include "paint/ui/ZoomSelectionLookPage.h"
#include "paint/ui/ZoomToolControls.h"
#include "paint/ui/ZoomToolStrip.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/VbRuntime.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MouseCodes.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {
namespace {

// The object name under which Forms finds the loaded window, so at most one is reused.
const QString kZoomWindowName = QStringLiteral("picScroll");

constexpr int kZoomBarThickness = 16;
// Where a rectangle waits while the pointer is elsewhere.
constexpr int kZoomParkedLeft = -300;
// The client area's fixed size, with room down to the bottom of the tool strip plus two pixels.
constexpr QSize kZoomClientSize(626, kZoomStripTop + kZoomStripHeight + 2);

QWidget *zoomFrame(QWidget *parent, QRect geometry)
{
    auto *frame = new QWidget(parent);
    frame->setGeometry(geometry);
    frame->setAutoFillBackground(true);
    frame->setStyleSheet(QStringLiteral("background-color: #c0c0c0; border: 1px solid black;"));
    return frame;
}

// The picture sits in a viewport inside the frame's border, so a magnified
// picture scrolled past its corner never covers the border.
PictureBox *zoomedPicture(QWidget *frame, QSize size)
{
    auto *viewport = new QWidget(frame);
    viewport->setGeometry(QRect(QPoint(1, 1), size));
    // Style sheets pass down to child widgets, so this keeps the frame's border rule from drawing
    // a second border around the viewport.
    viewport->setStyleSheet(QStringLiteral("border: none;"));
    auto *picture = new PictureBox(viewport);
    picture->setGeometry(QRect(QPoint(0, 0), size));
    // Mouse tracking delivers moves with no button held, which the magnifier rectangle and the
    // coordinate readout need.
    picture->canvas().setScaleMode(ScaleMode::Pixels);
    picture->canvas().setAutoRedraw(true);
    picture->setMouseTracking(true);
    return picture;
}

// The pen, airbrush, brush, eraser and bucket mark the zoom window as having painted.
void markZoomPainting(PaintToolState &tools)
{
    // ZoomPainted is set to -1 if any of these tools is active.
    for (const PaintTool painting :
         {PaintTool::Pen, PaintTool::Airbrush, PaintTool::Brush, PaintTool::Eraser, PaintTool::Bucket})
        if (tools.is(painting))
            tools.ZoomPainted = -1;
}

QWidget *zoomRectangle(QWidget *picture)
{
    auto *rectangle = new QWidget(picture);
    // The rectangle ignores the mouse, so presses over it still reach the picture underneath.
    rectangle->setAttribute(Qt::WA_TransparentForMouseEvents);
    rectangle->setStyleSheet(QStringLiteral("border: 1px solid black; background: transparent;"));
    rectangle->setGeometry(kZoomParkedLeft, 0, 1, 1);
    return rectangle;
}

} // namespace

// What differs between the two pictures; the handling is the same.
struct picScroll::Side {
    // Reference members write straight through to the window: setting zoomed through a Side
    // changes TopZoomed or BottomZoomed itself.
    QWidget *frame;
    PictureBox *picture;
    // The unzoomed working image; the picture box holds the magnified copy while zoomed.
    QImage &back;
    QScrollBar *h;
    QScrollBar *v;
    QWidget *&rectangle;
    QRectF &rect;
    int &zoomed;
    int &painted;
    // -1 for the top picture and 0 for the bottom, the values kept in ZoomPanel, CCPPanel and
    // ActivePanel.
    int panel;
    // Fallback scroll values passed to zoomScrollValue when zooming in.
    int fallbackH;
    int fallbackV;
    // The canvas draw width used while this picture is zoomed; unzoom sets it back to 1.
    int drawWidth;
};

// Reuses the loaded window if there is one, otherwise builds one, then brings it forward.
picScroll *picScroll::showZoomWindow(DesignControls &design, QWidget *designer, Neighbours neighbours)
{
    picScroll *window = loaded();
    if (!window)
        window = new picScroll(design, designer, std::move(neighbours));
    Forms::instance().show(window);
    window->raise();
    window->activateWindow();
    return window;
}

picScroll *picScroll::loaded()
{
    return qobject_cast<picScroll *>(Forms::instance().find(kZoomWindowName));
}

// A top-level window with no parent and a fixed size; it is registered with Forms before anything
// else is built.
picScroll::picScroll(DesignControls &design, QWidget *designer, Neighbours neighbours)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      design_(design), designer_(designer), neighbours_(std::move(neighbours))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(kZoomWindowName);
    HelpKey::install(this, HelpTopic::Zoom);
    Forms::instance().load(this);
    setWindowTitle(QStringLiteral("Zoom"));
    createControls();
    createMenus();
    Form_Load();
}

picScroll::~picScroll() = default;

void picScroll::createControls()
{
    // The area has a fixed size and tracks the mouse; its event filter notices the pointer passing
    // over the background between the pictures.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *area = new QWidget(this);
    area->setFixedSize(kZoomClientSize);
    area->setMouseTracking(true);
    area->installEventFilter(this);
    layout->addWidget(area);

    // Each frame shows its picture at the picture's own size plus a one-pixel border.
    srBotDummy = zoomFrame(area, QRect(10, 0, 265, 303));
    srTopDummy = zoomFrame(area, QRect(314, 14, 272, 272));
    srZoomedBotpic = zoomedPicture(srBotDummy, QSize(263, 301));
    srZoomedToppic = zoomedPicture(srTopDummy, QSize(270, 270));
    for (int i : {0, 1}) {
        hscZoom[size_t(i)] = new QScrollBar(Qt::Horizontal, area);
        vscZoom[size_t(i)] = new QScrollBar(Qt::Vertical, area);
        // The bars stay hidden until layBars finds a picture wider or taller than its own image.
        hscZoom[size_t(i)]->hide();
        vscZoom[size_t(i)]->hide();
    }
    hscZoom[0]->setPageStep(130);
    vscZoom[0]->setPageStep(150);
    hscZoom[1]->setPageStep(130);
    vscZoom[1]->setPageStep(150);
    for (int i : {0, 1}) {
        PictureBox *picture = i == 0 ? srZoomedBotpic : srZoomedToppic;
        // Scrolling moves the picture up or left inside its viewport: a value of 100 puts it at x
        // = -100.
        connect(hscZoom[size_t(i)], &QScrollBar::valueChanged, picture,
                [picture](int value) { picture->move(-value, picture->y()); });
        connect(vscZoom[size_t(i)], &QScrollBar::valueChanged, picture,
                [picture](int value) { picture->move(picture->x(), -value); });
    }
    shpZoomPostion[0] = zoomRectangle(srZoomedBotpic);
    shpZoomPostion[1] = zoomRectangle(srZoomedToppic);

    // A wait banner, hidden except while a zoom or unzoom runs.
    Picture1 = new PlainLabel(QStringLiteral("-------------- Updating Please Standby --------------"), area);
    Picture1->setGeometry(314, 0, 272, 15);
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setStyleSheet(QStringLiteral("background-color: #000040; color: white;"));
    Picture1->hide();

    // The tool strip must exist before the selection look page is placed on it.
    createToolStrip(area);
    // The paste boxes count the top picture as index 0 and the bottom as 1, the numbering
    // beginBand and the other selection calls use.
    selection = new ZoomPasteBoxes({{{srZoomedToppic, &srZoomedTopBack, &TopPainted, &TopZoomed},
                                     {srZoomedBotpic, &srZoomedBotBack, &BottomPainted, &BottomZoomed}}},
                                   design_.DirtyFlag, CCPPanel, this);
    // The selection look is the select tool's page of the option strip.
    selectionLook = new ZoomSelectionLookPage(*selection, area);
    toolStrip_->placeSelectionLookPage(selectionLook);

    // Each picture's mouse signals carry its top flag to one shared set of handlers.
    for (bool top : {true, false}) {
        PictureBox *picture = top ? srZoomedToppic : srZoomedBotpic;
        connect(picture, &PictureBox::mouseDown, this,
                [this, top](int button, int, double x, double y) { pictureMouseDown(top, button, x, y); });
        connect(picture, &PictureBox::mouseMove, this,
                [this, top](int button, int, double x, double y) { pictureMouseMove(top, button, x, y); });
        connect(picture, &PictureBox::mouseUp, this,
                [this, top](int button, int, double x, double y) { pictureMouseUp(top, button, x, y); });
    }
}

void picScroll::createToolStrip(QWidget *area)
{
    toolControls_ = std::make_unique<ZoomToolControls>();
    createZoomToolControls(*toolControls_, area, srZoomedBotpic, srZoomedToppic);
    // The strip shares the zoom flags, the panel and the pointer flag through pointers, and calls
    // back to park the rectangles and redraw the power page.
    ZoomToolStrip::Host host;
    host.top = srZoomedToppic;
    host.bottom = srZoomedBotpic;
    host.TopZoomed = &TopZoomed;
    host.BottomZoomed = &BottomZoomed;
    host.ZoomPanel = &ZoomPanel;
    host.PointerLeftPicture = &PointerLeftPicture;
    host.parkZoomRectangles = [this] { parkZoomRectangles(); };
    host.DrawPowerPage = [this] { DrawPowerPage(); };
    host.resetDesignerToolButtons = neighbours_.resetDesignerToolButtons;
    toolStrip_ = new ZoomToolStrip(*toolControls_, std::move(host), this);
    ImageBttun = toolControls_->ImageBttun;
}

void picScroll::createMenus()
{
    auto *bar = new QMenuBar(this);
    // The menu bar goes onto the layout, above the client area.
    layout()->setMenuBar(bar);
    mnuCCP = bar->addMenu(QStringLiteral("CutCopyPaste"));
    const char *commands[] = {"Cut", "Copy", "Paste"};
    for (int i = 0; i < 3; ++i) {
        mnuCutCopyPaste[size_t(i)] = mnuCCP->addAction(QLatin1String(commands[i]));
        connect(mnuCutCopyPaste[size_t(i)], &QAction::triggered, this,
                [this, i] { selection->mnuCutCopyPaste_Click(i); });
    }
    // Enabled states are worked out each time a menu opens rather than kept up to date.
    connect(mnuCCP, &QMenu::aboutToShow, this, &picScroll::mnuCCP_Opening);
    mnuFileZoom = bar->addMenu(QStringLiteral("ZoomPower"));
    mnuZoom[0] = mnuFileZoom->addAction(QStringLiteral("Zoom  Normal"));
    // Item 0, Zoom Normal, is not checkable; mnuFileZoom_Opening enables it only when there is
    // something to unzoom.
    mnuZoom[0]->setEnabled(false);
    connect(mnuZoom[0], &QAction::triggered, this, [this] { mnuZoom_Click(0); });
    for (int i = 1; i <= 4; ++i) {
        // Items 1 to 4 take their captions from the zoom power table.
        QAction *item = mnuFileZoom->addAction(QString::fromLatin1(zoomPower(i).caption));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { mnuZoom_Click(i); });
        mnuZoom[size_t(i)] = item;
    }
    connect(mnuFileZoom, &QMenu::aboutToShow, this, &picScroll::mnuFileZoom_Opening);
    mnuPics = bar->addAction(QStringLiteral("PictureSearch"));
    connect(mnuPics, &QAction::triggered, this, &picScroll::mnuPics_Click);
    mnuHelp = bar->addAction(QStringLiteral("Help"));
    connect(mnuHelp, &QAction::triggered, this, [] { showContextHelp(HelpTopic::Zoom); });
}

void picScroll::Form_Load()
{
    adjustSize();
    // Fixes the window at its laid-out size, then centres it across the designer's screen at the
    // designer's height, or across 1024 by 768 when there is no designer.
    setFixedSize(sizeHint());
    const QRect screen = designer_ && designer_->screen() ? designer_->screen()->geometry() : QRect(0, 0, 1024, 768);
    move((screen.width() - width()) / 2, designer_ ? designer_->y() : 0);
    PointerLeftPicture = -1;
    TopZoomed = 0;
    BottomZoomed = 0;
    setResourceIcon(ImageBttun[11], toolInfo(PaintTool::Pointer).iconUp);
    setResourceIcon(ImageBttun[25], toolInfo(PaintTool::SelectCrop).iconUp);
    // The starting pictures are kept as baselines; the working images are separate copies, so
    // painting leaves the baselines for the compare in Form_Unload.
    bottomBeforeSession_ = design_.picDPictureB->image();
    topBeforeSession_ = design_.picTpictureB->image();
    srZoomedBotBack = bottomBeforeSession_.copy();
    srZoomedTopBack = topBeforeSession_.copy();
    srZoomedBotpic->canvas().setPicture(srZoomedBotBack);
    srZoomedToppic->canvas().setPicture(srZoomedTopBack);
    // The designer is hidden while the zoom window is open and shown again in Form_Unload.
    if (designer_)
        designer_->hide();
    // The tool strip starts with the designer's 26 drawing colours.
    std::array<BgrColor, 26> designerColours{};
    for (size_t i = 0; i < designerColours.size(); ++i)
        designerColours[i] = design_.lblDrwcolor[i]->backColor();
    toolStrip_->startUp(designerColours);
    // Restores the saved zoom power; an item of 0 unzooms instead of checking a power.
    mnuZoom_Click(zoomPowerItemOf(commonkeys::readText(paintkeys::Zmpwr)));
    selectionLook->load(readPboardValues());
    RestoreCursor();
}

// The top picture uses index 1 of the bars and rectangles, panel -1, draw width 1 and one fallback
// for both axes. The bottom uses index 0 and panel 0, with its own fallbacks and draw width from
// the power.
picScroll::Side picScroll::side(bool top)
{
    const ZoomPower &power = zoomPower(zoomPowerItem());
    if (top)
        return {srTopDummy,
                srZoomedToppic,
                srZoomedTopBack,
                hscZoom[1],
                vscZoom[1],
                shpZoomPostion[1],
                zoomRect_[1],
                TopZoomed,
                TopPainted,
                -1,
                power.topFallback,
                power.topFallback,
                1};
    return {srBotDummy,
            srZoomedBotpic,
            srZoomedBotBack,
            hscZoom[0],
            vscZoom[0],
            shpZoomPostion[0],
            zoomRect_[0],
            BottomZoomed,
            BottomPainted,
            0,
            power.bottomFallbackH,
            power.bottomFallbackV,
            power.bottomDrawWidth};
}

int picScroll::zoomPowerItem() const
{
    // Returns the checked power item, or 1 when none of items 1 to 4 is checked.
    for (int i = 1; i <= 4; ++i)
        if (mnuZoom[size_t(i)]->isChecked())
            return i;
    return 1;
}

void picScroll::CheckZoomPower(int index)
{
    // Item 0 and anything outside 1 to 4 leave the checks as they are.
    if (index < 1 || index > 4)
        return;
    for (int i = 1; i <= 4; ++i)
        mnuZoom[size_t(i)]->setChecked(i == index);
}

void picScroll::mnuZoom_Click(int index)
{
    if (index == 0) {
        ZoomNormal();
        return;
    }
    CheckZoomPower(index);
    // A new power changes how much of each picture the rectangle covers, so both rectangles are
    // resized.
    SizeBottomZoomRectangle();
    SizeTopZoomRectangle();
}

void picScroll::mnuFileZoom_Opening()
{
    // The power items are enabled only with the magnifier. Zoom Normal is enabled when the picture
    // the pointer was last over is zoomed.
    const bool magnifier = paintToolState().is(PaintTool::Magnifier);
    for (int i = 1; i <= 4; ++i)
        mnuZoom[size_t(i)]->setEnabled(magnifier);
    mnuZoom[0]->setEnabled(ZoomPanel == -1 ? TopZoomed == -1 : BottomZoomed == -1);
}

void picScroll::mnuCCP_Opening()
{
    selection->mnuCCP_Opening(mnuCutCopyPaste);
}

void picScroll::SizeTopZoomRectangle()
{
    const int k = zoomPower(zoomPowerItem()).k;
    // The top rectangle is the picture box's size divided by k: 270 by 270 at k = 2 gives 135 by
    // 135.
    zoomRect_[1].setSize(QSizeF(srZoomedToppic->size()) / k);
    shpZoomPostion[1]->setGeometry(zoomRect_[1].toRect());
}

void picScroll::SizeBottomZoomRectangle()
{
    const int k = zoomPower(zoomPowerItem()).k;
    // The bottom rectangle is the working image's size divided by k: 260 by 300 at k = 4 gives 65
    // by 75.
    zoomRect_[0].setSize(QSizeF(srZoomedBotBack.size()) / k);
    shpZoomPostion[0]->setGeometry(zoomRect_[0].toRect());
    // The power text is redrawn from here, so it follows every resize of the bottom rectangle.
    PrintPowerText();
}

void picScroll::PrintPowerText()
{
    toolStrip_->drawPowerText(QString::fromLatin1(zoomPower(zoomPowerItem()).powerText));
}

void picScroll::DrawPowerPage()
{
    toolStrip_->drawPowerPage(QString::fromLatin1(zoomPower(zoomPowerItem()).powerText));
}

void picScroll::ShowWaitBanner()
{
    Picture1->show();
    Picture1->raise();
    // repaint draws the banner at once, before the stretch that follows.
    Picture1->repaint();
}

void picScroll::HideWaitBanner()
{
    Picture1->hide();
}

void picScroll::zoomIn(bool top)
{
    // Stretches the working image by k, lays out the bars, then scrolls to where the rectangle
    // stood, scaled by the power's scroll factor.
    Side s = side(top);
    const ZoomPower &power = zoomPower(zoomPowerItem());
    ShowWaitBanner();
    s.picture->canvas().setDrawWidth(s.drawWidth);
    // The magnified picture is the one large image of a zoom: it is made once
    // and taken over as the picture's drawing, never copied again.
    s.picture->setDrawingAutoSize(stretchNearest(s.back, s.back.size() * power.k));
    layBars(top);
    s.v->setValue(zoomScrollValue(s.rect.top(), power.scrollFactor, s.v->maximum(), s.fallbackV));
    s.h->setValue(zoomScrollValue(s.rect.left(), power.scrollFactor, s.h->maximum(), s.fallbackH));
    HideWaitBanner();
    // The flag is set only after the stretch and the bars are done.
    s.zoomed = -1;
}

// The bars run from 0 to the zoomed size less the picture's own size, along the frame.
void picScroll::layBars(bool top)
{
    Side s = side(top);
    const QRect f = s.frame->geometry();
    // The horizontal bar sits under the frame and runs one bar-thickness further into the corner;
    // the vertical bar sits to the frame's right.
    s.h->setGeometry(f.left(), f.bottom() + 1, f.width() + kZoomBarThickness, kZoomBarThickness);
    s.v->setGeometry(f.right() + 1, f.top(), kZoomBarThickness, f.height());
    // At k = 2 a picture 263 wide grows to 526, so the bar runs from 0 to 263 and shows; unzoomed,
    // the range is 0 and the bar hides.
    s.h->setRange(0, std::max(0, s.picture->width() - s.back.width()));
    s.v->setRange(0, std::max(0, s.picture->height() - s.back.height()));
    s.h->setVisible(s.picture->width() > s.back.width());
    s.v->setVisible(s.picture->height() > s.back.height());
}

void picScroll::UnzoomTop(int &flag)
{
    // Does nothing unless the flag is -1, so an unzoomed picture is left alone.
    if (flag != -1)
        return;
    ShowWaitBanner();
    unzoom(true);
}

void picScroll::UnzoomBottom(int &flag)
{
    if (flag != -1)
        return;
    ShowWaitBanner();
    unzoom(false);
}

void picScroll::unzoom(bool top)
{
    Side s = side(top);
    // The working image is rebuilt by shrinking the zoomed picture, so painting done while zoomed
    // is kept at the image's own size.
    s.back = stretchNearest(s.picture->image(), s.back.size());
    s.picture->canvas().setDrawWidth(1);
    // The box goes back to the image's size, with both scroll positions and its own position at 0
    // before the bars are laid out again.
    s.picture->resize(s.back.size());
    s.picture->canvas().setPicture(s.back);
    s.h->setValue(0);
    s.v->setValue(0);
    s.picture->move(0, 0);
    layBars(top);
    s.zoomed = 0;
}

void picScroll::ZoomNormal()
{
    // Both rectangles are resized before the chosen picture is unzoomed.
    const auto unzoomSide = [this](bool top) {
        SizeBottomZoomRectangle();
        SizeTopZoomRectangle();
        unzoom(top);
    };
    // With the magnifier, only the picture the pointer was last over is unzoomed, if it is zoomed.
    // Without it, the bottom is unzoomed if zoomed, otherwise the top: one picture per call.
    if (paintToolState().is(PaintTool::Magnifier)) {
        // Returns before the banner shows when neither picture is zoomed.
        if (TopZoomed == 0 && BottomZoomed == 0)
            return;
        ShowWaitBanner();
        if (ZoomPanel == 0 && BottomZoomed == -1)
            unzoomSide(false);
        else if (ZoomPanel == -1 && TopZoomed == -1)
            unzoomSide(true);
        HideWaitBanner();
        return;
    }
    if (BottomZoomed == -1)
        unzoomSide(false);
    else if (TopZoomed == -1)
        unzoomSide(true);
}

void picScroll::ImageBttun_Click(int index)
{
    toolStrip_->ImageBttun_Click(index);
}

void picScroll::HandPointerToDesigner()
{
    if (neighbours_.handPointerToDesigner)
        neighbours_.handPointerToDesigner();
}

void picScroll::parkZoomRectangle(int index)
{
    // Moves only the left edge off the picture, keeping the size and top.
    zoomRect_[size_t(index)].moveLeft(kZoomParkedLeft);
    shpZoomPostion[size_t(index)]->move(kZoomParkedLeft, shpZoomPostion[size_t(index)]->y());
}

// Off the pictures both rectangles wait outside, one pixel small.
void picScroll::parkZoomRectangles()
{
    for (int index : {0, 1}) {
        // Both rectangles shrink to 1 by 1, keeping their tops.
        zoomRect_[size_t(index)] = QRectF(kZoomParkedLeft, zoomRect_[size_t(index)].top(), 1, 1);
        shpZoomPostion[size_t(index)]->setGeometry(zoomRect_[size_t(index)].toRect());
    }
}

// Every step of a press runs under the error box: Retry runs the step
// again, Ignore goes on with the next, Abort ends the press.
void picScroll::pictureMouseDown(bool top, int button, double x, double y)
{
    Side s = side(top);
    PaintToolState &tools = paintToolState();
    const bool magnifier = tools.is(PaintTool::Magnifier);
    const int index = top ? 1 : 0;
    bool pressEnds = false;
    // The steps share the locals by reference; pressEnds is checked after each step, as is an
    // abort.
    const std::function<void()> steps[] = {
        [&] {
            // Selection works only on an unzoomed picture: the right button opens the cut, copy
            // and paste menu, the left button starts a band.
            if (!tools.is(PaintTool::SelectCrop) || s.zoomed != 0)
                return;
            // CCPPanel records which picture the menu and the band belong to.
            CCPPanel = s.panel;
            if (button == kRightButton) {
                mnuCCP->exec(QCursor::pos());
            } else if (button == kLeftButton) {
                selection->beginBand(top ? 0 : 1, QPointF(x, y));
            }
        },
        [&] { pressEnds = s.zoomed == 0 && !magnifier; },
        [&] {
            // Zooming in or back out with the magnifier only looks closer:
            // the picture is not painted and the design has not changed.
            if (!magnifier) {
                s.painted = -1;
                design_.DirtyFlag = true;
            }
            // ActivePanel records the pressed picture; the filter window reads it to choose its
            // target.
            tools.ActivePanel = s.panel;
        },
        [&] {
            if (button == kLeftButton && !magnifier)
                paintPress(top, *s.picture, QPointF(x, y));
        },
        [&] {
            if (button != kLeftButton || !magnifier)
                return;
            // Zooms in only when this picture is the one the pointer last moved over; a click on a
            // zoomed picture parks its rectangle and unzooms.
            if (s.zoomed == 0 && ZoomPanel == s.panel) {
                zoomIn(top);
            } else if (s.zoomed == -1) {
                parkZoomRectangle(index);
                ZoomNormal();
            }
        },
        [&] {
            if (button == kRightButton && magnifier) {
                // After the power menu closes, a move is replayed so the rectangle is resized and
                // placed for the new power.
                mnuFileZoom->exec(QCursor::pos());
                pictureMouseMove(top, button, x, y);
            }
        },
        [&] { RestoreCursor(); },
    };
    for (const std::function<void()> &step : steps) {
        if (runStepUnderErrorBox(step, askErrorBox) == StepOutcome::Aborted || pressEnds)
            return;
    }
}

void picScroll::pictureMouseMove(bool top, int button, double x, double y)
{
    Side s = side(top);
    PaintToolState &tools = paintToolState();
    // ZoomPanel records the picture the pointer last moved over, which zooming in and ZoomNormal
    // depend on.
    ZoomPanel = s.panel;
    toolStrip_->showCoordinates(x, y);
    // While the pointer flag holds -1, a move only refreshes the tool images.
    if (PointerLeftPicture == -1) {
        toolStrip_->RefreshToolImages();
        return;
    }
    if (tools.is(PaintTool::SelectCrop) && s.zoomed == 0) {
        CCPPanel = s.panel;
        if (button & kLeftButton)
            selection->dragBand(top ? 0 : 1, QPointF(x, y));
    }
    // An unzoomed picture without the magnifier takes nothing further from a move.
    if (s.zoomed == 0 && !tools.is(PaintTool::Magnifier))
        return;
    if (tools.is(PaintTool::Magnifier)) {
        if (top)
            SizeTopZoomRectangle();
        else
            SizeBottomZoomRectangle();
        // top ? 0 : 1 parks the other picture's rectangle, so only the picture under the pointer
        // shows one.
        parkZoomRectangle(top ? 0 : 1);
        // An unzoomed picture gets a rectangle following the pointer; on a zoomed one its own
        // rectangle is parked at 1 by 1.
        if (s.zoomed == 0) {
            placeZoomRectangle(top, x, y);
        } else {
            s.rect = QRectF(kZoomParkedLeft, s.rect.top(), 1, 1);
            s.rectangle->setGeometry(s.rect.toRect());
        }
    }
    if (tools.is(PaintTool::Extractor)) {
        // With the picker, any held button ends the move; with none, the colour under the pointer
        // is previewed.
        if (button != 0)
            return;
        toolStrip_->previewPickerColour(s.picture->canvas().point(QPointF(vb::CLng(x), vb::CLng(y))));
    }
    // A left drag while a popup is pending goes no further.
    if (button & kLeftButton && tools.PopupPending == -1)
        return;
    toolStrip_->followPointer(top, x, y);
    if (button & kLeftButton && !tools.is(PaintTool::Magnifier))
        paintMove(*s.picture, QPointF(x, y));
}

// The tools that paint at the press point; the shapes are drawn by the moves and the release.
void picScroll::paintPress(bool top, PictureBox &picture, QPointF at)
{
    Canvas &canvas = picture.canvas();
    PaintToolState &tools = paintToolState();
    // Coordinates are rounded with vb::CLng before use as pixel positions.
    const QPoint point(vb::CLng(at.x()), vb::CLng(at.y()));
    const BgrColor colour = toolStrip_->drawingColour();
    markZoomPainting(tools);
    // The current position and strokeStart_ are where the pen's lines and the shapes begin.
    canvas.setCurrentX(point.x());
    canvas.setCurrentY(point.y());
    strokeStart_ = point;
    if (tools.is(PaintTool::Pen)) {
        canvas.pset(point, colour);
    } else if (tools.is(PaintTool::Airbrush)) {
        // The spray keeps running until the left button is released over the same picture.
        toolStrip_->setSprayRunning(top ? 0 : 1, true);
    } else if (tools.is(PaintTool::Brush)) {
        PaintBrushSquare(canvas, point, tools.BrushSize, BrushMotion::Press, colour);
    } else if (tools.is(PaintTool::Eraser)) {
        EraseSquare(canvas, point, tools.BrushSize, BrushMotion::Press);
    } else if (tools.is(PaintTool::Extractor)) {
        toolStrip_->pickDrawingColour(canvas.point(point));
    } else if (tools.is(PaintTool::Bucket)) {
        canvas.setFillColor(colour);
        QImage image = picture.image();
        // The fill runs on a copy, and the picture is replaced only if the fill reports more than
        // zero.
        if (FloodFillSurface(image, point, colour) > 0)
            canvas.setPicture(image);
    }
}

void picScroll::paintMove(PictureBox &picture, QPointF at)
{
    Canvas &canvas = picture.canvas();
    PaintToolState &tools = paintToolState();
    const QPoint point(vb::CLng(at.x()), vb::CLng(at.y()));
    const BgrColor colour = toolStrip_->drawingColour();
    markZoomPainting(tools);
    // Shape tools draw a rubber band as an overlay from strokeStart_ to the pointer, leaving the
    // picture untouched until release.
    if (const std::optional<ShapeTool> shape = shapeOfTool(tools)) {
        picture.setOverlay(RubberBandView(picture.image(), canvas, *shape, strokeStart_, at));
        // The shape of the release is drawn in the drawing colour the band leaves behind.
        canvas.setForeColor(colour);
    } else if (tools.is(PaintTool::Pen))
        canvas.lineTo(point, colour);
    else if (tools.is(PaintTool::Brush))
        PaintBrushSquare(canvas, point, tools.BrushSize, BrushMotion::Move, colour);
    else if (tools.is(PaintTool::Eraser))
        EraseSquare(canvas, point, tools.BrushSize, BrushMotion::Move);
}

void picScroll::pictureMouseUp(bool top, int button, double x, double y)
{
    Side s = side(top);
    const PaintToolState &tools = paintToolState();
    // The band is closed and the click passed on only on an unzoomed picture with the select tool.
    if (tools.is(PaintTool::SelectCrop) && s.zoomed == 0) {
        selection->endBand(top ? 0 : 1, QPointF(x, y));
        selection->pictureClick(top ? 0 : 1, button);
    }
    // As with moves, an unzoomed picture without the magnifier ends here.
    if (s.zoomed == 0 && !tools.is(PaintTool::Magnifier))
        return;
    if (button == kLeftButton) {
        if (tools.is(PaintTool::Airbrush))
            toolStrip_->setSprayRunning(top ? 0 : 1, false);
        if (const std::optional<ShapeTool> shape = shapeOfTool(tools)) {
            s.picture->clearOverlay(); // the band's place is taken by the shape
            DrawFinalShape(s.picture->canvas(), *shape, strokeStart_, QPointF(x, y));
        }
        // When FlipAfterStroke returns true, the drawing colour label click below is skipped.
        if (toolStrip_->FlipAfterStroke(button))
            return;
    }
    toolStrip_->lblDrwcolor_Click(0);
}

void picScroll::placeZoomRectangle(bool top, double x, double y)
{
    Side s = side(top);
    // The bounds depend on the picture, the power and the rectangle's size; each axis then gets
    // its own edge from the pointer.
    const ZoomBounds b =
        zoomRectangleBounds(top, zoomPowerItem(), s.back.width(), s.back.height(), s.rect.width(), s.rect.height());
    s.rect.moveLeft(zoomRectangleEdge(x, s.rect.left(), s.rect.width(), b.c, b.e, b.a));
    s.rect.moveTop(zoomRectangleEdge(y, s.rect.top(), s.rect.height(), b.d, b.f, b.b));
    s.rectangle->setGeometry(s.rect.toRect());
    s.rectangle->show();
}

void picScroll::mnuPics_Click()
{
    // Plays sound 32, then runs the picture search callback if one was given.
    PlayFunSound(32);
    if (neighbours_.pictureSearch)
        neighbours_.pictureSearch();
}

bool picScroll::eventFilter(QObject *watched, QEvent *event)
{
    // The pointer over the window's background leaves the pictures.
    if (event->type() == QEvent::MouseMove && watched == srBotDummy->parentWidget()) {
        PointerLeftPicture = -1;
        // Brush outlines are hidden and both rectangles parked while the pointer is off the
        // pictures.
        for (VbShape *outline : toolControls_->shpPBrh)
            outline->hide();
        parkZoomRectangles();
    }
    return QWidget::eventFilter(watched, event);
}

void picScroll::changeEvent(QEvent *event)
{
    // A maximize is undone at once, keeping the window at its fixed size.
    if (event->type() == QEvent::WindowStateChange && isMaximized())
        showNormal();
    QWidget::changeEvent(event);
}

void picScroll::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void picScroll::Form_Unload()
{
    // Runs only once, however many closes reach it.
    if (unloaded_)
        return;
    unloaded_ = true;
    // The next opening loads a new window.
    Forms::instance().remove(this);
    SetBusyCursor();
    // Both pictures are unzoomed first so that what is copied back is at the design's size.
    UnzoomTop(TopZoomed);
    UnzoomBottom(BottomZoomed);
    // Now both are at their own size: what was cut from them stands in the pictures.
    srZoomedTopBack = srZoomedToppic->image().copy();
    srZoomedBotBack = srZoomedBotpic->image().copy();
    design_.picDPictureB->canvas().setPicture(srZoomedBotBack);
    design_.picTpictureB->canvas().setPicture(srZoomedTopBack);
    // A press that changed nothing (a magnifier click) leaves no entry that
    // would undo nothing.
    if (TopPainted == -1 && srZoomedTopBack != topBeforeSession_)
        undoStore().PushUndoTop(topBeforeSession_);
    if (BottomPainted == -1 && srZoomedBotBack != bottomBeforeSession_)
        undoStore().PushUndoBottom(bottomBeforeSession_);
    // The power and the selection look are saved for the next opening.
    commonkeys::writeText(paintkeys::Zmpwr, QString::fromLatin1(zoomPower(zoomPowerItem()).setting));
    writePboardValues(selectionLook->values());
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    // The designer comes back unless the whole program is ending.
    if (!ProgramIsEnding() && designer_)
        designer_->show();
    HandPointerToDesigner();
    RestoreCursor();
}

} // namespace orv
