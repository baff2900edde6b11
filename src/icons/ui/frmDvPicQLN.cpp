/*
 * Runs the single picture search window: the user chooses one picture type or all types, and
 * either one folder or a set of drives, and engine_ does the search. The engine's callbacks only
 * record the folder being searched and request a frame from the throttle. drawFrame then prints
 * that folder and redraws each counter bar whose count has changed. When the engine reports
 * finished, its result lists go into one string model per type, the lists reappear and the
 * controls unlock. The lists sit side by side on picMove, which slides left inside picMovedumy to
 * show one type or the analysis area, while the folder frame slides in or off to the left for
 * folder mode.
 */
#include "icons/ui/frmDvPicQLN.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "common/FrameThrottle.h"
#include "common/StringTable.h"
#include "common/ui/HelpKey.h"
#include "common/ui/WindowHelpers.h"
#include "icons/IconSearchTexts.h"
#include "icons/PictureSearchArt.h"
#include "icons/ui/FolderListBox.h"
#include "icons/ui/PictureSearchPreviews.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QStyle>
#include <QTimer>

namespace orv {
namespace {

const QString kSearchCaption = QStringLiteral("Picture Search");
constexpr int kSearchNoteString = 2511;
constexpr int kScanInterval = 3000;
constexpr int kFramIndShown = 45;
constexpr int kFramIndHidden = -4320;
constexpr int kStripTop = 255;
constexpr int kStripTextWidth = 4350;
constexpr int kCounterBarsLeft = 23565;
constexpr BgrColor kFolderModeComboColor{0x404040};
constexpr BgrColor kCounterBarBack{0x800000};

const char *const kSop1 = "SOP1";
const char *const kSop2 = "SOP2";
const char *const kChoicesSection = "CColors";

const std::array<int, 6> kListLefts{45, 4710, 9390, 14055, 18720, 28000};

// QPointer becomes null once the window is deleted after close, so showPictureSearch then builds a
// new one.
QPointer<frmDvPicQLN> &pictureSearchInstance()
{
    static QPointer<frmDvPicQLN> instance;
    return instance;
}

QPushButton *searchButton(QWidget *parent, const QString &name, const QString &caption, QRect twips)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    return button;
}

// Prints text centred across width twips at the top of a cleared box.
void printCentred(Canvas &canvas, const QString &text, double width)
{
    canvas.cls();
    canvas.setCurrentX((width - canvas.textWidth(text)) / 2);
    canvas.setCurrentY(0);
    canvas.print(text);
}

} // namespace

frmDvPicQLN::frmDvPicQLN(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      engine_({[this](const QString &folder) {
                   searchedFolder_ = folder;
                   // frame_ is set in the constructor body below, before loadWindow runs and
                   // before any search can start.
                   frame_->request();
               },
               [this] { frame_->request(); }})
{
    // Several engine reports between frames collapse into one drawFrame call.
    frame_ = new FrameThrottle([this] { drawFrame(); }, this);
    setObjectName(QStringLiteral("frmDvPicQLN"));
    HelpKey::install(this, HelpTopic::PictureSearch, {.beforeControls = true});
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kSearchCaption);
    setWindowIcon(windowPicture_);
    setFixedSize(px(9405), px(5115));
    buildSearchControls();
    buildStrip();
    buildFolderFrame();
    buildMenus();
    previews = std::make_unique<PictureSearchPreviews>(*this);
    // The window sees every key before its controls do.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    connect(&engine_, &PictureSearch::finished, this, &frmDvPicQLN::searchFinished);
    loadWindow();
}

frmDvPicQLN::~frmDvPicQLN() = default;

frmDvPicQLN *frmDvPicQLN::showPictureSearch(const PictureSearchDesign &design, QWidget *owner)
{
    QPointer<frmDvPicQLN> &instance = pictureSearchInstance();
    if (!instance)
        instance = new frmDvPicQLN(owner);
    // The design is replaced on every call, including when the window already exists.
    instance->design_ = design;
    Forms::instance().show(instance);
    if (instance->isMinimized())
        instance->showNormal();
    instance->raise();
    instance->activateWindow();
    return instance;
}

