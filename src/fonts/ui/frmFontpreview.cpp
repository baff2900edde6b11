/*
 * Runs the "Fontviewer & Printer" dialog. It lists the admitted font families on a scrolling
 * screen list, sizes a small preview page to the printer's printable area, and hands a Catalogue
 * snapshot (families, colour, rings, device name) to the counting, preview and printing routines,
 * passing itself as their CatalogueHost. Those routines report status and progress back through
 * the host and poll PrintCancelled() and closing(). The fields running_, printCancelled_ and
 * closeRequested_ link the buttons to a run in progress, so that Cancel, Escape and the close box
 * stop the run before the window goes. Colours and ring setups are loaded in Form_Load and saved
 * in Form_Unload.
 */
#include "fonts/ui/frmFontpreview.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "common/FontFamilies.h"
#include "common/ui/ButtonFacePicture.h"
#include "common/ui/HelpKey.h"
#include "fonts/BinderRings.h"
#include "fonts/ClockFaces.h"
#include "fonts/FontPrintFile.h"
#include "fonts/ui/FontRingSide.h"
#include "fonts/ui/frmCusColor.h"
#include "fonts/ui/frmfntBook.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

namespace orv {
namespace {

// The window's fixed size, passed through px to size the dialog.
constexpr int kViewerWidth = 9315;
constexpr int kViewerHeight = 6660;
// The height of one screen-list row, in the Twips scale that drawScreenRows sets on the list
// canvas.
constexpr int kScreenRowHeight = 350;
// The clock timer's interval in milliseconds, per QTimer.
constexpr int kClockInterval = 83;
// The toolbar pictures are shrunk a little so their captions fit under them.
constexpr int kToolbarPicturePixels = 20;
// "Ring Setup" is wider than the button in our 8-point font.
constexpr double kToolbarCaptionPoints = 7.5;
// The settings section and keys under which the list's fore and back colours persist between
// sessions.
const QString kViewerSection = QStringLiteral("CColors");
const QString kViewerForeKey = QStringLiteral("fFC");
const QString kViewerBackKey = QStringLiteral("fBC");

// The ring setups are read from and written to this file in the program folder, at load and at
// unload.
QString ringFilePath()
{
    return platform::programFolder().path(QStringLiteral("Rings.ovrfl"));
}

QString flipBookQuestion()
{
    // The lines are joined with CRLF into one message-box text, whose Yes, No and Cancel answers
    // Print_Click maps to flip book, one-sided, or no print.
    return QStringList{
        QStringLiteral("Would you like to make a Flip book and "),
        QStringLiteral("print on both sides of the paper? "),
        QStringLiteral("  "),
        QStringLiteral("If you would like to learn how to turn your "),
        QStringLiteral("pages before doing a font book then cancel "),
        QStringLiteral("this dialog box and right click the print button. "),
        QStringLiteral("  "),
        QStringLiteral("Yes - Inform me as when to turn the paper. "),
        QStringLiteral("No - Just print them on one side. "),
        QStringLiteral("Cancel - Changed my mind; Cancel print"),
    }
        .join(QStringLiteral("\r\n"));
}

QPushButton *viewerButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

// Controls are built before Form_Load runs, because the load reads and fills them.
frmFontpreview::frmFontpreview(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmFontpreview"));
    HelpKey::install(this, HelpTopic::FontViewer);
    setWindowTitle(QStringLiteral("Fontviewer & Printer"));
    setFixedSize(px(kViewerWidth), px(kViewerHeight));
    buildControls();
    Form_Load();
}

frmFontpreview::~frmFontpreview() = default;

void frmFontpreview::showViewer(QWidget *owner)
{
    // The unique_ptr deletes the window when this function returns, so each call builds a fresh
    // viewer.
    auto viewer = std::make_unique<frmFontpreview>(owner);
    Forms::instance().showModal(viewer.get());
}

void frmFontpreview::buildControls()
{
    lblAmt = new PlainLabel(QStringLiteral("Available Printer Fonts"), this);
    lblAmt->setAlignment(Qt::AlignCenter);
    lblAmt->setFrameShape(QFrame::Box);
    placeTwips(lblAmt, 15, 15, 7425, 270);

    picFntPre = new PictureBox(this);
    picFntPre->setObjectName(QStringLiteral("picFntPre"));
    picFntPre->setFocusPolicy(Qt::StrongFocus);
    placeTwips(picFntPre, 0, 300, 7455, 6315);
    VScroll1 = new QScrollBar(Qt::Vertical, picFntPre);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // The range stays 0..0 until Form_Load sets the maximum from the family count.
    VScroll1->setRange(0, 0);
    VScroll1->setPageStep(1);
    placeTwips(VScroll1, 7065, 0, 330, 6255);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmFontpreview::VScroll1_Change);

