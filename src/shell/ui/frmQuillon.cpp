/*
 * Builds the main window, runs its start as a numbered list of steps and its end as a
 * save-and-exit sequence. The constructor creates the controls and menus, binds the command sets
 * and attaches the designer tools. Load() then walks steps 1 to 31, and an error in any step is
 * logged and either resumes at the font progress, repeats from the drawing colour, or starts the
 * exit timer. Closing runs Unload(), which may stop at a save prompt. Otherwise it writes the
 * settings, the font list and the popup and colour-bar choices, flushes them, and hands off to an
 * updater or ExitAll.
 */
#include "shell/ui/frmQuillon.h"

#include "designer/ColorBarSettings.h"
#include "projects/ProjectState.h"
#include "projects/ui/ProjectCommands.h"
#include "shell/ui/DesignerTools.h"
#include "shell/ui/ProjectMenuCommands.h"

#include "common/CursorHandOver.h"
#include "common/ErrorBoxStep.h"
#include "common/ErrorLog.h"
#include "common/EventSounds.h"
#include "common/MainWindowNeighbours.h"
#include "common/Progress.h"
#include "common/SystemColors.h"
#include "common/ui/ExitAll.h"
#include "common/ui/WindowHelpers.h"
#include "designer/DesignSettingsKeys.h"
#include "designer/EndLabelFormat.h"
#include "designer/FontListBanner.h"
#include "designer/ui/FontListLoading.h"
#include "paint/GradientSettings.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/NobodyAnswers.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Units.h"
#include "platform/VbRuntime.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"
#include "printing/PrintSmoothing.h"
#include "shell/FontListFile.h"
#include "shell/MainWindowSettingsKeys.h"
#include "shell/MainWindowStartup.h"
#include "shell/PopupSettings.h"
#include "shell/SiblingTools.h"
#include "shell/UpdateHandOff.h"
#include "shell/ui/MenuBitmaps.h"
#include "shell/ui/MenuStates.h"
#include "shell/ui/PopupWiring.h"
#include "shell/ui/PrintingMenuCommands.h"
#include "shell/ui/ReservedMenuItems.h"
#include "shell/ui/ShellMenuCommands.h"
#include "shell/ui/ToolsMenuView.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <utility>