void frmDvPicQLN::buildSearchControls()
{
    Wserengine = new QComboBox(this);
    Wserengine->setObjectName(QStringLiteral("Wserengine"));
    Wserengine->setGeometry(px(45), px(45), px(2655), px(315));
    // Entry 0 is all types; entry k after it is pictureTypes()[k-1], the mapping Command1_Click
    // and CheckCurrentFolder rely on.
    Wserengine->addItem(allTypesEngineEntry());
    for (const PictureType &type : pictureTypes())
        Wserengine->addItem(QLatin1String(type.engineEntry));
    connect(Wserengine, &QComboBox::activated, this, [this] { Wserengine_Click(); });
    ImageCombo1 = new QComboBox(this);
    ImageCombo1->setObjectName(QStringLiteral("ImageCombo1"));
    ImageCombo1->setGeometry(px(2745), px(45), px(1590), px(315));
    Image4 = new PlainLabel(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(16, 16));
    Image4->setToolTip(QStringLiteral("Right click: drive types to skip"));
    Image4->setGeometry(px(1845), px(413), px(240), px(240));
    const std::array<const char *, 2> modes{"Folder", "Drives"};
    for (int i = 0; i < 2; ++i) {
        WLoptINALL[size_t(i)] = new QRadioButton(QLatin1String(modes[size_t(i)]), this);
        WLoptINALL[size_t(i)]->setObjectName(QStringLiteral("WLoptINALL%1").arg(i));
        WLoptINALL[size_t(i)]->setGeometry(px(45 + i * 900), px(405), px(855), px(255));
        connect(WLoptINALL[size_t(i)], &QRadioButton::clicked, this, [this, i] { chooseMode(i == 0); });
    }
    lblHopin = new PlainLabel(this);
    lblHopin->setObjectName(QStringLiteral("lblHopin"));
    lblHopin->setGeometry(px(2130), px(405), px(2250), px(255));
    for (int k = 1; k <= 7; ++k) {
        const bool analysis = k == 7;
        const QString caption =
            analysis ? analysisButtonCaption() : QLatin1String(pictureTypes()[size_t(k - 1)].listButton);
        cmdFiletype[size_t(k)] = searchButton(this, QStringLiteral("cmdFiletype%1").arg(k), caption,
                                              {45 + (k - 1) * 570, 4395, analysis ? 915 : 570, 315});
        connect(cmdFiletype[size_t(k)], &QPushButton::clicked, this, [this, k] { cmdFiletype_Click(k); });
    }
    Command1 = searchButton(this, QStringLiteral("Command1"), QStringLiteral("Search"), {45, 4755, 1320, 315});
    Command2 =
        searchButton(this, QStringLiteral("Command2"), QStringLiteral("Stop Searching"), {1410, 4755, 1620, 315});
    Command4 = searchButton(this, QStringLiteral("Command4"), QStringLiteral("Cancel"), {3075, 4755, 1290, 315});
    connect(Command1, &QPushButton::clicked, this, &frmDvPicQLN::Command1_Click);
    // Acts on press rather than on click, and puts the Search button back at once without waiting
    // for the engine's finished report.
    connect(Command2, &QPushButton::pressed, this, [this] {
        stopSearch();
        Command1->setEnabled(true);
        Command1->setText(QStringLiteral("Search"));
    });
    connect(Command4, &QPushButton::clicked, this, &frmDvPicQLN::Command4_Click);
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(px(45), px(5200), px(255), px(255));
    connect(Check1, &QCheckBox::toggled, this, [this](bool ticked) {
        // Ticking Check1 is one way to stop the engine; stopSearch and closeEvent tick it for that
        // reason.
        if (ticked)
            engine_.stop();
    });
    Timer1 = new QTimer(this);
    Timer1->setInterval(kScanInterval);
    connect(Timer1, &QTimer::timeout, this, &frmDvPicQLN::Timer1_Timer);
}

