/*
 * A tool dialog runs an icon search: the constructor builds the controls and Load fills them from
 * stored settings, and showIconSearch keeps a single instance and may start a search at once.
 * startSearch hands the chosen mask, the drive list and Combo1's index to IconSearch, which
 * reports back through the window's methods: the report methods only record into shown_ and ask
 * the FrameThrottle for a frame, and drawFrame later draws whatever is pending in one go. The
 * found-path list lives in the opener's DesignControls (List3, chkSearchStop, Command6, lblNeeds),
 * which the window shares with the designer. closeEvent stores the settings and lets go of the
 * single instance.
 */
#include "icons/ui/frmICSERCH.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "common/FileHelpers.h"
#include "common/FrameThrottle.h"
#include "common/HelpLauncher.h"
#include "common/Progress.h"
#include "common/TextFitting.h"
#include "common/ui/ExitAll.h"
#include "common/ui/HelpKey.h"
#include "common/ui/WindowHelpers.h"
#include "designer/ui/DesignControls.h"
#include "icons/IconSearchBars.h"
#include "icons/IconSearchKeys.h"
#include "icons/IconSearchLists.h"
#include "icons/IconSearchTexts.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/ui/FixedFrame.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QWhatsThis>

namespace orv {
namespace {

// Unlike the height, this width is in the units px() converts, not in pixels.
constexpr int kSearchWindowWidth = 6735;
// In pixels: a row more than the old window had, for our wider fonts.
constexpr int kSearchWindowHeight = 282;
// How long a finished search waits before Timer1 closes the window.
constexpr int kSearchCloseDelayMs = 1000;
// Where the drive-skip menu's right edge and top stand in the window.
constexpr QPoint kIconSearchSkipMenuAt{332, 100};
// Highest number the numbered-list counter updnfilenm can reach.
constexpr int kNumberedListMaximum = 9999;
constexpr int kBaseNameLength = 26;
// Picture1's top and height by display option; the bar is thicker when it is all that shows.
constexpr std::pair<int, int> kIconSearchBarPlaces[] = {{0, 8}, {0, 8}, {8, 20}};

// The order here is cmbType's item order; Load selects index 0, and drawFrame compares mask_ with
// "*.ico".
const char *const kIconSearchMasks[] = {"*.ico", "*.cur", "*.bmp", "*.jpg", "*.rle", "*.wmf", "*.emf", "*.gif"};

// The single open window; the QPointer turns null when the window is deleted on close, and
// closeEvent clears it earlier.
QPointer<frmICSERCH> &openIconSearch()
{
    static QPointer<frmICSERCH> window;
    return window;
}

// A computer, a folder and a drive: what the search goes through.
QPixmap iconSearchPathPicture(const QStyle *style)
{
    // 64 by 32, the size of Image2, which shows it.
    QPixmap picture(64, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, style->standardIcon(QStyle::SP_ComputerIcon).pixmap(24, 24));
    painter.drawPixmap(22, 8, style->standardIcon(QStyle::SP_DirIcon).pixmap(20, 20));
    painter.drawPixmap(42, 12, style->standardIcon(QStyle::SP_DriveHDIcon).pixmap(20, 20));
    return picture;
}

// A base name the check lets through: the typed one, else the stored one,
// else the first default when even that holds a forbidden character.
QString iconSearchBaseName(const QString &typed)
{
    // For example, "Icn/lst" with a forbidden character falls back to the stored name, or to the
    // key's default if the stored name fails too.
    if (!holdsForbiddenFileNameCharacter(typed))
        return typed;
    const QString stored = iconsearchkeys::readText(iconsearchkeys::iName);
    return holdsForbiddenFileNameCharacter(stored) ? QString::fromLatin1(iconsearchkeys::iName.defaultValue) : stored;
}

} // namespace

// A second call only raises the open window; the design and viewer callback given then are not
// used.
frmICSERCH *frmICSERCH::showIconSearch(DesignControls &design, QWidget *owner, std::function<void()> showViewer)
{
    QPointer<frmICSERCH> &window = openIconSearch();
    if (window) {
        window->raise();
        window->activateWindow();
        return window;
    }
    window = new frmICSERCH(design, owner, std::move(showViewer));
    Forms::instance().show(window);
    // Check1 was set from the stored ICS key by Load; the automatic start counts as not from the
    // button, so Image3 stays enabled and cmbType is not hidden.
    if (window->Check1->isChecked())
        window->startSearch(false);
    return window;
}

// search_ and frame_ are made before buildControls, which connects to search_, and Load runs last
// because it reads and sets the built controls.
frmICSERCH::frmICSERCH(DesignControls &design, QWidget *owner, std::function<void()> showViewer)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), c_(design),
      showViewer_(std::move(showViewer))
{
    setObjectName(QStringLiteral("frmICSERCH"));
    HelpKey::install(this, HelpTopic::IconSearch);
    keepFixedFrame(this);
    // The window deletes itself when closed, which also nulls the QPointer in openIconSearch.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(kSearchWindowWidth), kSearchWindowHeight);
    search_ = new IconSearch(*this, readWalkEntryStatus, this);
    frame_ = new FrameThrottle([this] { drawFrame(); }, this);
    buildControls();
    Load();
}

