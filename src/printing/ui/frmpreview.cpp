/*
 * A fixed-size preview dialog draws the host's print design, scaled onto a picture box, with inch
 * or millimetre rulers beside it. The user can change the panel offsets with up-downs on a margin
 * bar, with modifier clicks on the page, or by choosing a named saved layout. showModalPreview
 * sets the view and icon source, then Form_Load fits the page and draws it, and reads the ruler
 * unit, the offsets and the layouts file. Most changes end in mnuViewPrt_Click, which refits the
 * page into f_ and origin_ and redraws the checked view. Offsets, top style and unit go to
 * settings keys, and Form_Unload writes the layout list back to its file once.
 */
#include "printing/ui/frmpreview.h"

#include "common/CommonSettingsKeys.h"
#include "common/CursorHandOver.h"
#include "common/ErrorBoxStep.h"
#include "common/EventSounds.h"
#include "common/ui/EmbossLabel3DX.h"
#include "common/ui/HelpKey.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/Units.h"
#include "platform/VbRuntime.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MouseCodes.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"
#include "printing/InsertSetPrint.h"
#include "printing/PaperSizeB.h"
#include "printing/PreviewLayouts.h"
#include "printing/PreviewPage.h"
#include "printing/PreviewPrint.h"
#include "printing/PreviewRulers.h"
#include "printing/PrintDesign.h"
#include "printing/PrintPlacement.h"
#include "printing/PrintSettingsKeys.h"
#include "printing/PrintSmoothing.h"
#include "printing/PrintStepRunner.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {
namespace {

// Positions and sizes here are in twips and pass through px or placeTwips.
constexpr int kPreviewClientWidth = 7410;
constexpr int kPreviewClientHeight = 5730;
constexpr int kPreviewPageLeft = 435;
constexpr int kPreviewRulerDepth = 405;
// The parked positions put a widget outside the client area, which hides it while it keeps its
// contents. 10000 lies past the 7410-wide client. -4605 puts the right edge of the 4545-wide
// legend at -60. -2000 puts the bottom of the 1080-high banner at -920.
constexpr int kPreviewBarParked = 10000;
constexpr int kPreviewBarWidth = 6975;
constexpr int kPreviewBarHeight = 435;
constexpr int kPreviewLegendParked = -4605;
constexpr int kPreviewLegendWidth = 4545;
constexpr int kPreviewLegendHeight = 2040;
constexpr int kPreviewBannerHeight = 1080;
constexpr int kPreviewBannerParked = -2000;
constexpr BgrColor kPreviewRulerGround{0xE1F4F7};
constexpr BgrColor kPreviewLegendGround{0xC0C0C0};

// Settings keys of the eight offsets in updM order: updM[i] is loaded from and written to key i.
// The two groups of four share columns, tips and labels through i % 4.
const std::array<commonkeys::Key, 8> kPreviewOffsetKeys = {printkeys::pmblft,  printkeys::pmbtop,  printkeys::pmtlft,
                                                           printkeys::pmttop,  printkeys::pmblfts, printkeys::pmbtops,
                                                           printkeys::pmtlfts, printkeys::pmttops};

// Column of the margin bar each offset stands in, x in twips.
constexpr std::array<int, 4> kPreviewLabelLeft = {660, 1320, 2565, 3375};
// Up-down columns. Each offset label ends where its up-down starts, so column 0 leaves a 960 - 660
// = 300 twip label before the widening rule applies.
constexpr std::array<int, 4> kPreviewUpDownLeft = {960, 1710, 2955, 3690};
constexpr int kPreviewLabelPadding = 30;
constexpr std::array<const char *, 4> kPreviewUpDownTips = {"bottom panel left offset", "bottom panel top offset",
                                                            "top panel left offset", "top panel top offset"};

// Runs a drawing step of the window under its error box; Abort leaves the
// step and the window goes on.
void previewStep(const std::function<void()> &step)
{
    PrintStepRunner runner(PrintStepRunner::ErrorBox::Short);
    // Only PrintAborted is caught here. Any other exception passes on to the caller.
    try {
        runner.run(step);
    } catch (const PrintAborted &) {
    }
}

// The client area of the window: it reports the mouse for the margin bar.
class PreviewClient : public QWidget {
  public:
    using QWidget::QWidget;
    // Empty until buildControls sets it, so mouseMoveEvent checks it before calling.
    std::function<void(QPoint, Qt::MouseButtons)> moved;

  protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (moved)
            moved(event->position().toPoint(), event->buttons());
    }
    // Releasing the button drops the sizing cursor that clientMouseMove set.
    void mouseReleaseEvent(QMouseEvent *) override { unsetCursor(); }
};

} // namespace