void frmDvPicQLN::buildStrip()
{
    picMovedumy = new PictureBox(this);
    picMovedumy->setObjectName(QStringLiteral("picMovedumy"));
    picMovedumy->setGeometry(0, px(690), px(4380), px(3660));
    picMovedumy->canvas().setScaleMode(ScaleMode::Twips);
    picMovedumy->canvas().setAutoRedraw(true);
    picMovedumy->canvas().setFont(font());
    picMove = new QWidget(picMovedumy);
    picMove->setObjectName(QStringLiteral("picMove"));
    // The strip is far wider than the view; moving it left by a type's stripLeft brings that
    // type's list into the view.
    picMove->setGeometry(0, px(kStripTop), px(33000), px(3660 - kStripTop));
    for (int k = 1; k <= kPictureTypeCount; ++k) {
        auto *list = new QListView(picMove);
        list->setObjectName(QStringLiteral("List1%1").arg(k));
        list->setGeometry(px(kListLefts[size_t(k - 1)]), 0, px(4335), px(3375));
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setUniformItemSizes(true);
        // models_ is indexed from 0 and List1 from 1, so models_[k] feeds List1[k+1].
        models_[size_t(k - 1)] = new QStringListModel(list);
        list->setModel(models_[size_t(k - 1)]);
        List1[size_t(k)] = list;
    }
    for (int i = 0; i < kPictureTypeCount; ++i) {
        auto *bar = new PictureBox(picMove);
        bar->setObjectName(QStringLiteral("picTFPDrive%1").arg(i));
        bar->setGeometry(px(kCounterBarsLeft), px(75 + i * 285), px(4335), px(285));
        bar->canvas().setScaleMode(ScaleMode::Twips);
        bar->canvas().setAutoRedraw(true);
        bar->canvas().setBackColor(kCounterBarBack);
        bar->canvas().setForeColor(BgrColor(0xFFFFFF));
        bar->canvas().setFontTransparent(true);
        bar->canvas().setFont(font());
        picTFPDrive[size_t(i)] = bar;
    }
    for (int i = 0; i < kScanFrameCount; ++i) {
        ImgScn[size_t(i)] = new PlainLabel(picMove);
        ImgScn[size_t(i)]->setObjectName(QStringLiteral("ImgScn%1").arg(i));
        ImgScn[size_t(i)]->setPixmap(QPixmap::fromImage(scanFramePicture(i)));
        // All scan frames share one place and start hidden; Timer1_Timer shows one at a time.
        ImgScn[size_t(i)]->setGeometry(px(kCounterBarsLeft + 1920), px(1815), 32, 24);
        ImgScn[size_t(i)]->hide();
    }
    Label1 = new PlainLabel(picMove);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setGeometry(px(kCounterBarsLeft), px(2205), px(4335), px(1170));
    Label1->hide();
}

void frmDvPicQLN::buildFolderFrame()
{
    // The frame is a child of picMovedumy, not of the sliding strip, so it stays put when the
    // strip moves.
    FramInd = new QWidget(picMovedumy);
    FramInd->setObjectName(QStringLiteral("FramInd"));
    FramInd->setAutoFillBackground(true);
    // It starts hidden: at -4320 with a width of 4290 its right edge is at -30, just left of the
    // view.
    FramInd->setGeometry(px(kFramIndHidden), px(kStripTop), px(4290), px(3375));
    Drive1 = new QComboBox(FramInd);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(0, 0, px(4290), px(315));
    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
    Dir1 = new FolderListBox(FramInd);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(0, px(360), px(4290), px(2610));
    connect(Dir1, &FolderListBox::pathChanged, this, [this] { RefreshFolderIndicators(); });
    for (int k = 1; k <= kPictureTypeCount; ++k) {
        const int left = (k - 1) * 715;
        auto *lamp = new PlainLabel(FramInd);
        lamp->setObjectName(QStringLiteral("ImgInFold%1").arg(k));
        lamp->setGeometry(px(left), px(3075), px(240), px(240));
        lamp->setPixmap(QPixmap::fromImage(folderIndicatorPicture(false)));
        ImgInFold[size_t(k)] = lamp;
        // The label is the type's extension without its first character.
        auto *name = new PlainLabel(QString::fromLatin1(pictureTypes()[size_t(k - 1)].extension).mid(1), FramInd);
        name->setObjectName(QStringLiteral("lblInFold%1").arg(k));
        name->setGeometry(px(left + 255), px(3075), px(435), px(240));
    }
}