namespace orv {
namespace {

using mainkeys::Key;

Settings &settings()
{
    return platform::settings();
}

QString readSetting(const Key &key)
{
    return commonkeys::readText(key);
}

// Entries of a numbered section are keyed by their index as text, so key 44 is "44".
QString numberedSetting(const char *section, int key)
{
    return settings().get(QLatin1String(section), QString::number(key));
}

void saveNumbered(const char *section, int key, const QString &value)
{
    settings().save(QLatin1String(section), QString::number(key), value);
}

// Settings hold numbers as text; a text that is not a number stops the start
// with the runtime's type mismatch, as it always did.
int settingInt(const Key &key)
{
    return vb::CInt(vb::CDbl(readSetting(key)));
}
BgrColor settingColor(const QString &text)
{
    // A colour text such as "255" becomes BgrColor 255; a text that is not a number fails as
    // settingInt does.
    return BgrColor(quint32(vb::CLng(vb::CDbl(text))));
}

QString boolText(bool value)
{
    // Written as True or False, which CBool reads back in loadWorkingSettings.
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Steps of the start; the numbers are the ones written to the error log.
enum LoadStep {
    StepMenusAndReach = 1,
    StepToolIcons = 2,
    StepRenderCheck = 3,
    // Steps 4, 5 and 7 have no case and pass through runLoadStep's default.
    StepMenuVisibility = 6,
    StepPlace = 8,
    StepProgressStyle = 9,
    StepBlankPictures = 10,
    StepColorBar = 11,
    StepStandardColors = 12,
    StepTitle = 13,
    StepFontList = 14,
    StepShow = 15,
    StepBanner = 16,
    StepWorkingSettings = 17,
    StepEndLabelFormat = 18,
    StepTitleLabels = 19,
    StepFontProgress = 20,
    StepMenuChecks = 21,
    StepBannerAway = 22,
    StepInitPopups = 23,
    StepOldPopupList = 24,
    StepClean = 25,
    StepPopupItems = 26,
    StepCustomPopup = 27,
    StepPopupGroups = 28,
    StepTip = 29,
    StepDrawingColor = 30,
    StepCommandLine = 31,
    // runLoadSteps stops after this step.
    kLastStep = 31
};

// Shown by loadPopupSettings after it finds and removes an old list.
QString oldPopupListText()
{
    const QStringList lines = {
        QStringLiteral("NOTE:     NOTE:     NOTE:     NOTE:     NOTE:     NOTE:     NOTE:"),
        QString(),
        QStringLiteral("Your reserved menu items settings have been deleted for two new items"),
        QStringLiteral("have been added and there fore you will have to go to the reserved menu"),
        QStringLiteral("again and set up your settings."),
        QStringLiteral("[This is to prevent multible menu settings.]"),
        QString(),
        QStringLiteral("I'm sorry for the inconvenience this may have caused you."),
        QString(),
        QStringLiteral("The two new items added are as follows:"),
        QStringLiteral("Capture tool"),
        QStringLiteral("Multiline text tool"),
        QString(),
        QStringLiteral("PLEASE READ THE FOLLOWING"),
        QStringLiteral("*  *   *   *   *   *   *   *"),
        QString(),
        QStringLiteral("If you restore from one of these backups that you have made prior"),
        QStringLiteral("to this version of Orvanta you will have multible menu settings."),
        QStringLiteral("If this happens you can delete all the settings from the LUO."),
        QStringLiteral("*  *   *   *   *   *   *   *"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

frmQuillon::frmQuillon(CommandLine commandLine, MainWindowNeighbours &neighbours, QWidget *parent)
    : QMainWindow(parent), commandLine_(std::move(commandLine)), neighbours_(neighbours)
{
    setObjectName(QStringLiteral("frmQuillon"));
    setWindowTitle(QStringLiteral("Orvanta"));
    // changeEvent still undoes any maximise that arrives another way.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    auto *client = new QWidget(this);
    setCentralWidget(client);
    createDesignControls(*this, client);
    createMainMenus(*this, menuBar());
    // The client has a fixed size and the layout fixes the window to it, so when Check3_Click
    // changes the client's height the window follows.
    client->setFixedSize(px(kMainClientWidth), px(kMainClientHeight));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Single-shot: each path to the exit starts it, and ExitProgram runs after kExitDelayMs from
    // the event loop rather than inside the start.
    tmrExiting.setInterval(kExitDelayMs);
    tmrExiting.setSingleShot(true);
    connect(&tmrExiting, &QTimer::timeout, this, &frmQuillon::tmrExiting_Timer);
    // Controls and menus were created above, so the command bindings and designer tools below find
    // them in place.
    commands.attach(*this);
    projects = std::make_unique<ProjectCommands>(*this, mnuSave, this);
    bindShellMenuCommands(*this, commands);
    bindProjectMenuCommands(*this);
    bindPrintingMenuCommands(*this, commands);
    bindPopupMenuCommands(*this);
    designer = std::make_unique<DesignerTools>(*this);
    connectControls();
}

frmQuillon::~frmQuillon() = default;

void frmQuillon::connectControls()
{
    popup = new PicturePopup(*this);
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { mnuEdit_Click(*this); });
    connect(toolsView, &QMenu::aboutToShow, this, [this] { mnuViewOP_Click(*this); });
    // Insert opens the popup designer wherever the focus is.
    connect(new QShortcut(QKeySequence(Qt::Key_Insert), this), &QShortcut::activated, this,
            [this] { showPopupDesigner(*this); });
    connect(new QShortcut(QKeySequence(Qt::Key_Home), this), &QShortcut::activated, this, &frmQuillon::homeKey);
    // The filter lets the window see txt[0]'s keys first; see eventFilter.
    txt[0]->installEventFilter(this);
    hints_ = new HintBar(lblHlp, this);
    designer->endLabelView.addHints(*hints_);
    designer->pictureText.addHints(*hints_);
    hints_->setHint(lblHlp, QStringLiteral("To turn off or decrease the fun wavs look up sounds in the help file."));
    hints_->setHint(
        Check3,
        QStringLiteral(" Toggles This Help Bar On or Off, These Settings will Retain Till You Turn Them Back On."));
    hints_->setHint(Picture1, QStringLiteral("  Progress bar Shows the current printing status  "));
    hints_->setHint(centralWidget(), QString());
    designer->iconDropper.addHints(*hints_);
    connect(Check3, &QCheckBox::toggled, this, &frmQuillon::Check3_Click);
    // Each of the 27 drawing-colour labels reports a caption change with its own index.
    for (int i = 0; i < 27; ++i)
        connect(lblDrwcolor[i], &VbLabel::captionChanged, this, [this, i] { lblDrwcolor_Change(i); });
}

void frmQuillon::Check3_Click()
{
    const int barHeight = px(250);
    const bool hidden = Check3->isChecked();
    lblHlp->setVisible(!hidden);
    // Check3 stands in the bar's row. Without the bar it moves up, but not
    // into the tool column above it, and the window keeps it whole.
    QWidget *client = centralWidget();
    const int shownTop = px(kCheck3TopTwips);
    const int columnBottom = Command7->mapTo(client, QPoint(0, Command7->height())).y();
    // Example: hidden, Check3 moves up by the bar's height unless Command7's bottom is lower, and
    // the client shrinks by that height but never above Check3's bottom.
    const int top = hidden ? std::max(shownTop - barHeight, columnBottom) : shownTop;
    Check3->move(Check3->x(), top);
    const int fullHeight = px(kMainClientHeight);
    client->setFixedHeight(hidden ? std::max(fullHeight - barHeight, top + Check3->height()) : fullHeight);
    Check3->setText(hidden ? QStringLiteral("off") : QStringLiteral("on"));
    // Events are processed at once so the new layout shows before the handler returns.
    QCoreApplication::processEvents();
}

void frmQuillon::lblDrwcolor_Change(int index)
{
    // Label 26 fills with its own colour and every other index with label 0's, so a change to
    // label 5 fills with label 0's and outlines with label 5's.
    const BgrColor fill = lblDrwcolor[index == 26 ? 26 : 0]->backColor();
    picTpictureB->canvas().setFillColor(fill);
    picDPictureB->canvas().setFillColor(fill);
    // Label 26 changes only the fill, not the brush outlines.
    if (index == 26)
        return;
    // The brush outlines show the colour that was just written.
    for (VbShape *brush : {shpPBrh[0], shpPBrh[1]}) {
        brush->setBackColor(lblDrwcolor[index]->backColor());
        brush->setBorderColor(lblDrwcolor[index]->backColor());
    }
}

QString frmQuillon::GetCommandLine(int MaxArgs) const
{
    return orv::GetCommandLine(commandLine_.text, MaxArgs);
}

// ---- Start ---------------------------------------------------------------

void frmQuillon::Load()
{
    // The window is registered with the forms collection before any step runs.
    Forms::instance().load(this, QStringLiteral("frmQuillon"));
    runLoadSteps(StepMenusAndReach);
}

void frmQuillon::runLoadSteps(int firstStep)
{
    // Shared by every error in this run, so the font-list resume happens at most once per Load.
    bool resumedAtFontList = false;
    for (int step = firstStep; step <= kLastStep; ++step) {
        try {
            runLoadStep(step);
        } catch (const vb::VbError &error) {
            switch (handleLoadError(step, error.number(), error.description(), resumedAtFontList)) {
            case LoadOutcome::ResumeAtFontList:
                // Set one below the target because the loop's increment runs on continue: a resume
                // lands on StepFontProgress and a retry on StepDrawingColor.
                step = StepFontProgress - 1;
                continue;
            case LoadOutcome::Retry:
                step = StepDrawingColor - 1;
                continue;
            case LoadOutcome::Quit:
                tmrExiting.start();
                // Quit skips finishStart; the exit runs later from the timer.
                return;
            }
        }
    }
    // Reached only when no step ended in Quit; any command-line switch makes finishStart start the
    // exit.
    finishStart(commandLine_.kind != CommandLine::Switch::None);
}

frmQuillon::LoadOutcome frmQuillon::handleLoadError(int step, int number, const QString &description,
                                                    bool &resumedAtFontList)
{
    LogError(QStringLiteral("OVLoadMain"),
             QStringLiteral("Error number: %1\n%2\nError Line: %3")
                 .arg(QString::number(number), description, QString::number(step)),
             QString(), errorLogFileName());
    // A missing file resumes at the font list once; the same error again is
    // handled like any other, so it cannot repeat without end.
    if ((number == 52 || number == 53) && !resumedAtFontList) {
        resumedAtFontList = true;
        return LoadOutcome::ResumeAtFontList;
    }
    const MsgBoxResult answer = platform::dialogs().msgBox(
        QStringLiteral("There was an Internal Error Loading please report this error.\nERROR#  %1\n%2")
            .arg(QString::number(number), description),
        vbRetryCancel + vbCritical, QStringLiteral(" Internal Error"));
    // Any answer other than Retry quits.
    return answer == vbRetry ? LoadOutcome::Retry : LoadOutcome::Quit;
}

void frmQuillon::runLoadStep(int step)
{
    switch (step) {
    case StepMenusAndReach:
        mnuExit->setText(QStringLiteral("E&xit\tAlt+F4"));
        break;
    case StepToolIcons:
        // The pointer chosen, the button icons, the frames and the size buttons.
        designer->palette.startUp();
        break;
    case StepRenderCheck:
        mnuPrinter[5]->setChecked(renderPrintingOn());
        break;
    case StepMenuVisibility:
        // Each menu shows only when its setting reads exactly 1.
        mnuExitEndBar->setVisible(settingInt(mainkeys::ECMmb) == 1);
        mnuAssembly[1]->setVisible(settingInt(mainkeys::OUL) == 1);
        break;
    case StepPlace:
        placeOnScreen();
        break;
    case StepProgressStyle:
        previousFontCount_ = readSetting(designkeys::previousFontCount);
        ProgressBackColor = settingInt(commonkeys::Pwcbc);
        ProgressForeColor = settingInt(commonkeys::Pwcfc);
        ProgressDrawMode = settingInt(commonkeys::Pwcbrc);
        break;
    case StepBlankPictures:
        picTpictureB->setPictureAutoSize(picTPictureT->canvas().picture());
        picDPictureB->setPictureAutoSize(picSPictureB->canvas().picture());
        break;
    case StepColorBar:
        designer->colorBar.rldColor();
        break;
    case StepStandardColors:
        // The 16 standard colours fill lblc[0..15]; lblc[16..19] come from settings in
        // loadWorkingSettings and are written back at exit.
        for (int i = 0; i < 16; ++i)
            lblc[i] = *QBColorValue(i);
        break;
    case StepTitle:
        txt[0]->setText(QStringLiteral(" Master CD "));
        break;
    case StepFontList:
        fillFontList();
        break;
    case StepShow:
        // With a switch the window stays hidden; the switch runs and the timer ends the program.
        if (commandLine_.kind == CommandLine::Switch::None) {
            ShowOnScreen(this);
            txt[0]->setFocus();
            txt[0]->selectAll();
        }
        break;
    case StepBanner:
        showFontBanner();
        break;
    case StepWorkingSettings:
        loadWorkingSettings();
        break;
    case StepEndLabelFormat:
        loadEndLabelFormat();
        break;
    case StepTitleLabels:
        designer->endLabelView.CentreVisibleEndLabelTexts();
        break;
    case StepFontProgress:
        showFontProgress();
        break;
    case StepMenuChecks:
        setMenuChecksFromFormat();
        break;
    case StepBannerAway:
        putBannerAway();
        break;
    case StepInitPopups:
        // The popup settings are prepared with their errors skipped.
        try {
            InitPopupDefaults();
        } catch (const vb::VbError &) {
        }
        break;
    case StepOldPopupList:
        // Skipped the same way, so an unreadable old list never stops the start.
        try {
            loadPopupSettings();
        } catch (const vb::VbError &) {
        }
        break;
    case StepClean:
        // Cleared after the design settings are in place, so nothing the steps before this did
        // counts as a change at exit.
        DirtyFlag = false;
        break;
    case StepPopupItems:
        loadPopupItems();
        break;
    case StepCustomPopup:
        rebuildToolsMenu(*this);
        break;
    case StepPopupGroups: {
        // The choice is read from the window, overlaid with the stored groups, and applied back.
        PopupGroupChoice choice = popupChoiceOf(*this);
        LoadPopupGroups(choice);
        applyPopupChoice(*this, choice);
        break;
    }
    case StepTip:
        if (settingInt(mainkeys::sTips) == 1)
            neighbours_.showTipOfTheDay();
        break;
    case StepDrawingColor:
        takeDrawingColor();
        break;
    case StepCommandLine:
        dispatchCommandLine();
        break;
    default:
        break;
    }
}

void frmQuillon::placeOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen the window stays where it is.
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = sizeHint();
    // Centred across and a sixth of the free height down: a 720 px high window on a 1080 px screen
    // gets top (1080 - 720) / 6 = 60.
    move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 6);
}

void frmQuillon::fillFontList()
{
    FillPrinterFontList(List1, 0);
    // The number of fonts found is saved as NPFA each time the list is filled.
    commonkeys::writeText(designkeys::NPFA, QString::number(List1->count()));
}

void frmQuillon::showFontBanner()
{
    orv::showFontBanner(Picture8, fontBanner(previousFontCount_, List1->count()), 2730);
}

void frmQuillon::loadWorkingSettings()
{
    const int hbt = settingInt(designkeys::HBT);
    Check3->setChecked(hbt == 1);
    for (int i = 0; i < 4; ++i)
        lblc[16 + i] = settingColor(readSetting(designkeys::CC[i]));
    VScroll3->setValue(settingInt(designkeys::Pres));
    HScroll1->setValue(settingInt(designkeys::PTFSZ));
    VScroll1->setValue(settingInt(designkeys::TFMT));
    for (int i = 0; i < 3; ++i)
        VScroll2[i]->setValue(settingInt(designkeys::PTFC[i]));
    VScroll4->setValue(settingInt(designkeys::PTPSZ));
    VScroll5->setValue(settingInt(designkeys::VTPSZ));
    opt1->setChecked(vb::CBool(readSetting(designkeys::Lopt1)));
    Opt2->setChecked(vb::CBool(readSetting(designkeys::Lopt2)));
}

void frmQuillon::loadEndLabelFormat()
{
    endLabels->setFont({readSetting(designkeys::FN), vb::CBool(readSetting(designkeys::FNB)),
                        vb::CBool(readSetting(designkeys::FNI)), vb::CInt(vb::CDbl(readSetting(designkeys::FSZ)))});
}

void frmQuillon::showFontProgress()
{
    // After a resume from an error before StepFontList the list can still be empty, so it is
    // filled here.
    if (List1->count() == 0)
        fillFontList();
    const int count = List1->count();
    showFontLoadingProgress(Picture1, count);
    commonkeys::writeText(designkeys::NPFA, QString::number(count));
    // The next start's banner compares the font count with this value.
    commonkeys::writeText(designkeys::previousFontCount, QString::number(count));
}

void frmQuillon::setMenuChecksFromFormat()
{
    designer->endLabelCommands.showMenuChecks();
}

void frmQuillon::putBannerAway()
{
    putFontBannerAway(Picture8);
}

void frmQuillon::loadPopupSettings()
{
    // An old list has an entry 44 but no entry 45; such a list is removed whole and the user is
    // told.
    const bool oldList =
        !numberedSetting(mainkeys::CCRMs, 44).isEmpty() && numberedSetting(mainkeys::CCRMs, 45).isEmpty();
    if (!oldList)
        return;
    settings().removeSection(QLatin1String(mainkeys::CCRMs));
    platform::dialogs().msgBox(oldPopupListText(), vbOKOnly + vbInformation, QStringLiteral("New Reserved Menu Items"));
}

void frmQuillon::loadPopupItems()
{
    // Entry 0 is written when missing, so the section always has an entry to count.
    if (numberedSetting(mainkeys::CCRMs, 0).isEmpty())
        saveNumbered(mainkeys::CCRMs, 0, QStringLiteral("1Reserved"));
    const int count = int(settings().all(QLatin1String(mainkeys::CCRMs)).size());
    // Only as many items are set as the section has entries, and never more than mnuViewOP0 holds.
    for (int i = 0; i < count && i < int(mnuViewOP0.size()); ++i) {
        const PopupItemSetting item = parsePopupItem(numberedSetting(mainkeys::CCRMs, i));
        // Entry 0 in state 0 shows the caption 0Reserved and is hidden; states 1 and 2 show the
        // item, and other items in state 0 keep their visibility.
        mnuViewOP0[i]->setText(item.state == 0 && i == 0 ? QStringLiteral("0Reserved") : item.caption);
        if (item.state == 1 || item.state == 2)
            mnuViewOP0[i]->setVisible(true);
        else if (i == 0)
            mnuViewOP0[i]->setVisible(false);
    }
}

void frmQuillon::takeDrawingColor()
{
    // Index 0 fills both pictures and outlines the brushes with label 0's colour before the colour
    // bar takes it.
    lblDrwcolor_Change(0);
    designer->colorBar.lblDrwcolor_Click();
}

void frmQuillon::keyReleaseEvent(QKeyEvent *event)
{
    designer->colorBar.windowKeyUp(event->key(), event->modifiers());
    QMainWindow::keyReleaseEvent(event);
}

bool frmQuillon::dispatchCommandLine()
{
    // With nothing on the command line the start goes on as usual.
    if (commandLine_.isEmpty())
        return false;
    switch (commandLine_.kind) {
    case CommandLine::Switch::Print:
        PlayEventSound(QStringLiteral("Print"), 0);
        // A design that did not open is not handed to the printer. A print
        // that did not go out ends the program with a failure status.
        if (!neighbours_.OpenProjectOrTemplate(commandLine_.file, false) || !neighbours_.asPrtunld())
            exitCode_ = 1;
        return true;
    case CommandLine::Switch::Preview:
        if (neighbours_.OpenProjectOrTemplate(commandLine_.file, false))
            neighbours_.showPrintPreview(1);
        return true;
    case CommandLine::Switch::ViewPicture:
        neighbours_.showPictureViewer(commandLine_.file);
        return true;
    case CommandLine::Switch::None:
        break;
    }
    // Without a switch the file opens as a project or a template by its kind, and false is
    // returned.
    switch (projectKindOf(commandLine_.file)) {
    case ProjectKind::Project:
        neighbours_.OpenProjectOrTemplate(commandLine_.file, false);
        break;
    case ProjectKind::Template:
        neighbours_.OpenProjectOrTemplate(commandLine_.file, true);
        break;
    case ProjectKind::NotAProject:
        ShowOpenFail();
        break;
    }
    return false;
}

void frmQuillon::finishStart(bool switchHandled)
{
    // A switch run ends by the timer once its work is done, without the menu setup below.
    if (switchHandled) {
        tmrExiting.start();
        return;
    }
    neighbours_.RegisterAtStartup();
    // The Zar, export and import menus show together whenever Exprt is not 0.
    const bool exportShown = settingInt(mainkeys::Exprt) != 0;
    mnuZar->setVisible(exportShown);
    mnuExprt->setVisible(exportShown);
    mnuImport->setVisible(exportShown);
    const bool templatesShown = settingInt(mainkeys::tmpM) != 0;
    for (int i = 1; i <= 4; ++i)
        mnuTemplates[i]->setVisible(templatesShown);
    // Where the exit bitmap goes depends on whether the template items show.
    stMenuBitmps(menuBar(), 0, exitMenuPosition(templatesShown), kExitMenuBitmap);
    SetMenuBitmaps(menuBar());
    // Also replaces the pattern a project opened from the command line brought.
    gradientSettings().GradientPattern = 7;
}

// ---- Exit ----------------------------------------------------------------

void frmQuillon::tmrExiting_Timer()
{
    tmrExiting.stop();
    ExitProgram();
}

void frmQuillon::ExitProgram()
{
    RestoreCursor();
    QCoreApplication::processEvents();
    close();
}

bool frmQuillon::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        // All actions under the menu bar are searched, at any depth.
        const QList<QAction *> items = menuBar()->findChildren<QAction *>();
        const bool isMenuCommand = std::any_of(items.begin(), items.end(), [&](const QAction *item) {
            return item->isEnabled() && !item->shortcut().isEmpty() && item->shortcut() == pressed;
        });
        // Left unaccepted, the key goes to the menu command instead of the box.
        if (isMenuCommand)
            return true;
    }
    // The box keeps its own Home as well: the window sees the key first.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Home &&
        static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier)
        homeKey();
    return QMainWindow::eventFilter(watched, event);
}