void frmICSERCH::buildControls()
{
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));

    // Label 0 shows the folder being searched and label 1 the count of icons found; drawFrame
    // writes both.
    lblreadypth[0] = new PlainLabel(QStringLiteral("Status Ready............................"), this);
    lblreadypth[0]->setGeometry(8, 12, 433, 16);
    Image1 = new PlainLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setGeometry(8, 32, px(510), px(510));
    lblreadypth[1] = new PlainLabel(iconsFoundReadyText(), this);
    lblreadypth[1]->setAlignment(Qt::AlignCenter);
    lblreadypth[1]->setGeometry(48, 42, 393, 16);
    for (int i = 0; i < 2; ++i)
        lblreadypth[size_t(i)]->setObjectName(QStringLiteral("lblreadypth%1").arg(i));

    buildOptions();

    fraSeek = new QGroupBox(QStringLiteral("Seek Time in Millisec."), this);
    fraSeek->setGeometry(8, 128, 325, 48);
    picMillisec = new PictureBox(fraSeek);
    picMillisec->setObjectName(QStringLiteral("picMillisec"));
    picMillisec->setGeometry(10, 20, 305, 20);
    picMillisec->canvas().setPicture(seekTimeRuler(QSize(305, 20)));
    // The bar is drawn masking out this colour: blue on the white ruler.
    picMillisec->canvas().setForeColor(BgrColor(0x00FFFF));
    setSeekTimeScale(picMillisec->canvas());

    buildLimitAndNames();
    buildDriveControls();

    // Index 0 is Cancel, 1 Stop Search and 2 Start, the indices Command1_Click switches on.
    const char *const captions[] = {"Cancel", "Stop Search", "Start"};
    const int lefts[] = {232, 120, 8};
    for (int i = 0; i < 3; ++i) {
        QPushButton *button = new QPushButton(QLatin1String(captions[i]), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        button->setGeometry(lefts[i], 246, 108, 28);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[size_t(i)] = button;
    }
    // Enter presses Start.
    Command1[2]->setDefault(true);

    Command2 = new QPushButton(QStringLiteral("?"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Left click for context help / Right click for main help"));
    Command2->setGeometry(413, 246, 28, 28);
    // The filter tells left from right clicks on the help button.
    Command2->installEventFilter(this);

    Timer1 = new QTimer(this);
    // Started by searchEnded; single-shot so it closes the window once.
    Timer1->setSingleShot(true);
    Timer1->setInterval(kSearchCloseDelayMs);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // A prompt still open over the window is answered first.
        if (QApplication::activeModalWidget())
            Timer1->start();
        else
            close();
    });
    // Only a search started from the Start button clears the seek-time bar when it finishes.
    connect(search_, &IconSearch::finished, this, [this] {
        if (startedByButton_)
            picMillisec->canvas().cls();
    });
}