void frmDvPicQLN::buildMenus()
{
    mnuDrives = makeDriveSkipMenu(this, mnuDriveSkips);
}

void frmDvPicQLN::loadWindow()
{
    CentreOnScreen(this);
    Label1->setText(LoadResString(kSearchNoteString));
    Wserengine->setCurrentIndex(
        std::clamp(platform::settings().getInt(kChoicesSection, kSop1, 0), 0, kPictureTypeCount));
    FillDriveCombo();
    WLoptINALL[1]->setChecked(true);
    // The window opens in drives mode with the folder frame off to the left.
    chooseMode(false);
    Wserengine_Click();
    ShowStripText(QString());
    // Shows the first type's list and its count as the starting view.
    cmdFiletype_Click(1);
}

void frmDvPicQLN::FillDriveCombo()
{
    drives_ = platform::drives().drives();
    fillDriveChoice(ImageCombo1, drives_);
    Drive1->clear();
    for (const Drive &drive : drives_)
        Drive1->addItem(driveTypeIcon(style(), drive.type), drive.root);
    const QString home = QDir::homePath();
    // When no drive holds the home folder this is -1, which leaves the combo with no choice.
    const int best = int(driveIndexHolding(drives_, home));
    Drive1->setCurrentIndex(best);
    // If the home folder cannot be opened, the chosen drive's root is used instead, but only when
    // such a drive was found.
    if (!Dir1->setPath(home) && best >= 0)
        Dir1->setPath(drives_[best].root);
}

void frmDvPicQLN::chooseMode(bool folder)
{
    WLoptINALL[folder ? 0 : 1]->setChecked(true);
    FramInd->move(px(folder ? kFramIndShown : kFramIndHidden), FramInd->y());
    // In folder mode the drive choice does not apply, so it is disabled and drawn with a dark
    // background.
    ImageCombo1->setEnabled(!folder);
    ImageCombo1->setStyleSheet(
        folder ? QStringLiteral("QComboBox { background: %1; }").arg(kFolderModeComboColor.toQColor().name())
               : QString());
}

void frmDvPicQLN::Wserengine_Click()
{
    chooseMode(WLoptINALL[0]->isChecked());
    RefreshFolderIndicators();
}

void frmDvPicQLN::Drive1_Change()
{
    const int index = Drive1->currentIndex();
    // Guards against the empty index -1 and a drive list that changed after the combo was filled.
    if (index < 0 || index >= drives_.size())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ready = Dir1->setPath(drives_[index].root);
    QGuiApplication::restoreOverrideCursor();
    if (ready)
        return;
    platform::dialogs().msgBox(drives_[index].root + QStringLiteral(" - Drive not ready."),
                               vbExclamation | vbSystemModal, QString());
    // After a failed change the combo goes back to the drive holding the folder still shown, if
    // one does.
    if (const qsizetype holding = driveIndexHolding(drives_, Dir1->path()); holding >= 0)
        Drive1->setCurrentIndex(int(holding));
}

void frmDvPicQLN::RefreshFolderIndicators()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Every lamp is switched off first, so a type not found in the new folder goes dark.
    for (int k = 1; k <= kPictureTypeCount; ++k)
        ImgInFold[size_t(k)]->setPixmap(QPixmap::fromImage(folderIndicatorPicture(false)));
    // -1 asks about all types; 0 means only the type picked in Wserengine.
    CheckCurrentFolder(Wserengine->currentIndex() == 0 ? -1 : 0);
    QGuiApplication::restoreOverrideCursor();
}