void frmQuillon::homeKey()
{
    designer->palette.ImageBttun_Click(11);
    SetAppStartCursor();
    RestoreCursor();
}

void frmQuillon::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && isMaximized())
        QTimer::singleShot(0, this, &QWidget::showNormal);
    QMainWindow::changeEvent(event);
}

void frmQuillon::closeEvent(QCloseEvent *event)
{
    // Once Unload has run, later close events are accepted at once with no second prompt or save.
    if (unloaded_ || Unload()) {
        event->accept();
        return;
    }
    event->ignore();
}

bool frmQuillon::Unload()
{
    // A save that failed or was cancelled leaves the design changed: ending
    // now would lose it. A prompt closed from outside ends all the same.
    if (DirtyFlag && !platform::nobodyAnswers() && !goOnAfterSavePrompt(neighbours_.showSaveOpt(), DirtyFlag) &&
        !platform::nobodyAnswers()) {
        show();
        return false;
    }
    // leftUnsaved_ is set only by noQuestionsFromNowOn while a changed design is open; an empty
    // path is logged as never saved.
    if (leftUnsaved_)
        LogError(QStringLiteral("frmQuillon"),
                 QStringLiteral("Ended from outside: the changed design %1 was left unsaved")
                     .arg(leftUnsaved_->isEmpty() ? QStringLiteral("(never saved)") : *leftUnsaved_),
                 QString(), errorLogFileName());
    writeExitSettings();
    writeFontListFile();
    writePopupAndColorBarSettings();
    // On disk before an updater takes over or the program ends: the event
    // loop that would write them may not come again. A write that fails is
    // told by the store's write failure report, not here.
    platform::settings().writePending();
    CloseSiblingTools();
    // Set before the hand-off, so a close that arrives during the updater start or ExitAll is
    // accepted at once.
    unloaded_ = true;
    // A started updater takes over at once: nothing more is closed or saved.
    if (ApplyPendingUpdate() != UpdateOutcome::UpdaterStarted) {
        RestoreCursor();
        ExitAll(-1);
    }
    // Emitted on both paths, whether or not an updater started.
    emit unloaded();
    return true;
}