void frmICSERCH::buildOptions()
{
    const char *const options[] = {"Show Icons as they are found.", "Show Search path as they are found.",
                                   " ProgressBar Only"};
    for (int i = 0; i < 3; ++i) {
        QRadioButton *option = new QRadioButton(QLatin1String(options[i]), this);
        option->setObjectName(QStringLiteral("optSPstatus%1").arg(i));
        option->setGeometry(8, 72 + 18 * i, 220, 18);
        connect(option, &QRadioButton::clicked, this, [this, i] { optSPstatus_Click(i); });
        optSPstatus[size_t(i)] = option;
    }
    Check1 = new QCheckBox(QStringLiteral("Start Search on Load"), this);
    Check2 = new QCheckBox(QStringLiteral("Load Icon Viewer after search"), this);
    chkIncre = new QCheckBox(QStringLiteral("Auto save-increment file on limit"), this);
    const std::pair<QCheckBox *, const char *> checks[] = {
        {Check1, "Check1"}, {Check2, "Check2"}, {chkIncre, "chkIncre"}};
    // The three boxes stand in a column at tops 72, 90 and 108, level with the three options.
    int top = 72;
    for (const auto &[check, name] : checks) {
        check->setObjectName(QLatin1String(name));
        check->setGeometry(232, top, 209, 18);
        top += 18;
    }
}

void frmICSERCH::buildLimitAndNames()
{
    lblreadypth[2] = new PlainLabel(QStringLiteral("Warn if search limit reaches -"), this);
    lblreadypth[2]->setObjectName(QStringLiteral("lblreadypth2"));
    lblreadypth[2]->setGeometry(8, 188, 172, 18);
    lblIcnLmt = new VbLabel(this);
    lblIcnLmt->setObjectName(QStringLiteral("lblIcnLmt"));
    lblIcnLmt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblIcnLmt->setGeometry(180, 188, 44, 18);
    updnLmt = new QScrollBar(Qt::Vertical, this);
    updnLmt->setObjectName(QStringLiteral("updnLmt"));
    updnLmt->setRange(kIconLimitMinimum, kIconLimitMaximum);
    updnLmt->setSingleStep(kIconLimitStep);
    updnLmt->setPageStep(kIconLimitStep);
    // An up-down: its upper arrow counts up.
    updnLmt->setInvertedAppearance(true);
    updnLmt->setInvertedControls(true);
    updnLmt->setGeometry(226, 182, 16, 30);
    // The chain is scroll bar value to label caption, whose captionChanged runs lblIcnLmt_Change
    // to update the title, the search's limit and the bar's scale.
    connect(updnLmt, &QScrollBar::valueChanged, this,
            [this](int value) { lblIcnLmt->setCaption(QString::number(value)); });
    connect(lblIcnLmt, &VbLabel::captionChanged, this, &frmICSERCH::lblIcnLmt_Change);

    WLTxtnm = new QLineEdit(QStringLiteral("Icnlst"), this);
    WLTxtnm->setObjectName(QStringLiteral("WLTxtnm"));
    // The name prompts promise that a longer name is clipped.
    WLTxtnm->setMaxLength(kBaseNameLength);
    WLTxtnm->setGeometry(252, 186, 100, 22);
    connect(WLTxtnm, &QLineEdit::textChanged, this, &frmICSERCH::WLTxtnm_Change);
    WLflnm = new QPushButton(QStringLiteral("Name"), this);
    WLflnm->setObjectName(QStringLiteral("WLflnm"));
    WLflnm->setGeometry(354, 186, 46, 22);
    connect(WLflnm, &QPushButton::clicked, this, &frmICSERCH::WLflnm_Click);
    lblIcnfilenm = new VbLabel(this);
    lblIcnfilenm->setObjectName(QStringLiteral("lblIcnfilenm"));
    // The numbered list starts at 1, the low end of updnfilenm's range.
    lblIcnfilenm->setCaption(QStringLiteral("1"));
    lblIcnfilenm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblIcnfilenm->setGeometry(402, 188, 26, 18);
    updnfilenm = new QScrollBar(Qt::Vertical, this);
    updnfilenm->setObjectName(QStringLiteral("updnfilenm"));
    updnfilenm->setRange(1, kNumberedListMaximum);
    updnfilenm->setInvertedAppearance(true);
    updnfilenm->setInvertedControls(true);
    updnfilenm->setGeometry(430, 182, 14, 30);
    connect(updnfilenm, &QScrollBar::valueChanged, this,
            [this](int value) { lblIcnfilenm->setCaption(QString::number(value)); });
}