void frmDvPicQLN::CheckCurrentFolder(int mode)
{
    Check1->setChecked(false);
    if (Dir1->path().isEmpty())
        return;
    const int type = mode == -1 ? PictureSearch::allTypes() : Wserengine->currentIndex() - 1;
    // No answer from the engine leaves every lamp off.
    const auto lit = engine_.folderTypes(Dir1->path(), type);
    if (!lit)
        return;
    for (int k = 1; k <= kPictureTypeCount; ++k)
        if ((*lit)[size_t(k - 1)])
            ImgInFold[size_t(k)]->setPixmap(QPixmap::fromImage(folderIndicatorPicture(true)));
}

int frmDvPicQLN::shownType() const
{
    return pictureTypeAtStrip(stripLeft_);
}

void frmDvPicQLN::cmdFiletype_Click(int index)
{
    if (index == 7) {
        FramInd->move(px(kFramIndHidden), FramInd->y());
        // The folder frame is moved away because the analysis area sits where it would cover it.
        stripLeft_ = kAnalysisStripLeft;
        picMove->move(px(stripLeft_), picMove->y());
        qint64 total = 0;
        // The analysis count is the sum of all result lists; for example, lists of 2, 0 and 5 rows
        // give 7.
        for (const QStringListModel *model : models_)
            total += model->rowCount();
        ShowStripCount(total, QStringLiteral(" - Files Total  - ") + cmdFiletype[7]->text());
        return;
    }
    stripLeft_ = pictureTypes()[size_t(index - 1)].stripLeft;
    picMove->move(px(stripLeft_), picMove->y());
    ShowStripCount(models_[size_t(index - 1)]->rowCount(), QStringLiteral(" - ") + cmdFiletype[size_t(index)]->text());
}

void frmDvPicQLN::ShowStripCount(qint64 count, const QString &text)
{
    ShowStripText(stripCountText(count, text));
}

void frmDvPicQLN::ShowStripText(const QString &text)
{
    stripText_ = text;
    printCentred(picMovedumy->canvas(), text, kStripTextWidth);
}

void frmDvPicQLN::LockSearchControls()
{
    setSearchControlsEnabled(false);
    FramInd->move(px(kFramIndHidden), FramInd->y());
}

void frmDvPicQLN::UnlockSearchControls()
{
    setSearchControlsEnabled(true);
}

void frmDvPicQLN::setSearchControlsEnabled(bool enabled)
{
    for (int k = 1; k <= 7; ++k)
        cmdFiletype[size_t(k)]->setEnabled(enabled);
    for (QRadioButton *option : WLoptINALL)
        option->setEnabled(enabled);
    Command1->setEnabled(enabled);
    previews->setButtonsEnabled(enabled);
    Command4->setText(enabled ? QStringLiteral("Cancel") : QStringLiteral("Minimize"));
}

void frmDvPicQLN::Command1_Click()
{
    // A second Search while one runs is ignored.
    if (engine_.running())
        return;
    Label1->show();
    setWindowTitle(kSearchCaption);
    const int k = Wserengine->currentIndex();
    // Switches to the analysis view before locking, so the counter bars and note are in sight
    // while the search runs.
    cmdFiletype_Click(7);
    LockSearchControls();
    ShowStripText(QStringLiteral("Analyzing"));
    // An index outside the combo's range undoes the lock and the note and starts nothing.
    if (k < 0 || k > kPictureTypeCount) {
        UnlockSearchControls();
        Label1->hide();
        return;
    }
    startSearch(k == 0 ? PictureSearch::allTypes() : k - 1);
}