    // The four arrays are indexed 1 to 4 to match wlToolbar1, and slot 0 is unused.
    const char *names[] = {"", "wlToolbar1_1", "wlToolbar1_2", "wlToolbar1_3", "wlToolbar1_4"};
    const QString captions[] = {
        {}, QStringLiteral("Setup"), QStringLiteral("Print"), QStringLiteral("Cancel"), QStringLiteral("Ring Setup")};
    // The offsets are added to x 7455, the right edge of picFntPre, which places the buttons in a
    // two-by-two grid beside the list.
    const int places[][2] = {{0, 0}, {15, 15}, {930, 15}, {15, 630}, {930, 630}};
    for (int i = 1; i <= 4; ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(names[i]));
        button->setText(captions[i]);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(kToolbarPicturePixels, kToolbarPicturePixels));
        QFont caption = button->font();
        caption.setPointSizeF(kToolbarCaptionPoints);
        button->setFont(caption);
        wlToolbar1[i] = button;
        placeTwips(button, 7455 + places[i][0], places[i][1], 900, 600);
        // The filter catches a right press on Print and returns focus to the list after any left
        // release.
        button->installEventFilter(this);
    }
    // Cancel stays off until a print is under way; Print_Click turns it on and Cancel_Click turns
    // it off.
    wlToolbar1[3]->setEnabled(false);
    connect(wlToolbar1[1], &QToolButton::clicked, this, &frmFontpreview::Setup_Click);
    connect(wlToolbar1[2], &QToolButton::clicked, this, &frmFontpreview::Print_Click);
    connect(wlToolbar1[3], &QToolButton::clicked, this, &frmFontpreview::Cancel_Click);
    connect(wlToolbar1[4], &QToolButton::clicked, this, &frmFontpreview::RingSetup_Click);

    chkRings = new QCheckBox(QStringLiteral("Add Binder Rings"), this);
    chkRings->setObjectName(QStringLiteral("chkRings"));
    placeTwips(chkRings, 7560, 1365, 1635, 195);

    framePreview = new QGroupBox(QStringLiteral("Print Preview"), this);
    placeTwips(framePreview, 7470, 1635, 1785, 4380);
    shpPFnt = new VbShape(framePreview);
    shpPFnt->setOpaque(true);
    placeTwips(shpPFnt, 30, 225, 570, 285);
    cmdPFntClr = viewerButton(QStringLiteral("F/B Color"), "cmdPFntClr", framePreview);
    placeTwips(cmdPFntClr, 615, 225, 1080, 285);
    connect(cmdPFntClr, &QPushButton::clicked, this, &frmFontpreview::cmdPFntClr_Click);
    for (int i = 0; i < 2; ++i) {
        lblPage[i] = new PlainLabel(framePreview);
        lblPage[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // lblPage[1] is a square that holds the clock face, and lblPage[0] holds the status text.
    placeTwips(lblPage[1], 1215, 585, 510, 510);
    placeTwips(lblPage[0], 75, 1005, 1635, 240);
    prgBar = new QProgressBar(framePreview);
    prgBar->setTextVisible(false);
    prgBar->setRange(0, 1);
    prgBar->setValue(0);
    placeTwips(prgBar, 30, 1260, 1725, 225);
    picScPort = new PictureBox(framePreview);
    placeTwips(picScPort, 30, 1515, 1710, 2115);
    Command3 = viewerButton(QStringLiteral("# Pages"), "Command3", framePreview);
    placeTwips(Command3, 75, 3840, 1635, 465);
    connect(Command3, &QPushButton::clicked, this, &frmFontpreview::Command3_Click);

    Command4 = viewerButton(QStringLiteral("Cancel"), "Command4", this);
    placeTwips(Command4, 7545, 6135, 1635, 450);
    // reject reaches the overridden done, so Cancel during a run stops the run before closing.
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);

    ringSide = new FontRingSide(this);
    ringSide->cmdSRings->installEventFilter(this);
    // RingSetup_Click disables the preview frame while the ring side is shown; this turns it back
    // on.
    connect(ringSide, &FontRingSide::backToPreview, this, [this] { framePreview->setEnabled(true); });
    connect(ringSide, &FontRingSide::closeRequested, this, &QDialog::reject);

    tmrWrking.setInterval(kClockInterval);
    connect(&tmrWrking, &QTimer::timeout, this, &frmFontpreview::tmrWrking_Timer);
}