frmpreview::frmpreview(PrintCommandHost &host, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      host_(host)
{
    setObjectName(QStringLiteral("frmpreview"));
    HelpKey::install(this, HelpTopic::PrintPreview);
    // The dialog deletes itself after it closes. That is why showModalPreview creates it with new
    // and keeps no pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    buildMenus();
}

frmpreview::~frmpreview() = default;

void frmpreview::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The dialog takes the client's fixed size plus the menu bar. Form_Load's adjustSize depends
    // on this before it centres the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *client = new PreviewClient(this);
    // Tracking is on so that moves without a button pressed still reach clientMouseMove, which
    // sets the cursor shape.
    client->setMouseTracking(true);
    client->moved = [this](QPoint at, Qt::MouseButtons buttons) { clientMouseMove(at, buttons); };
    client_ = client;
    client_->setFixedSize(px(kPreviewClientWidth), px(kPreviewClientHeight));
    layout->addWidget(client_);

    auto *lblProcess = new PlainLabel(QStringLiteral("Processing"), client_);
    lblProcess->setObjectName(QStringLiteral("lblProcess"));
    QFont processFont = lblProcess->font();
    processFont.setPointSizeF(13.5);
    processFont.setBold(true);
    lblProcess->setFont(processFont);
    lblProcess->move(px(630), px(720));

    picPreView = new PictureBox(client_);
    picPreView->setObjectName(QStringLiteral("picPreView"));
    // Starting geometry only. FitPageToPreview resizes the box to the page's shape.
    placeTwips(picPreView, kPreviewPageLeft, kPreviewPageLeft, 6690, 5025);
    connect(picPreView, &PictureBox::mouseDown, this, &frmpreview::picPreViewMouseDown);
    connect(picPreView, &PictureBox::mouseUp, this, [this] { unsetCursor(); });

    QFont rulerFont(QStringLiteral("DejaVu Serif"));
    rulerFont.setStyleHint(QFont::Serif);
    rulerFont.setPointSizeF(6.75);
    for (int i = 0; i < 2; ++i) {
        picRuler[i] = new PictureBox(client_);
        picRuler[i]->setObjectName(QStringLiteral("picRuler%1").arg(i));
        picRuler[i]->canvas().setBackColor(kPreviewRulerGround);
        picRuler[i]->canvas().setFont(rulerFont);
        picRuler[i]->canvas().setAutoRedraw(true);
    }
    // Ruler 0 runs along the top and ruler 1 down the left. The 405-twip corner they leave at (15,
    // 15) holds the unit button.
    placeTwips(picRuler[0], kPreviewPageLeft, 15, 6690, kPreviewRulerDepth);
    placeTwips(picRuler[1], 15, kPreviewPageLeft, kPreviewRulerDepth, 5025);

    cmd = new QPushButton(QStringLiteral("in."), client_);
    cmd->setObjectName(QStringLiteral("cmd"));
    cmd->setToolTip(QStringLiteral("Changes between Inch/MM"));
    placeTwips(cmd, 15, 15, kPreviewRulerDepth, kPreviewRulerDepth);
    connect(cmd, &QPushButton::clicked, this, [this] {
        cmd_Click();
        picPreView->setFocus();
    });

    buildMarginBar();

    picScale = new PictureBox(client_);
    picScale->setObjectName(QStringLiteral("picScale"));
    placeTwips(picScale, kPreviewLegendParked, 0, kPreviewLegendWidth, kPreviewLegendHeight);
    picScale->canvas().setBackColor(kPreviewLegendGround);
    connect(picScale, &PictureBox::mouseDown, this, [this] { closeLegend(); });
    auto *legendClose = new QToolButton(picScale);
    legendClose->setText(QStringLiteral("✕"));
    legendClose->setAutoRaise(true);
    // The close button sits in the legend's top-right corner. It is placed from picScale's width,
    // so it needs the placeTwips call above to have run first.
    legendClose->setGeometry(picScale->width() - px(255), 0, px(255), px(255));
    connect(legendClose, &QToolButton::clicked, this, [this] { closeLegend(); });

    EmbossLabel3DX1 = new EmbossLabel3DX(QStringLiteral("Rendering pictures please stand by..."), client_);
    QFont bannerFont(QStringLiteral("Times New Roman"));
    bannerFont.setPointSize(18);
    bannerFont.setBold(true);
    EmbossLabel3DX1->setFont(bannerFont);
    placeTwips(EmbossLabel3DX1, 0, kPreviewBannerParked, kPreviewClientWidth, kPreviewBannerHeight);
}