void frmICSERCH::buildDriveControls()
{
    ImageCombo1 = new QComboBox(this);
    ImageCombo1->setObjectName(QStringLiteral("ImageCombo1"));
    ImageCombo1->setGeometry(8, 216, 200, 24);
    // Item i of the picture list stands for item i of the hidden root list.
    connect(ImageCombo1, &QComboBox::currentIndexChanged, this, [this](int index) { Combo1->setCurrentIndex(index); });
    connect(ImageCombo1, &QComboBox::activated, this, &frmICSERCH::ImageCombo1_Click);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->hide();
    cmbType = new QComboBox(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    for (const char *mask : kIconSearchMasks)
        cmbType->addItem(QLatin1String(mask));
    cmbType->setGeometry(214, 216, 90, 24);
    // Shown only after a right click on Image2 (showHiddenTypes); a search from the Start button
    // hides it again.
    cmbType->hide();

    Image2 = new PlainLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(345, 134, 64, 32);
    Image2->installEventFilter(this);
    Image3 = new PlainLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(16, 16));
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setToolTip(QStringLiteral("Right click: drive types to skip"));
    Image3->setGeometry(417, 150, 16, 16);
    Image3->installEventFilter(this);

    // makeDriveSkipMenu fills mnuDriveSkips, whose checked entries skipsDrive reads.
    mnuDrives = makeDriveSkipMenu(this, mnuDriveSkips);
}

void frmICSERCH::Load()
{
    CentreOnScreen(this);
    // Option 0's layout is set first; if no stored option key reads true, that layout stays though
    // no radio button is checked, and if several read true the last one wins.
    optSPstatus_Click(0);
    WLTxtnm->setText(iconsearchkeys::readText(iconsearchkeys::iName));
    updnLmt->setValue(iconSearchLimitFrom(iconsearchkeys::readText(iconsearchkeys::IncLmt)));
    // Set directly because setValue emits nothing when the stored limit equals the scroll bar's
    // current value.
    lblIcnLmt->setCaption(QString::number(updnLmt->value()));
    const iconsearchkeys::Key options[] = {iconsearchkeys::sec0, iconsearchkeys::sec1, iconsearchkeys::sec2};
    for (int i = 0; i < 3; ++i) {
        if (iconsearchkeys::readsTrue(iconsearchkeys::readText(options[i]))) {
            optSPstatus[size_t(i)]->setChecked(true);
            optSPstatus_Click(i);
        }
    }
    // Only the exact text "1" ticks the box, the value closeEvent writes for ticked.
    Check1->setChecked(iconsearchkeys::readText(iconsearchkeys::ICS) == QLatin1String("1"));
    Check2->setChecked(iconsearchkeys::readText(iconsearchkeys::ICSV) == QLatin1String("1"));
    FillDriveCombo();
    // Stored progress colours are used when present, else white and dark blue.
    Picture1->canvas().setBackColor(qbColor(ProgressBackColor).value_or(BgrColor(0xFFFFFF)));
    Picture1->canvas().setForeColor(qbColor(ProgressForeColor).value_or(BgrColor(0x000080)));
    cmbType->setCurrentIndex(0);
    Image2->setPixmap(iconSearchPathPicture(style()));
}

void frmICSERCH::FillDriveCombo()
{
    Combo1->clear();
    drives_ = platform::drives().drives();
    fillDriveChoice(ImageCombo1, drives_);
    QStringList roots;
    for (const Drive &drive : drives_) {
        Combo1->addItem(drive.root);
        roots << drive.root;
    }
    Combo1->insertItem(0, roots.isEmpty() ? QString() : roots.join(u' ') + u' ');
    Combo1->setCurrentIndex(0);
}

// Syncs again because picking the current item anew does not fire currentIndexChanged; focus then
// leaves the combo.
void frmICSERCH::ImageCombo1_Click()
{
    Combo1->setCurrentIndex(ImageCombo1->currentIndex());
    Picture1->setFocus();
}