void frmDvPicQLN::startSearch(int type)
{
    searchedType_ = type;
    searchClock_.start();
    Timer1->start();
    ImgScn[0]->show();
    Check1->setChecked(false);
    for (int k = 0; k < kPictureTypeCount; ++k)
        if (type == PictureSearch::allTypes() || k == type) {
            clearCounter(k);
            List1[size_t(k) + 1]->hide();
        }
    SetAppStartCursor();
    Command1->setText(QStringLiteral("Searching"));
    Command1->setEnabled(false);
    // The plan is built from the folder or drives mode, the chosen folder, the drive choice, the
    // drive list and the drive types ticked to skip.
    engine_.start(type, pictureSearchPlan(WLoptINALL[0]->isChecked(), Dir1->path(), ImageCombo1->currentIndex(),
                                          drives_, checkedDriveSkips(mnuDriveSkips)));
}

// What the search changed since the last frame, drawn as it stands now.
void frmDvPicQLN::drawFrame()
{
    // A null folder means none was reported since the last frame; resetting it to null afterwards
    // keeps the same text from being set twice.
    if (!searchedFolder_.isNull()) {
        lblHopin->setText(searchingFolderText(Wserengine->currentIndex() == 0,
                                              std::max(0, Wserengine->currentIndex() - 1), searchedFolder_));
        searchedFolder_ = QString();
    }
    // Comparing with drawnCounts_ redraws only the bars whose count moved.
    for (int k = 0; k < kPictureTypeCount; ++k)
        if (engine_.count(k) != drawnCounts_[size_t(k)])
            drawCounter(k);
}

void frmDvPicQLN::searchFinished()
{
    // Flushing draws any frame still pending, so the final counts are on screen before the lists
    // replace them.
    frame_->flush();
    const bool allTypes = searchedType_ == PictureSearch::allTypes();
    for (int k = 0; k < kPictureTypeCount; ++k)
        if (allTypes || k == searchedType_) {
            models_[size_t(k)]->setStringList(engine_.results(k));
            List1[size_t(k) + 1]->show();
        }
    finishSearchWindow(allTypes, double(searchClock_.elapsed()) / 1000);
    UnlockSearchControls();
    // Shows the analysis view after an all-types search, or the one searched type's list
    // otherwise.
    cmdFiletype_Click(allTypes ? 7 : searchedType_ + 1);
    Label1->hide();
}

void frmDvPicQLN::finishSearchWindow(bool allTypes, double seconds)
{
    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("Search"));
    RestoreCursor();
    // The folder line is reused to report files found but not listed, or is cleared when there are
    // none.
    lblHopin->setText(engine_.unlisted() > 0 ? unlistedFoundText(engine_.unlisted()) : QString());
    setWindowTitle(searchEndCaption(allTypes, seconds, isMinimized()));
    Timer1->stop();
    for (QLabel *frame : ImgScn)
        frame->hide();
    platform::sound().beep();
}

void frmDvPicQLN::clearCounter(int type)
{
    drawnCounts_[size_t(type)] = 0;
    counterTexts_[size_t(type)] = pictureCounterText(type, 0);
    Canvas &canvas = picTFPDrive[size_t(type)]->canvas();
    printCentred(canvas, counterTexts_[size_t(type)], kCounterBarWidth);
}

void frmDvPicQLN::drawCounter(int type)
{
    const qint64 count = engine_.count(type);
    drawnCounts_[size_t(type)] = count;
    counterTexts_[size_t(type)] = pictureCounterText(type, count);
    Canvas &canvas = picTFPDrive[size_t(type)]->canvas();
    canvas.cls();
    // The filled box starts at -15,-15 so its top and left edges fall outside the bar; its length
    // comes from the count through counterBarLength.
    canvas.line({-15, -15}, {-15 + counterBarLength(count), 365}, pictureTypes()[size_t(type)].barColor,
                LineShape::FilledBox);
    canvas.setCurrentX((kCounterBarWidth - canvas.textWidth(counterTexts_[size_t(type)])) / 2);
    // Centres the text in both directions: across kCounterBarWidth and down the bar's 285 twips
    // height.
    canvas.setCurrentY((285 - canvas.textHeight(counterTexts_[size_t(type)])) / 2);
    canvas.print(counterTexts_[size_t(type)]);
}