void frmFontpreview::Form_Load()
{
    SetBusyCursor();
    // A machine without a printer still has the PDF-file printer, so the
    // list always loads (FontPrintFile asks for the file at Print).
    FlipBookMode = false;
    const Settings &settings = platform::settings();
    // Colours are stored as their numeric value and read back through quint32, which is the
    // reverse of the QString::number save in Form_Unload.
    Whatcolor_Fnts = BgrColor(quint32(settings.getInt(kViewerSection, kViewerForeKey, 0)));
    listBack_ = BgrColor(quint32(settings.getInt(kViewerSection, kViewerBackKey, 0xC0C0C0)));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // Sizes picScPort to the current printer's page before anything is drawn in it.
    fitPreview();
    FontEnumFilter = 0;
    // Sorting is case-insensitive, so "arial" and "Arial" sort next to each other.
    List1 = admittedFontFamilies();
    // The list keeps itself in order, as a sorted list box does.
    std::sort(List1.begin(), List1.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    showTitle();
    // The scroll maximum comes from the family count, and VScroll1_Change uses it to map a scroll
    // value to a page of rows.
    VScroll1->setMaximum(FontListScrollMax(int(List1.size())));
    ringSide->LoadRingSetups(ringFilePath());
    shpPFnt->setBackColor(Whatcolor_Fnts);
    picFntPre->canvas().setBackColor(listBack_);
    // Draws the first page in the colours just loaded.
    Reruncrud_Fnts();
    loadButtonPictures();
    RestoreCursor();
}

// The load's picture stage: each button's picture on the scheme's face.
void frmFontpreview::loadButtonPictures()
{
    // Picture numbers for buttons 1 to 4; slot 0 is unused.
    const int pictures[] = {0, 1238, 1241, 1244, 1247};
    for (int i = 1; i <= 4; ++i)
        wlToolbar1[i]->setIcon(buttonFacePicture(pictures[i]));
}

void frmFontpreview::showTitle()
{
    lblAmt->setText(QStringLiteral("      %1      Available Printer Fonts For - %2")
                        .arg(List1.size())
                        .arg(platform::printer().usableName()));
}

void frmFontpreview::done(int result)
{
    // A run under way is cancelled first; the window goes once it has ended.
    if (running_) {
        // The run loops in Command3_Click and Print_Click see closeRequested_ after they end and
        // call done again, which then closes. closing() also reports this flag to the catalogue
        // routines.
        closeRequested_ = true;
        Cancel_Click();
        return;
    }
    Form_Unload();
    QDialog::done(result);
}

void frmFontpreview::closeEvent(QCloseEvent *event)
{
    // The close box is refused while a run is under way and routed through done, so the window
    // goes only after the run has ended.
    if (running_) {
        event->ignore();
        done(QDialog::Rejected);
        return;
    }
    QDialog::closeEvent(event);
}

void frmFontpreview::Form_Unload()
{
    // Guards against a second save of rings and colours if unloading is reached again.
    if (unloaded_)
        return;
    unloaded_ = true;
    // The window closes whatever happens to the file.
    if (!ringSide->saveRingSetups(ringFilePath()))
        platform::dialogs().msgBox(QStringLiteral("The binder ring settings could not be saved in ") + ringFilePath(),
                                   vbOKOnly + vbExclamation, QString());
    Settings &settings = platform::settings();
    settings.save(kViewerSection, kViewerForeKey, QString::number(Whatcolor_Fnts.value));
    settings.save(kViewerSection, kViewerBackKey, QString::number(listBack_.value));
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
}

bool frmFontpreview::eventFilter(QObject *watched, QEvent *event)
{
    // A right press on Print opens the font-book test instead. Consuming the press means the
    // button never sees it, so no click and no print follow.
    if (watched == wlToolbar1[2] && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        showFontBookTest(this);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        QTimer::singleShot(0, picFntPre, [this] { picFntPre->setFocus(); });
    return QDialog::eventFilter(watched, event);
}

void frmFontpreview::drawScreenRows(ScreenRows rows)
{
    Canvas &list = picFntPre->canvas();
    list.setScaleMode(ScaleMode::Twips);
    list.cls();
    list.setForeColor(Whatcolor_Fnts);
    QFont plain(QStringLiteral("MS Sans Serif"));
    plain.setPointSize(12);
    // The rows run from first to last inclusive, and row is the position on screen. An index past
    // the end of the list is skipped, but its row slot still advances.
    for (int index = rows.first, row = 0; index <= rows.last; ++index, ++row) {
        if (index >= List1.size())
            continue;
        // For example, the third row on screen (row 2) is drawn at y 700 twips.
        const double y = row * kScreenRowHeight;
        list.setFont(plain);
        list.setCurrentX(20);
        list.setCurrentY(y);
        // Each family is printed twice on its row: its name in the plain face at x 20, then the
        // same name in its own face at x 3500.
        list.print(List1[index]);
        QFont own = plain;
        own.setFamily(List1[index]);
        list.setFont(own);
        list.setCurrentX(3500);
        list.setCurrentY(y);
        list.print(List1[index]);
    }
    shownRows_ = rows;
}

void frmFontpreview::Reruncrud_Fnts()
{
    // The rows from index 0 to kScreenRowsPerPage, inclusive as drawScreenRows reads them.
    drawScreenRows({0, kScreenRowsPerPage});
}

void frmFontpreview::VScroll1_Change()
{
    drawScreenRows(screenPageRows(int(List1.size()), VScroll1->value(), VScroll1->maximum()));
}

void frmFontpreview::redrawAfterColorChange()
{
    // Setting the value to 0 when it is already 0 emits no valueChanged, so the first page is
    // redrawn directly. Otherwise the change to 0 redraws it through VScroll1_Change.
    if (VScroll1->value() <= 0)
        Reruncrud_Fnts();
    else
        VScroll1->setValue(0);
    // The preview page and the status were drawn in the old colours, so they are cleared.
    picScPort->canvas().cls();
    lblPage[0]->clear();
}

void frmFontpreview::ApplyFontColor(BgrColor color)
{
    Whatcolor_Fnts = color;
    shpPFnt->setBackColor(color);
    redrawAfterColorChange();
}

void frmFontpreview::ApplyBackColor(BgrColor color)
{
    listBack_ = color;
    picFntPre->canvas().setBackColor(color);
    redrawAfterColorChange();
}

double frmFontpreview::fitPreview()
{
    // Pending events are handled first, so a printer change shows before the page is measured.
    QCoreApplication::processEvents();
    Printer &printer = platform::printer();
    const QSizeF printable(printer.printableWidth(), printer.printableHeight());
    const PreviewFit fit = FitPreviewToPage(printable);
    placeTwips(picScPort, 30, 1515, int(fit.size.width()), int(fit.size.height()));
    Canvas &page = picScPort->canvas();
    page.cls();
    // The page canvas is scaled to the printable area, so the preview routines draw in printer
    // units whatever the box's pixel size. The 10-point font is scaled by the same factor.
    page.setScale(QPointF(0, 0), QPointF(printable.width(), printable.height()));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(10 * fit.factor);
    page.setFont(arial);
    return fit.factor;
}

Catalogue frmFontpreview::catalogue() const
{
    Catalogue c;
    c.fonts = List1;
    c.color = Whatcolor_Fnts;
    c.rings = chkRings->isChecked();
    c.deviceName = platform::printer().usableName();
    return c;
}

void frmFontpreview::yieldToEvents()
{
    QCoreApplication::processEvents();
}

void frmFontpreview::showStatus(const QString &text)
{
    lblPage[0]->setText(text);
    // The repaint makes the text show at once, since this is called from inside long runs.
    lblPage[0]->repaint();
}

void frmFontpreview::showProgress(int page)
{
    // The maximum only grows to meet the page. For example, with maximum 1 and page 3 the bar
    // becomes 3 of 3, so the value never exceeds the range.
    prgBar->setMaximum(std::max(prgBar->maximum(), page));
    prgBar->setValue(page);
}

void frmFontpreview::setRunning(bool on)
{
    running_ = on;
    // Cancel (button 3) and Command4 stay out of this list, so the run can still be stopped and
    // the window asked to close.
    for (QWidget *control :
         {static_cast<QWidget *>(wlToolbar1[1]), static_cast<QWidget *>(wlToolbar1[2]),
          static_cast<QWidget *>(wlToolbar1[4]), static_cast<QWidget *>(Command3), static_cast<QWidget *>(cmdPFntClr)})
        control->setEnabled(!on);
}

void frmFontpreview::stopClock()
{
    tmrWrking.stop();
    lblPage[1]->clear();
    lblPage[1]->repaint();
}

std::optional<CatalogueLayout> frmFontpreview::countPages()
{
    // A range of 0..1 with value 1 shows a full bar while the count runs. The real maximum is set
    // only once the page count is known.
    prgBar->setRange(0, 1);
    prgBar->setValue(1);
    tmrWrking.start();
    showStatus(QStringLiteral("Caculating -"));
    const double scale = fitPreview();
    const Catalogue c = catalogue();
    const CatalogueLayout layout = catalogueLayout(platform::printer(), int(c.fonts.size()));
    // An empty result ends the count without a layout, and the progress maximum is left unchanged.
    const std::optional<int> pages = CountFontPages(picScPort->canvas(), scale, c, layout, *this);
    stopClock();
    if (!pages)
        return std::nullopt;
    prgBar->setMaximum(*pages);
    return layout;
}

void frmFontpreview::Command3_Click()
{
    setRunning(true);
    if (const auto layout = countPages(); layout && !closeRequested_) {
        // The scale is recomputed from the printer without calling fitPreview, so the preview box
        // that countPages has just sized is not resized or cleared.
        const double scale =
            FitPreviewToPage({platform::printer().printableWidth(), platform::printer().printableHeight()}).factor;
        PreviewFontPages(picScPort->canvas(), scale, catalogue(), *layout, *this);
    }
    setRunning(false);
    if (closeRequested_)
        done(QDialog::Rejected);
}

void frmFontpreview::Setup_Click()
{
    platform::dialogs().printerDialog(platform::printer(), PrinterDialogKind::Setup);
    // A new printer setup clears an earlier cancel. The page is refitted and the title is updated
    // because the printer may have changed.
    printCancelled_ = false;
    fitPreview();
    showTitle();
    lblPage[0]->clear();
    if (ringSide->sideShown())
        ringSide->remeasure();
}

void frmFontpreview::RingSetup_Click()
{
    framePreview->setEnabled(false);
    ringSide->showSide();
}

void frmFontpreview::Print_Click()
{
    printCancelled_ = false;
    const MsgBoxResult answer =
        platform::dialogs().msgBox(flipBookQuestion(), vbYesNoCancel + vbQuestion + vbDefaultButton2, QString());
    // Only Yes or No lead to printing; Cancel ends here.
    if (answer != vbYes && answer != vbNo)
        return;
    FontPrintFile file;
    // The output file is chosen before the run starts, and backing out of that choice prints
    // nothing.
    if (!file.choose())
        return;
    setRunning(true);
    // A cancel during the count, which done can set through Cancel_Click, stops the print before
    // any page is printed.
    if (const auto layout = countPages(); layout && !printCancelled_) {
        FlipBookMode = answer == vbYes;
        wlToolbar1[3]->setEnabled(true);
        PlayEventSound(QStringLiteral("Print"), 0);
        const Catalogue c = catalogue();
        Printer &printer = platform::printer();
        if (FlipBookMode) {
            // The callback turns Cancel back on whenever PrintFlipBook calls it, and Cancel goes
            // off again once the flip book returns.
            PrintFlipBook(printer, c, *layout, *this, [this] { wlToolbar1[3]->setEnabled(true); });
            wlToolbar1[3]->setEnabled(false);
        } else {
            PrintFontPages(printer, c, *layout, *this);
        }
    }
    // The cancel flag and the progress bar are reset for the next run whether or not this one
    // finished.
    printCancelled_ = false;
    prgBar->setRange(0, 1);
    prgBar->setValue(0);
    setRunning(false);
    if (closeRequested_)
        done(QDialog::Rejected);
}

void frmFontpreview::Cancel_Click()
{
    printCancelled_ = true;
    // Besides setting the flag that PrintCancelled() reports, this tells the printer to drop the
    // file run.
    platform::printer().dropFileRun();
    stopClock();
    wlToolbar1[3]->setEnabled(false);
}

void frmFontpreview::cmdPFntClr_Click()
{
    showFontColorWindow(*this, this);
}

void frmFontpreview::tmrWrking_Timer()
{
    // clockTick gives the hour to draw and the next step from the current step, so each timer tick
    // advances the clock by one step.
    const ClockTick tick = clockTick(clockStep_);
    clockHour_ = tick.hour;
    // The face is drawn at the label's height and fills the square clock label.
    lblPage[1]->setPixmap(QPixmap::fromImage(clockFace(tick.hour, lblPage[1]->height())));
    lblPage[1]->repaint();
    clockStep_ = tick.nextStep;
}

} // namespace orv