void frmpreview::buildMarginBar()
{
    marginBar = new QWidget(client_);
    marginBar->setObjectName(QStringLiteral("picRuler2"));
    marginBar->setAutoFillBackground(true);
    placeTwips(marginBar, kPreviewBarParked, 0, kPreviewBarWidth, kPreviewBarHeight);
    // The small font the bar's narrow columns were laid out for.
    QFont barFont = marginBar->font();
    barFont.setPointSizeF(6.5);
    marginBar->setFont(barFont);
    auto *ground = new QWidget(marginBar);
    ground->setStyleSheet(QStringLiteral("background: white"));
    placeTwips(ground, 0, 15, 3915, 405);
    const QStringList titles{QStringLiteral("Bottom"), QStringLiteral("Top")};
    for (int i = 0; i < 2; ++i) {
        Label2[i] = new PlainLabel(titles[i], marginBar);
        QFont underlined = Label2[i]->font();
        underlined.setUnderline(i == 0);
        Label2[i]->setFont(underlined);
        // The Bottom title starts at the bar's left and the Top title at 2145. Only Bottom is
        // underlined.
        placeTwips(Label2[i], i == 0 ? 15 : 2145, 15, i == 0 ? 645 : 420, 405);
        Label2[i]->hide();
    }
    auto *line = new QWidget(marginBar);
    line->setStyleSheet(QStringLiteral("background: white"));
    // The divider at x = 1980 separates the bottom-panel columns (660, 1320) from the top-panel
    // columns (2565, 3375).
    placeTwips(line, 1980, 0, 15, kPreviewBarHeight);
    // An offset label keeps its right end at its up-down and grows to the
    // left as far as the widest offset needs; our font is wider than the one
    // the columns were laid out for.
    const int widestOffset =
        QFontMetrics(barFont).horizontalAdvance(QString::number(kOffsetMaximum)) + px(kPreviewLabelPadding);
    for (int i = 0; i < 4; ++i) {
        lblM[i] = new PlainLabel(marginBar);
        // The label's left edge is px(column's up-down left) - width. If the widest offset plus
        // padding needs more than the 300-twip gap, the label grows to the left rather than over
        // its up-down.
        const int width = std::max(px(kPreviewUpDownLeft[i] - kPreviewLabelLeft[i]), widestOffset);
        lblM[i]->setGeometry(px(kPreviewUpDownLeft[i]) - width, px(15), width, px(405));
        lblM[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblM[i]->hide();
    }
    for (int i = 0; i < 8; ++i) {
        updM[i] = new QSpinBox(marginBar);
        updM[i]->setObjectName(QStringLiteral("updM%1").arg(i));
        updM[i]->setRange(kOffsetMinimum, kOffsetMaximum);
        updM[i]->setSingleStep(20);
        updM[i]->setValue(kOffsetDefaults[i]);
        updM[i]->setToolTip(QLatin1String(kPreviewUpDownTips[i % 4]));
        // Up-downs i and i + 4 share column i % 4. mnuMargins_Click shows only one of each pair.
        placeTwips(updM[i], kPreviewUpDownLeft[i % 4], 15, 270, 405);
        updM[i]->hide();
        // Only changes that reach the signal run this, so setOffset's blocked updates neither
        // write keys nor redraw.
        connect(updM[i], &QSpinBox::valueChanged, this, [this, i] { updMChanged(i); });
    }
    cboLayouts = new QComboBox(marginBar);
    cboLayouts->setObjectName(QStringLiteral("cboLayouts"));
    placeTwips(cboLayouts, 3960, 15, 1935, 405);
    cboLayouts->hide();
    // The filter lets the Delete key remove the chosen saved layout (see eventFilter).
    cboLayouts->installEventFilter(this);
    // activated fires on a user's choice, even when the same item is chosen again, so a layout can
    // be re-applied.
    connect(cboLayouts, &QComboBox::activated, this, &frmpreview::cboLayouts_Click);
    WLcmdD = new QToolButton(marginBar);
    WLcmdD->setObjectName(QStringLiteral("WLcmdD"));
    WLcmdD->setText(QStringLiteral("↺"));
    WLcmdD->setToolTip(QStringLiteral("Default"));
    placeTwips(WLcmdD, 5985, 15, 405, 405);
    connect(WLcmdD, &QToolButton::clicked, this, &frmpreview::WLcmdD_Click);
    WLcmdM = new QToolButton(marginBar);
    WLcmdM->setObjectName(QStringLiteral("WLcmdM"));
    WLcmdM->setText(QStringLiteral("✕"));
    placeTwips(WLcmdM, 6675, 15, 285, 405);
    connect(WLcmdM, &QToolButton::clicked, this, &frmpreview::WLcmdM_Click);
}

void frmpreview::buildMenus()
{
    auto *bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    mnuPSetup = bar->addAction(QStringLiteral("Printer Setup"), this, &frmpreview::mnuPSetup_Click);
    mnuLegend = bar->addAction(QStringLiteral("  Legend"), this, &frmpreview::mnuLegend_Click);
    mnuView = bar->addMenu(QStringLiteral("View"));
    const QStringList views{QStringLiteral("Top && Bottom"), QStringLiteral("Bottom"), QStringLiteral("Top")};
    const std::array<QKeySequence, 3> viewKeys{QKeySequence(QStringLiteral("Ctrl+A")),
                                               QKeySequence(QStringLiteral("Ctrl+B")),
                                               QKeySequence(QStringLiteral("Ctrl+T"))};
    for (int i = 0; i < 3; ++i) {
        mnuViewPrt[i] = mnuView->addAction(views[i]);
        mnuViewPrt[i]->setCheckable(true);
        mnuViewPrt[i]->setShortcut(viewKeys[i]);
        // A click has turned the check mark over already; the handler sets all three.
        connect(mnuViewPrt[i], &QAction::triggered, this, [this, i] { mnuViewPrt_Click(i); });
    }
    mnuViewPrt[0]->setChecked(true);
    mnuOptions = bar->addMenu(QStringLiteral("Options"));
    mnuMargins = mnuOptions->addAction(QStringLiteral("Margins"), this, &frmpreview::mnuMargins_Click);
    mnuMargins->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    mnuSavelayout = mnuOptions->addAction(QStringLiteral("Save layout"), this, &frmpreview::mnuSavelayout_Click);
    mnuPrtGridlayout = mnuOptions->addAction(QStringLiteral("Print grid layout overlay"), [] { PrintGridLayout(); });
    mnuOptions->addSeparator();
    const QStringList styles{QStringLiteral("top double line"), QStringLiteral("top single line"),
                             QStringLiteral("top plain")};
    for (int i = 0; i < 3; ++i) {
        mnuTop[i] = mnuOptions->addAction(styles[i]);
        mnuTop[i]->setCheckable(true);
        // Key_F5 + i gives F5, F6 and F7 for the three top styles.
        mnuTop[i]->setShortcut(QKeySequence(Qt::Key_F5 + i));
        connect(mnuTop[i], &QAction::triggered, this, [this, i] { mnuTop_Click(i); });
    }
    mnuTop[0]->setChecked(true);
    mnuPrintAso = bar->addAction(QStringLiteral("  Print"), this, &frmpreview::mnuPrintAso_Click);
}

void frmpreview::showModalPreview(PrintCommandHost &host, int whPreview, const IconSheetSource &icons)
{
    auto *window = new frmpreview(host);
    // Both fields are set before Form_Load, because it branches on whPreview and draws from
    // iconSource.
    window->whPreview = whPreview;
    window->iconSource = icons;
    window->Form_Load();
    Forms::instance().showModal(window);
}

void frmpreview::Form_Load()
{
    // Kept alive for the whole method with the both-panels flag, as in every handler here that
    // measures or draws the page.
    const PrintedSheetOrientation sheet(platform::printer(), whPreview == BothPanels);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    adjustSize();
    // The window is centred across and a third of the way down. Worked case: a 1080-high area and
    // a 600-high window put the top at 160 below the area's top.
    move(screen.left() + (screen.width() - width()) / 2, screen.top() + (screen.height() - height()) / 3);
    // If the step is aborted, f_ keeps the value it had before.
    previewStep([&] { f_ = FitPageToPreview(); });
    // Only both-panels and icon-sheet previews draw at load; other view values leave the page
    // blank. The icon sheet disables the View menu, which also makes picPreViewMouseDown ignore
    // clicks.
    if (whPreview == BothPanels) {
        DrawPrintableArea();
        drawView(BothPanels);
    } else if (whPreview == IconSheet) {
        mnuPrintAso->setEnabled(false);
        mnuView->setEnabled(false);
        mnuOptions->setEnabled(false);
        previewStep([&] { DrawIconSheet(picPreView->canvas(), f_, iconSource); });
    }
    // A stored 1 selects millimetres and any other value inches. Form_Unload writes the matching 1
    // or 0 back.
    cmd->setText(commonkeys::readNumber(printkeys::SOP3) == 1 ? QStringLiteral("mm") : QStringLiteral("in."));
    ShowPaperCaption();
    loadOffsets();
    readLayouts();
}

double frmpreview::FitPageToPreview()
{
    Printer &printer = platform::printer();
    const QSizeF page(printer.width(), printer.height());
    // fitPage gives the box size and the factor f that scales page units into the preview. f also
    // scales the rulers and the title font.
    const PageFit fit = fitPage(kPreviewBoxTwips, page);
    picPreView->setGeometry(px(kPreviewPageLeft), px(kPreviewPageLeft), std::max(1, px(int(fit.box.width()))),
                            std::max(1, px(int(fit.box.height()))));
    Canvas &box = picPreView->canvas();
    box.cls();
    // The box is scaled to the printer's page size, so the drawing calls work in page units.
    box.setScale(QPointF(0, 0), QPointF(page.width(), page.height()));
    // The printable area's corner, rounded. It shifts every drawing and turns page clicks into
    // offsets.
    origin_ = QPointF(std::round(printer.offsetLeft()), std::round(printer.offsetTop()));
    // Each ruler runs past the page by kRulerOverrun, scaled by the same factor as the page box.
    picRuler[0]->resize(std::max(1, px(int((page.width() + kRulerOverrun) * fit.f))), picRuler[0]->height());
    picRuler[1]->resize(picRuler[1]->width(), std::max(1, px(int((page.height() + kRulerOverrun) * fit.f))));
    picRuler[0]->canvas().cls();
    picRuler[1]->canvas().cls();
    picRuler[0]->canvas().setScale(QPointF(0, 0), QPointF(page.width() + kRulerOverrun, kRulerThickness));
    picRuler[1]->canvas().setScale(QPointF(0, 0), QPointF(kRulerThickness, page.height() + kRulerOverrun));
    const PrintDesign design = host_.printDesign();
    box.setFont(endLabelTitleFont(design, fit.f));
    return fit.f;
}

// The design is read from the host again on every redraw. A layout value with no case draws
// nothing but still repaints.
void frmpreview::drawView(int layout)
{
    const PrintDesign design = host_.printDesign();
    Canvas &box = picPreView->canvas();
    previewStep([&] {
        switch (layout) {
        case BothPanels:
            DrawBothPanels(box, design, f_, origin_);
            break;
        case BottomPanel:
            DrawBottomPanel(box, design, f_, origin_);
            break;
        case TopPanel:
            DrawTopPanel(box, design, origin_);
            break;
        default:
            break;
        }
    });
    picPreView->update();
}

void frmpreview::DrawPrintableArea()
{
    // The qualified name calls the free drawing function, not this member of the same name.
    previewStep([&] { orv::DrawPrintableArea(picPreView->canvas(), measurePrintableArea(platform::printer())); });
    picPreView->update();
}

void frmpreview::ShowPaperCaption()
{
    previewStep([&] { setWindowTitle(previewCaption(platform::printer())); });
    drawRulers();
}

void frmpreview::drawRulers()
{
    // The unit comes from the button's caption. Any caption other than "in." or "mm" leaves the
    // rulers as they are.
    const QString unit = cmd->text();
    if (unit != QLatin1String("in.") && unit != QLatin1String("mm"))
        return;
    const RulerUnit u = unit == QLatin1String("mm") ? RulerUnit::Millimetres : RulerUnit::Inches;
    previewStep([&] {
        Printer &printer = platform::printer();
        const int across = rulerCount(printer.width());
        const int down = rulerCount(printer.height());
        picRuler[0]->canvas().cls();
        picRuler[1]->canvas().cls();
        drawRuler(picRuler[0]->canvas(), RulerAxis::Horizontal, rulerDrawing(u, RulerAxis::Horizontal, across));
        drawRuler(picRuler[1]->canvas(), RulerAxis::Vertical, rulerDrawing(u, RulerAxis::Vertical, down));
    });
    picRuler[0]->update();
    picRuler[1]->update();
}

int frmpreview::checkedView() const
{
    // The index in View menu order (0 top and bottom, 1 bottom, 2 top), not a layout constant.
    // mnuViewPrt_Click maps it.
    return checkedView_;
}

void frmpreview::mnuViewPrt_Click(int index)
{
    constexpr std::array<int, 3> layouts = {BothPanels, BottomPanel, TopPanel};
    const PrintedSheetOrientation sheet(platform::printer(), layouts[index] == BothPanels);
    const int before = checkedView();
    // The rulers and page are hidden during the refit, so no half-drawn state is shown.
    picRuler[0]->hide();
    picRuler[1]->hide();
    picPreView->hide();
    previewStep([&] { f_ = FitPageToPreview(); });
    // The bar is parked only when the view changes, because its up-downs belong to the old view.
    // Redrawing the same view, as redrawCheckedView does, leaves the bar open.
    if (index != before)
        marginBar->move(px(kPreviewBarParked), marginBar->y());
    whPreview = layouts[index];
    checkedView_ = index;
    for (int i = 0; i < 3; ++i)
        mnuViewPrt[i]->setChecked(i == index);
    drawView(whPreview);
    ShowPaperCaption();
    picRuler[0]->show();
    picRuler[1]->show();
    picPreView->show();
    DrawPrintableArea();
}

void frmpreview::redrawCheckedView()
{
    // Even a redraw of the same view goes through the whole refit and redraw.
    mnuViewPrt_Click(checkedView());
}

void frmpreview::loadOffsets()
{
    for (int i = 0; i < 8; ++i) {
        // Retry reads the key again. Abort stops loading the remaining offsets and skips the top
        // style. Any other answer leaves this up-down at its design value.
        for (;;) {
            const int value = commonkeys::readNumber(kPreviewOffsetKeys[i]);
            if (offsetInRange(value)) {
                setOffset(i, value);
                break;
            }
            // An offset the up-down cannot hold: Ignore keeps the design value.
            const int answer = askErrorBox(vb::InvalidPropertyValue, vb::errorText(vb::InvalidPropertyValue));
            if (answer == vbAbort)
                return;
            if (answer != vbRetry)
                break;
        }
    }
    const int style = commonkeys::readNumber(printkeys::tplyo);
    // Only 1 or 2 are kept; any other stored style checks the first item. Example: 5 becomes 0.
    const int checked = style == 1 || style == 2 ? style : 0;
    for (int i = 0; i < 3; ++i)
        mnuTop[i]->setChecked(i == checked);
}

void frmpreview::setOffset(int index, int value)
{
    if (!offsetInRange(value))
        return;
    // Signals are blocked, so updMChanged does not run. Callers write the key and redraw
    // themselves.
    const QSignalBlocker quiet(updM[index]);
    updM[index]->setValue(value);
    // The column's label shows the up-down that stands there now.
    if (updM[index]->isVisibleTo(this))
        lblM[index % 4]->setText(QString::number(value));
}

void frmpreview::writeOffsetKey(int index)
{
    commonkeys::writeText(kPreviewOffsetKeys[index], QString::number(updM[index]->value()));
}

// A user change is stored at once and the page redrawn. The margin bar stays open because the view
// index is unchanged.
void frmpreview::updMChanged(int index)
{
    lblM[index % 4]->setText(QString::number(updM[index]->value()));
    writeOffsetKey(index);
    redrawCheckedView();
}

void frmpreview::mnuMargins_Click()
{
    const int view = checkedView();
    // offsetsOfView gives the first index and count of the up-downs that belong to the checked
    // view.
    const OffsetRange shown = offsetsOfView(PreviewView(view));
    for (int i = 0; i < 8; ++i)
        updM[i]->setVisible(i >= shown.first && i < shown.first + shown.count);
    for (int column = 0; column < 4; ++column) {
        // Each column is labelled from the pair member in use. Example: with a range starting at
        // 4, column 2 shows updM[6].
        const int index = shown.first < 4 ? column : column + 4;
        const bool visible = updM[index]->isVisible();
        lblM[column]->setVisible(visible);
        lblM[column]->setText(QString::number(updM[index]->value()));
    }
    // The Bottom title is hidden for the top view and the Top title for the bottom view.
    Label2[0]->setVisible(view != int(PreviewView::Top));
    Label2[1]->setVisible(view != int(PreviewView::Bottom));
    marginBar->move(px(kPreviewPageLeft), marginBar->y());
    marginBar->raise();
}

void frmpreview::WLcmdM_Click()
{
    marginBar->move(px(kPreviewBarParked), marginBar->y());
}

void frmpreview::WLcmdD_Click()
{
    const int view = checkedView();
    const OffsetRange range = offsetsOfView(PreviewView(view));
    // Only the checked view's offsets go back to their defaults and keys. Redrawing the same index
    // keeps the bar open.
    for (int i = range.first; i < range.first + range.count; ++i) {
        setOffset(i, kOffsetDefaults[i]);
        writeOffsetKey(i);
    }
    mnuViewPrt_Click(view);
}

void frmpreview::picPreViewMouseDown(int button, int shift, double x, double y)
{
    // Plain clicks and clicks on the icon sheet, where the View menu is off, change nothing.
    if (!mnuView->isEnabled() || shift == 0)
        return;
    // The printer counts from the printable area's corner.
    const double left = x - origin_.x();
    const double top = y - origin_.y();
    // Clicks left of or above the printable corner are ignored. Example: x = 1500 with origin x
    // 250 gives a left offset of 1250.
    if (left <= 0 || top <= 0)
        return;
    // shiftClickPair picks the first index of a left and top pair from the view and button.
    // setOffset drops values out of range.
    if (const auto pair = shiftClickPair(PreviewView(checkedView()), button)) {
        setOffset(*pair, int(std::lround(left)));
        setOffset(*pair + 1, int(std::lround(top)));
    }
    // All eight keys are written, even when no pair matched.
    for (int i = 0; i < 8; ++i)
        writeOffsetKey(i);
    redrawCheckedView();
}

void frmpreview::clientMouseMove(QPoint at, Qt::MouseButtons buttons)
{
    // The bar counts as open once it sits at the page's left edge, within one twip.
    const bool barShown = marginBar->x() <= px(kPreviewPageLeft + 1);
    if (barShown && buttons & Qt::LeftButton) {
        // Dragging moves the bar to the pointer's height above the page-left line. Outside the
        // band between that line and the client's bottom it snaps to the top. Example: pointer at
        // px(435) + 50 puts the bar at 50.
        const int top = at.y() > px(kPreviewPageLeft) && at.y() < client_->height() ? at.y() - px(kPreviewPageLeft) : 0;
        marginBar->move(px(kPreviewPageLeft), top);
    }
    // The vertical-size cursor shows only over the page area, px(30) inside the client's right and
    // bottom edges, while the bar is open.
    const bool sizing = barShown && at.x() > picPreView->x() && at.y() > px(kPreviewPageLeft) &&
                        at.x() < client_->width() - px(30) && at.y() < client_->height() - px(30);
    const Qt::CursorShape shape = sizing ? Qt::SizeVerCursor : Qt::ArrowCursor;
    if (client_->cursor().shape() != shape)
        client_->setCursor(shape);
}

void frmpreview::mnuTop_Click(int index)
{
    for (int i = 0; i < 3; ++i)
        mnuTop[i]->setChecked(i == index);
    // The style is stored as 0 to 2, which loadOffsets reads back.
    commonkeys::writeText(printkeys::tplyo, QString::number(index));
    redrawCheckedView();
}

void frmpreview::mnuSavelayout_Click()
{
    QString proposed = QStringLiteral("Layout1");
    const QString prompt = QStringList{QStringLiteral("Please note that when you load a saved layout it will"),
                                       QStringLiteral("be used every time you print untill you change it to "),
                                       QStringLiteral("some thing else."),
                                       QString(),
                                       QString(),
                                       QStringLiteral("Please type a discriptive name for this layout.")}
                               .join(QStringLiteral("\r\n"));
    for (;;) {
        const std::optional<QString> name =
            platform::dialogs().inputBox(prompt, QStringLiteral("Layout Name"), proposed);
        // Cancel or an empty name ends saving. A refused name is offered again as typed.
        if (!name || name->isEmpty())
            return;
        proposed = *name;
        if (!layoutNameAllowed(*name)) {
            platform::dialogs().msgBox(QStringLiteral("A layout name cannot hold # or a double quote."),
                                       vbOKOnly + vbExclamation, QStringLiteral("Layout Name"));
            continue;
        }
        // The record takes the checked view, the checked top style and all eight current offsets.
        PrintLayout layout;
        layout.name = *name;
        layout.view = PreviewView(checkedView());
        for (int i = 0; i < 3; ++i)
            if (mnuTop[i]->isChecked())
                layout.style = i;
        for (int i = 0; i < 8; ++i)
            layout.offsets[i] = updM[i]->value();
        const QString record = layoutRecord(layout);
        // The whole record text is compared without regard to case. Answering no asks for a name
        // again.
        const int found = cboLayouts->findText(record, Qt::MatchFixedString);
        if (found >= 0) {
            const QString question = QStringList{QStringLiteral("The setting name:"),
                                                 QString(),
                                                 QString(),
                                                 *name,
                                                 QString(),
                                                 QString(),
                                                 QStringLiteral("is already in the list do you want to replace it?")}
                                         .join(QLatin1Char('\n'));
            if (platform::dialogs().msgBox(question, vbYesNo + vbExclamation + vbDefaultButton2,
                                           QStringLiteral("Settings Name in use")) != vbYes)
                continue;
            cboLayouts->removeItem(found);
        }
        // Saved layouts reach the file only when Form_Unload writes the list.
        cboLayouts->addItem(record);
        cboLayouts->show();
        return;
    }
}

void frmpreview::cboLayouts_Click(int index)
{
    const std::optional<PrintLayout> layout = parseLayoutRecord(cboLayouts->itemText(index));
    if (!layout)
        return;
    // A bottom-only layout leaves the top style as it is.
    if (layout->view != PreviewView::Bottom) {
        for (int i = 0; i < 3; ++i)
            mnuTop[i]->setChecked(i == layout->style);
        commonkeys::writeText(printkeys::tplyo, QString::number(layout->style));
    }
    const OffsetRange range = offsetsOfView(layout->view);
    for (int i = range.first; i < range.first + range.count; ++i) {
        setOffset(i, layout->offsets[i]);
        writeOffsetKey(i);
    }
    // As elsewhere in this file, a PreviewView value doubles as the View menu index.
    mnuViewPrt_Click(int(layout->view));
}

void frmpreview::readLayouts()
{
    const ListFileRead layouts = readLayoutsFile(layoutsFilePath());
    // Kept for writeLayoutsFile at unload. When the file was not read, the list stays as built and
    // hidden.
    layoutsRead_ = layouts;
    if (layouts.state != ListFileRead::State::Read)
        return;
    cboLayouts->clear();
    cboLayouts->addItems(layouts.items);
    cboLayouts->show();
    // The message gives the number of layouts listed.
    if (!layouts.complete())
        platform::dialogs().msgBox(
            QStringLiteral("The saved layouts file holds more layouts than this list can show, so only the first "
                           "%1 are listed.\r\nThe others stay in the file as they are.")
                .arg(layouts.items.size()),
            vbOKOnly + vbInformation, QStringLiteral("Saved layouts"));
}

bool frmpreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cboLayouts && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && cboLayouts->currentIndex() >= 0) {
        // The Delete key is consumed. The removal reaches the file at unload.
        cboLayouts->removeItem(cboLayouts->currentIndex());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmpreview::cmd_Click()
{
    if (cmd->text() == QLatin1String("in."))
        cmd->setText(QStringLiteral("mm"));
    else if (cmd->text() == QLatin1String("mm"))
        cmd->setText(QStringLiteral("in."));
    else
        return;
    // Held while the rulers are redrawn in the new unit.
    const PrintedSheetOrientation sheet(platform::printer(), whPreview == BothPanels);
    drawRulers();
}

void frmpreview::mnuLegend_Click()
{
    // The legend is centred on the client and raised over the page.
    picScale->move((client_->width() - picScale->width()) / 2, (client_->height() - picScale->height()) / 2);
    picScale->raise();
    Canvas &card = picScale->canvas();
    card.setAutoRedraw(true);
    // The card is scaled in inches from its twip size, so the coordinates below are inches.
    card.setScale(QPointF(0, 0),
                  QPointF(double(kPreviewLegendWidth) / kTwipsPerInch, double(kPreviewLegendHeight) / kTwipsPerInch));
    for (double y : {0.6, 1.3}) {
        card.line(QPointF(0.8, y), QPointF(2.8, y), BgrColor(0));
        // Tick lengths: 0.3 at both ends, 0.2 in the middle, 0.1 at the quarter marks.
        for (const auto &[x, length] : {std::pair{0.8, 0.3}, {2.8, 0.3}, {1.8, 0.2}, {1.3, 0.1}, {2.3, 0.1}})
            card.line(QPointF(x, y), QPointF(x, y - length), BgrColor(0));
    }
    // Each label sets the card font's size, and the card keeps the last size set.
    const auto label = [&card](double x, double y, const QString &text, double size) {
        QFont font = card.font();
        font.setPointSizeF(size);
        card.setFont(font);
        card.setCurrentX(x);
        card.setCurrentY(y);
        card.print(text);
    };
    const struct {
        double x, y;
        const char *text;
    } marks[] = {{0.775, 0.1, "0"}, {1.275, 0.25, "¼"},  {1.775, 0.1, "½"},   {2.275, 0.25, "¾"},    {2.775, 0.1, "1"},
                 {0.775, 0.8, "0"}, {1.2, 0.95, "6.25"}, {1.67, 0.8, "12.5"}, {2.15, 0.96, "18.75"}, {2.75, 0.8, "25"}};
    for (const auto &m : marks)
        label(m.x, m.y, QString::fromUtf8(m.text), 10);
    label(0.1, 0.35, QStringLiteral("in."), 18);
    label(0.1, 1.05, QStringLiteral("mm"), 18);
    picScale->update();
}

void frmpreview::closeLegend()
{
    picScale->move(px(kPreviewLegendParked), picScale->y());
    // Turning AutoRedraw off and clearing the card means the next opening draws it afresh.
    picScale->canvas().setAutoRedraw(false);
    picScale->canvas().cls();
}

void frmpreview::mnuPSetup_Click()
{
    bool accepted = false;
    previewStep([&] { accepted = platform::dialogs().printerDialog(platform::printer(), PrinterDialogKind::Setup); });
    // A cancelled or aborted setup only restores the cursor.
    if (!accepted) {
        RestoreCursor();
        return;
    }
    const PrintedSheetOrientation sheet(platform::printer(), whPreview == BothPanels);
    picRuler[0]->hide();
    picRuler[1]->hide();
    picPreView->hide();
    previewStep([&] { f_ = FitPageToPreview(); });
    // The icon sheet is redrawn from its source; every other view goes through drawView. The title
    // and rulers then follow the new paper.
    if (whPreview == IconSheet) {
        drawRulers();
        previewStep([&] { DrawIconSheet(picPreView->canvas(), f_, iconSource); });
    } else {
        drawView(whPreview);
    }
    DrawPrintableArea();
    ShowPaperCaption();
    picRuler[0]->show();
    picRuler[1]->show();
    picPreView->show();
}

void frmpreview::mnuPrintAso_Click()
{
    PlayFunSound(32);
    ShowRenderBanner(0);
    // The menu index picks the print routine, with the banner shown around it.
    switch (checkedView()) {
    case 0:
        asPrtunld(host_);
        break;
    case 1:
        PrintBottomPanel(host_);
        break;
    case 2:
        PrintTopPanel(host_);
        break;
    default:
        break;
    }
    ShowRenderBanner(1);
}

void frmpreview::ShowRenderBanner(int mode)
{
    // Nothing happens unless render printing is on.
    if (!renderPrintingOn())
        return;
    if (mode == 0) {
        EmbossLabel3DX1->move(0, 0);
        EmbossLabel3DX1->raise();
        // The client shrinks to the banner's height while printing runs. The other mode restores
        // the full height and parks the banner.
        client_->setFixedHeight(px(kPreviewBannerHeight));
        EmbossLabel3DX1->setEffect(-1);
    } else {
        EmbossLabel3DX1->move(0, px(kPreviewBannerParked));
        client_->setFixedHeight(px(kPreviewClientHeight));
        EmbossLabel3DX1->setEffect(0);
    }
    // The banner change is painted before the print work blocks the event loop.
    QApplication::processEvents();
}

void frmpreview::keyPressEvent(QKeyEvent *event)
{
    // The dialog's own keys are left out: Escape would close the window
    // without its unload, and Enter would press a button behind the user's back.
    QWidget::keyPressEvent(event);
}

void frmpreview::closeEvent(QCloseEvent *event)
{
    // The close button unloads here, and done does the same. The unloaded_ flag lets the work run
    // once.
    Form_Unload();
    QDialog::closeEvent(event);
}

void frmpreview::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmpreview::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    unsetCursor();
    QStringList records;
    for (int i = 0; i < cboLayouts->count(); ++i)
        records << cboLayouts->itemText(i);
    // The list is written with what readLayouts found. A failed write only shows a message.
    if (!writeLayoutsFile(layoutsFilePath(), records, layoutsRead_))
        platform::dialogs().msgBox(QStringLiteral("The saved layouts could not be written to ") + layoutsFilePath(),
                                   vbOKOnly + vbExclamation, QStringLiteral("Orvanta"));
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    // Stores 1 for millimetres and 0 for inches, the form Form_Load reads back.
    commonkeys::writeText(printkeys::SOP3,
                          cmd->text() == QLatin1String("mm") ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace orv