void frmQuillon::noQuestionsFromNowOn()
{
    // Only the first call does anything, since exchange returns the previous value.
    if (std::exchange(noQuestions_, true))
        return;
    ExitWithoutQuestionsFromNowOn();
    if (DirtyFlag)
        leftUnsaved_ = projectState().open.PathPrj_sav;
}

void frmQuillon::closeWithoutQuestions()
{
    noQuestionsFromNowOn();
    // If Unload already ran, nothing is closed again.
    if (!unloaded_)
        close();
}

void frmQuillon::writeExitSettings()
{
    commonkeys::writeText(mainkeys::dfPath, platform::programFolder().root());
    for (int i = 0; i < 4; ++i)
        commonkeys::writeText(designkeys::CC[i], colorText(lblc[16 + i]));
    commonkeys::writeText(designkeys::Lopt1, boolText(opt1->isChecked()));
    commonkeys::writeText(designkeys::Lopt2, boolText(Opt2->isChecked()));
    commonkeys::writeText(designkeys::FN, Label3->caption());
    // Bold and italic captions are trimmed before saving; loadEndLabelFormat reads them back with
    // CBool.
    commonkeys::writeText(designkeys::FNB, Label7->caption().trimmed());
    commonkeys::writeText(designkeys::FNI, Label8->caption().trimmed());
    commonkeys::writeText(designkeys::FSZ, Label9->caption());
    commonkeys::writeText(designkeys::HBT, Check3->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    commonkeys::writeText(designkeys::Pres, QString::number(VScroll3->value()));
    commonkeys::writeText(designkeys::TFMT, QString::number(VScroll1->value()));
    commonkeys::writeText(designkeys::PTFSZ, QString::number(HScroll1->value()));
    for (int i = 0; i < 3; ++i)
        commonkeys::writeText(designkeys::PTFC[i], QString::number(VScroll2[i]->value()));
    commonkeys::writeText(designkeys::PTPSZ, QString::number(VScroll4->value()));
    commonkeys::writeText(designkeys::VTPSZ, QString::number(VScroll5->value()));
}

QStringList frmQuillon::fontFamilies() const
{
    QStringList families;
    for (int i = 0; i < List1->count(); ++i)
        families << List1->item(i)->text();
    return families;
}

void frmQuillon::writeFontListFile()
{
    const QStringList families = fontFamilies();
    // Always writes the file at each exit; a failed write is told but does not stop the exit.
    if (const auto failed = saveFontList(families, FontListSave::Always))
        tellFileWriteError(*failed);
    // The count is saved again, so the next start compares against what was written.
    commonkeys::writeText(designkeys::previousFontCount, QString::number(families.size()));
}

void frmQuillon::writePopupAndColorBarSettings()
{
    SavePopupGroups(popupChoiceOf(*this));
    writeColorBarSettings(designer->colorBar.colors());
}

} // namespace orv