// Option 2 (progress bar only) hides the picture and both labels, option 1 clears the picture; the
// bar is centred across the window.
void frmICSERCH::optSPstatus_Click(int index)
{
    const bool details = index != 2;
    Image1->setVisible(details);
    lblreadypth[0]->setVisible(details);
    lblreadypth[1]->setVisible(details);
    if (index == 1)
        Image1->clear();
    // index must be 0 to 2; option 2 gives top 8 and height 20.
    const auto [top, height] = kIconSearchBarPlaces[index];
    Picture1->setGeometry((width() - px(6060)) / 2, top, px(6060), height);
    // The bar's x scale runs from 0 to the search limit, so a found count draws as its share of
    // the limit.
    Picture1->canvas().setScale(QPointF(0, 0), QPointF(updnLmt->value(), 100));
}

void frmICSERCH::lblIcnLmt_Change(const QString &caption)
{
    // Runs on each caption change, so the title, the search's limit and the bar's scale follow
    // every step of updnLmt.
    setWindowTitle(iconSearchCaption(caption));
    search_->setLimit(updnLmt->value(), caption);
    Picture1->canvas().setScale(QPointF(0, 0), QPointF(updnLmt->value(), 100));
}

// The corrected text fires textChanged again, which returns at once when the replacement passes
// the check.
void frmICSERCH::WLTxtnm_Change()
{
    if (!holdsForbiddenFileNameCharacter(WLTxtnm->text()))
        return;
    // The warning shows before the name is replaced.
    platform::dialogs().msgBox(invalidNameText(), vbCritical, invalidNameTitle());
    WLTxtnm->setText(iconSearchBaseName(WLTxtnm->text()));
}

// The prompt offers the stored name, not the field's text; an empty answer or one starting with a
// space asks again.
void frmICSERCH::WLflnm_Click()
{
    const QString stored = iconsearchkeys::readText(iconsearchkeys::iName);
    for (;;) {
        const std::optional<QString> typed =
            platform::dialogs().inputBox(baseNamePromptText(), baseNamePromptTitle(), stored);
        // Cancel keeps the name as it is: the prompt is never a trap.
        if (!typed)
            return;
        if (!typed->isEmpty() && !typed->startsWith(u' ')) {
            // Going through the field applies its length limit and WLTxtnm_Change's check.
            WLTxtnm->setText(*typed);
            return;
        }
    }
}

void frmICSERCH::Command1_Click(int index)
{
    switch (index) {
    case 2:
        startSearch(true);
        break;
    case 1:
        // Stop only ticks the shared stop box that stopTicked reports; the search is not ended
        // here.
        c_.chkSearchStop->setChecked(true);
        RestoreCursor();
        break;
    default:
        // Cancel unticks the box before closing.
        c_.chkSearchStop->setChecked(false);
        RestoreCursor();
        close();
        break;
    }
}

void frmICSERCH::startSearch(bool fromStartButton)
{
    // A second start while one runs is ignored.
    if (search_->running())
        return;
    startedByButton_ = fromStartButton;
    if (fromStartButton)
        Image3->setEnabled(false);
    // Cancel and Start stay disabled until searchEnded or limitKept give them back.
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
    SetAppStartCursor();
    c_.chkSearchStop->setChecked(false);
    Picture1->canvas().cls();
    Image1->clear();
    lblreadypth[1]->setText(fromStartButton ? iconsFoundStartText() : iconsFoundReadyText());
    if (fromStartButton)
        cmbType->hide();
    Command1[1]->setFocus();
    // Kept for drawFrame, which draws the count on the bar only for "*.ico".
    mask_ = cmbType->currentText();
    search_->StartIconSearch(mask_, drives_, Combo1->currentIndex());
}

void frmICSERCH::showHiddenTypes()
{
    platform::dialogs().msgBox(hiddenTypesText(), vbCritical, hiddenTypesTitle());
    cmbType->show();
}

void frmICSERCH::showDriveSkipMenu()
{
    const QSize size = mnuDrives->sizeHint();
    // The popup's left is 332 minus the menu's width, so its right edge stands at x 332.
    mnuDrives->popup(mapToGlobal(QPoint(kIconSearchSkipMenuAt.x() - size.width(), kIconSearchSkipMenuAt.y())));
}

void frmICSERCH::helpButtonReleased(Qt::MouseButton button)
{
    // Focus leaves the help button before help opens.
    picMillisec->setFocus();
    if (button == Qt::RightButton)
        showContextHelp(HelpTopic::IconSearch);
    else if (button == Qt::LeftButton)
        QWhatsThis::enterWhatsThisMode();
}