void frmDvPicQLN::stopSearch()
{
    if (!engine_.running())
        return;
    // Ticking Check1 already stops the engine through its toggled handler, and the engine is then
    // told to stop once more here.
    Check1->setChecked(true);
    engine_.stop();
}

void frmDvPicQLN::Command4_Click()
{
    // With no search running, or when the window is minimized or maximized, Cancel hides it.
    // During a running search the window is minimized with a Working title instead, so the search
    // goes on.
    if (isMinimized() || isMaximized() || !engine_.running()) {
        setWindowTitle(kSearchCaption);
        setWindowIcon(windowPicture_);
        hide();
    } else {
        setWindowTitle(QStringLiteral("Working"));
        showMinimized();
    }
    platform::settings().save(kChoicesSection, kSop1, QString::number(Wserengine->currentIndex()));
}

void frmDvPicQLN::Timer1_Timer()
{
    for (int i = 0; i < kScanFrameCount; ++i) {
        if (ImgScn[size_t(i)]->isHidden())
            continue;
        // The frame after the last one is frame 0, so the animation loops.
        const int next = (i + 1) % kScanFrameCount;
        ImgScn[size_t(i)]->hide();
        ImgScn[size_t(next)]->show();
        if (isMinimized() && engine_.running()) {
            setWindowIcon(ImgScn[size_t(next)]->pixmap());
            // While minimized, the title shows a growing run of bars, 8, 16, 24 then 30, in step
            // with the frame shown in the icon.
            static const std::array<int, kScanFrameCount> bars{8, 16, 24, 30};
            setWindowTitle(QStringLiteral("Working - ") + QString(bars[size_t(next)], QLatin1Char('|')));
        }
        // Only the first visible frame is advanced on each tick.
        return;
    }
}

void frmDvPicQLN::changeEvent(QEvent *event)
{
    // A minimize with no search running changes neither title nor icon; any other state change
    // while minimized sets the Working title, and a restore brings back the plain caption unless
    // the title already starts with it.
    if (event->type() == QEvent::WindowStateChange && !(isMinimized() && !engine_.running())) {
        if (isMinimized())
            setWindowTitle(QStringLiteral("Working"));
        else if (!windowTitle().startsWith(kSearchCaption))
            setWindowTitle(kSearchCaption);
        if (!isMinimized())
            setWindowIcon(windowPicture_);
    }
    QWidget::changeEvent(event);
}

void frmDvPicQLN::keyPressEvent(QKeyEvent *event)
{
    if (!takeKey(event->key()))
        QWidget::keyPressEvent(event);
}

// Escape stops a running search.
bool frmDvPicQLN::takeKey(int key)
{
    if (key == Qt::Key_Escape && engine_.running()) {
        stopSearch();
        return true;
    }
    return false;
}

bool frmDvPicQLN::eventFilter(QObject *watched, QEvent *event)
{
    // Every key pressed in a filtered child reaches takeKey first, so Escape stops a search
    // wherever focus is.
    if (event->type() == QEvent::KeyPress && takeKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    if (watched == Image4 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        // The drive-skip menu opens with its right edge at 7450 twips from the window's left and
        // its top at 3000 twips, whatever its width.
        const QPoint at = mapToGlobal(QPoint(px(7450) - mnuDrives->sizeHint().width(), px(3000)));
        mnuDrives->popup(at);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmDvPicQLN::writeChoices()
{
    platform::settings().save(kChoicesSection, kSop1, QString::number(Wserengine->currentIndex()));
    // SOP2 stores the drive choice; loadWindow restores only SOP1.
    platform::settings().save(kChoicesSection, kSop2, QString::number(ImageCombo1->currentIndex()));
}

void frmDvPicQLN::closeEvent(QCloseEvent *event)
{
    // A running search ends before the window goes, so nothing of it is left
    // to reach a window that is no more.
    if (engine_.running()) {
        Check1->setChecked(true);
        engine_.finishNow();
    }
    writeChoices();
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    Forms::instance().remove(this);
    event->accept();
}

} // namespace orv