bool frmICSERCH::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // A right press on the path picture shows the hidden file types.
    if (watched == Image2 && type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton) {
        showHiddenTypes();
        return true;
    }
    // Image3 is disabled while a search started from the button runs, so the menu cannot open
    // then.
    if (watched == Image3 && type == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton &&
        Image3->isEnabled()) {
        showDriveSkipMenu();
        return true;
    }
    if (watched == Command2 && type == QEvent::MouseButtonRelease) {
        helpButtonReleased(mouse->button());
        // A left release is passed on so the button still handles it; other releases are consumed.
        return mouse->button() != Qt::LeftButton;
    }
    return QDialog::eventFilter(watched, event);
}

// Escape stops a running search and gives Start and Cancel back.
void frmICSERCH::reject()
{
    // Unlike the base reject, the window stays open.
    c_.chkSearchStop->setChecked(true);
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

void frmICSERCH::closeEvent(QCloseEvent *event)
{
    if (search_->running()) {
        // closing_ keeps searchEnded from starting the close timer and searchClosed from opening
        // the viewer.
        closing_ = true;
        search_->finishNow();
    }
    // "1"/"0" and "True"/"False" are what Load's reads expect.
    iconsearchkeys::writeText(iconsearchkeys::ICS, Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    iconsearchkeys::writeText(iconsearchkeys::ICSV, Check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    const iconsearchkeys::Key options[] = {iconsearchkeys::sec0, iconsearchkeys::sec1, iconsearchkeys::sec2};
    for (size_t i = 0; i < 3; ++i)
        iconsearchkeys::writeText(options[i],
                                  optSPstatus[i]->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    iconsearchkeys::writeText(iconsearchkeys::IncLmt, QString::number(updnLmt->value()));
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    if (!ProgramIsEnding()) {
        c_.chkSearchStop->setChecked(false);
        RestoreCursor();
    }
    // A pending automatic close must not fire after this close.
    Timer1->stop();
    // The window goes only when control is back in the event loop; a new
    // search opened before then gets a window of its own.
    if (openIconSearch() == this)
        openIconSearch() = nullptr;
    Forms::instance().remove(this);
    event->accept();
}

bool frmICSERCH::overFlowSaveList()
{
    // The normal cursor shows over the save dialog, then the busy cursor comes back for the
    // search.
    RestoreCursor();
    const bool saved = saveIconListThroughDialog(listEntries());
    SetBusyCursor();
    return saved;
}

bool frmICSERCH::overFlowIncremList()
{
    // The writer may change lists.number, which the counter shows afterward.
    NumberedIconLists lists{WLTxtnm->text(), lblIcnfilenm->caption().toInt()};
    const bool saved = writeNumberedIconList(lists, listEntries(), [this](const QString &typed) {
        // A new name from the writer goes through the field, so its length limit and check apply,
        // and the field's resulting text is returned.
        WLTxtnm->setText(typed);
        return WLTxtnm->text();
    });
    lblIcnfilenm->setCaption(QString::number(lists.number));
    // The caption was set just above, so the counter's valueChanged is held back.
    const QSignalBlocker quiet(updnfilenm);
    updnfilenm->setValue(lists.number);
    return saved;
}

void frmICSERCH::clearList()
{
    shown_.paths.clear();
    c_.List3->clear();
}

void frmICSERCH::addToList(const QString &path)
{
    // Buffered only; drawFrame adds it to List3.
    shown_.paths << path;
}

QStringList frmICSERCH::listEntries() const
{
    QStringList entries;
    entries.reserve(listCount());
    for (int i = 0; i < c_.List3->count(); ++i)
        entries << c_.List3->item(i)->text();
    // Listed entries come first and then buffered ones, keeping the order found.
    return entries + shown_.paths;
}

int frmICSERCH::listCount() const
{
    // Includes paths not yet drawn.
    return c_.List3->count() + int(shown_.paths.size());
}

bool frmICSERCH::stopTicked() const
{
    return c_.chkSearchStop->isChecked();
}

void frmICSERCH::setStopTicked(bool ticked)
{
    c_.chkSearchStop->setChecked(ticked);
}

bool frmICSERCH::autoIncrement() const
{
    return chkIncre->isChecked();
}

bool frmICSERCH::skipsDrive(DriveType type) const
{
    return mnuDriveSkips[size_t(driveSkipIndex(type))]->isChecked();
}

void frmICSERCH::searchStarted()
{
    // A frame left pending from an earlier search is dropped along with the reset state.
    frame_->cancel();
    shown_ = {};
    // The list stays hidden while searching; searchEnded shows it again.
    c_.List3->hide();
    c_.Command6->setText(QStringLiteral("Searching"));
}

void frmICSERCH::showFolder(const QString &folder)
{
    // With the progress bar only, folders are not shown.
    if (optSPstatus[2]->isChecked())
        return;
    shown_.folder = folder;
    frame_->request();
}

void frmICSERCH::showFound(const QString &path, long foundCount)
{
    shown_.found = path;
    // The count as it stands at this find, drawn later as "found".
    shown_.listed = listCount();
    shown_.foundCount = foundCount;
    frame_->request();
}

void frmICSERCH::folderListed()
{
    shown_.scroll = true;
    frame_->request();
}

void frmICSERCH::showFileTime(long milliseconds)
{
    // drawFrame takes a negative value as nothing pending.
    shown_.fileTime = milliseconds;
    frame_->request();
}

// What the search changed since the last frame, drawn as it stands now: the
// paths found join the list in one go, and each display shows its latest.
void frmICSERCH::drawFrame()
{
    if (!shown_.paths.isEmpty()) {
        // All paths buffered since the last frame join the list in one call.
        c_.List3->addItems(shown_.paths);
        shown_.paths.clear();
    }
    // A hidden list has nothing to scroll: it goes to its end when shown.
    if (shown_.scroll && c_.List3->isVisible()) {
        c_.List3->scrollToBottom();
        shown_.scroll = false;
    }
    // A null string means nothing pending; clear() and QString() set it back to null.
    if (!shown_.folder.isNull()) {
        FitTextToControl(lblreadypth[0], QStringLiteral("Searching in: ") + shown_.folder, DT_END_ELLIPSIS);
        shown_.folder.clear();
    }
    if (!shown_.found.isNull()) {
        if (optSPstatus[0]->isChecked()) {
            const PictureResult picture = loadPictureFile(shown_.found);
            if (picture.ok())
                Image1->setPixmap(QPixmap::fromImage(picture.image));
        }
        lblreadypth[1]->setText(iconsFoundText(shown_.listed));
        // The count is written onto the bar only for an icon search with the progress bar only.
        const bool counted = mask_ == QLatin1String("*.ico") && optSPstatus[2]->isChecked();
        drawFoundBar(Picture1->canvas(), shown_.foundCount, counted ? iconsFoundText(shown_.foundCount) : QString());
        shown_.found = QString();
    }
    if (shown_.fileTime >= 0) {
        drawSeekTimeBar(picMillisec->canvas(), shown_.fileTime);
        shown_.fileTime = -1;
    }
}

void frmICSERCH::limitKept()
{
    // Once the limit prompt is answered, Start and Cancel work again.
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    RestoreCursor();
}

void frmICSERCH::searchEnded()
{
    // Anything still pending is drawn before the final state.
    frame_->flush();
    c_.Command6->setEnabled(true);
    c_.Command6->setText(QStringLiteral("Icon Search"));
    RestoreCursor();
    c_.lblNeeds[5]->setCaption(QStringLiteral("Icon Search"));
    Image3->setEnabled(true);
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    // Reports finds left off the list, except with the progress bar only.
    if (search_->unlistedCount() > 0 && !optSPstatus[2]->isChecked())
        FitTextToControl(lblreadypth[0], unlistedFoundText(search_->unlistedCount()), DT_END_ELLIPSIS);
    if (!closing_)
        Timer1->start();
    c_.List3->show();
    // A scroll left pending while the list was hidden happens now that it shows.
    if (shown_.scroll)
        c_.List3->scrollToBottom();
    shown_.scroll = false;
}

void frmICSERCH::searchClosed()
{
    // Opens the viewer only if asked for, and not when the window or the program is closing.
    if (Check2->isChecked() && !closing_ && !ProgramIsEnding() && showViewer_)
        showViewer_();
}

} // namespace orv
