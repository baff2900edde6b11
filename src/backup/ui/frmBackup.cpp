/*
 * Builds a fixed-size backup and restore dialog by hand, placing each control at twip positions.
 * It then gives a BackupStatusDisplay callbacks to read the busy-banner option, a user cancel, and
 * whether work goes on. showBackupWindow creates the dialog, runs Form_Load, shows it modally and
 * afterwards restores the owner and the icon bar. The two command buttons run through runCommand,
 * which holds commandActive. While inProg is -1, closing asks whether to abort, and the close is
 * refused until the command returns. Form_Unload saves the medium and the ticks once.
 */
#include "backup/ui/frmBackup.h"

#include "backup/BackupSettingsKeys.h"
#include "backup/BackupSounds.h"
#include "backup/ui/BackupCommands.h"
#include "backup/ui/BackupStatusDisplay.h"
#include "backup/ui/StatusBanner.h"
#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "common/StringTable.h"
#include "common/ui/ExitAll.h"
#include "common/ui/HelpKey.h"
#include "common/ui/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/EndRequest.h"
#include "platform/NobodyAnswers.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Units.h"
#include "platform/ui/FixedFrame.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>

namespace orv {
namespace {

constexpr int kBackupIntroText = 2500;
constexpr int kWindowWidthTwips = 9300;
constexpr int kWindowHeightTwips = 6480;
// The rows of the category boxes; the marks beside them are drawn on these rows.
constexpr int kFirstCategoryRowTwips = 2655;
// Each further category row lies this far below the one before. The boxes sit 30 twips above their
// row.
constexpr int kCategoryRowStepTwips = 255;

const char *const kMediumCaptions[4] = {"3½ Disk", "LS - 120 Disk", "Zip Disk Drive", "Local Hard Drive"};
// Indexed like the pop-up menu's first items. Entry 1 is a separator there, so its null caption is
// never read.
const char *const kDiskOperationCaptions[3] = {"Do not show - Disk is busy label", nullptr,
                                               "Do not show - Restore overwrite dialog && never replace with an "
                                               "older file"};
constexpr QStyle::StandardPixmap kPictureIcons[5] = {QStyle::SP_DriveFDIcon, QStyle::SP_DriveCDIcon,
                                                     QStyle::SP_DriveNetIcon, QStyle::SP_DriveHDIcon,
                                                     QStyle::SP_DialogSaveButton};

// Indices into mnuDiskOperations of the two checkable items.
enum DiskOperation : int { kNoBusyBanner = 0, kNeverReplaceOlder = 2 };

const QString kAbortQuestion = QStringLiteral("The Operation is still in progress do you want\r\n"
                                              " to abort the BackUp/ReStore Operation.\r\n\r\n"
                                              "The process will stop only after the\r\n"
                                              "[current folder] operation has finished.");

bool readsTrue(const commonkeys::Key &key)
{
    // Case and surrounding blanks are ignored, so " TRUE " reads true. Any other text reads false.
    return commonkeys::readText(key).trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

void setNormalState(QWidget *window)
{
    // Only a minimised window is touched; a window in any other state keeps its position and
    // focus.
    if (!window || !window->isMinimized())
        return;
    // Some window managers map an iconified window again only when it is activated too.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

void minimise(QWidget *window)
{
    if (window)
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
}

// The icon bar lives in another part of the program; it is reached by its name.
QWidget *iconBar()
{
    // Null when the icon bar's form is not loaded, so callers must check before using it.
    return Forms::instance().isLoaded(QStringLiteral("frmicnViewer"))
               ? Forms::instance().find(QStringLiteral("frmicnViewer"))
               : nullptr;
}

} // namespace

frmBackup::frmBackup(std::function<void()> reloadColourBar, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      reloadColourBar_(std::move(reloadColourBar))
{
    setObjectName(QStringLiteral("frmBackup"));
    HelpKey::install(this, HelpTopic::Backup);
    keepFixedFrame(this);
    setWindowTitle(QStringLiteral("  BackUp/Restore"));
    setFixedSize(px(kWindowWidthTwips), px(kWindowHeightTwips));
    buildControls();
    buildPopupMenu();
    status = new BackupStatusDisplay(this);
    // The display asks these each time it needs them. The banner is hidden while menu item 0 is
    // checked, and a cancel means the stored answer is kRestoreCancel.
    status->busyBannerHidden = [this] { return mnuDiskOperations[kNoBusyBanner]->isChecked(); };
    status->cancelledByUser = [this] { return answers.iTpyeofBKRespon == kRestoreCancel; };
    status->workGoesOn = [this] { return workGoesOn(); };
    placeStatusDisplay();
}

frmBackup::~frmBackup() = default;

void frmBackup::buildControls()
{
    lbldum[0] = new PlainLabel(this);
    lbldum[0]->setWordWrap(true);
    lbldum[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(lbldum[0], 120, 120, 5400, 2400);

    for (int i = 0; i < 4; ++i) {
        optDisktype[size_t(i)] = new QRadioButton(QString::fromUtf8(kMediumCaptions[i]), this);
        optDisktype[size_t(i)]->setObjectName(QStringLiteral("optDisktype_%1").arg(i));
        placeTwips(optDisktype[size_t(i)], 5760, 240 + i * 375, 3240, 330);
        connect(optDisktype[size_t(i)], &QRadioButton::clicked, this, [this, i] { optDisktype_Click(i); });
    }
    // Index 0 is the registry box. Indices 1 up to kBackupCategoryCount take their captions from
    // the category table and match the indices used by choices() and applyTicks.
    for (int i = 0; i <= kBackupCategoryCount; ++i) {
        const QString caption =
            i == 0 ? QStringLiteral("Registry BackUp") : QLatin1String(backupCategoryChoice(i).caption);
        auto *box = new QCheckBox(caption, this);
        box->setObjectName(QStringLiteral("chkReg_%1").arg(i));
        placeTwips(box, 240, kFirstCategoryRowTwips - 30 + i * kCategoryRowStepTwips, 2520, 255);
        box->installEventFilter(this);
        chkReg[size_t(i)] = box;
    }
    // The registry box is always shown half-ticked and cannot be changed by the user.
    chkReg[0]->setCheckState(Qt::PartiallyChecked);
    chkReg[0]->setEnabled(false);

    // The three buttons are stacked in one column, 720 twips apart.
    const std::array<QPushButton **, 3> buttons = {&cmd, &cmddum2, &cmdpp};
    const char *const names[3] = {"cmd", "cmddum2", "cmdpp"};
    for (int i = 0; i < 3; ++i) {
        *buttons[size_t(i)] = new QPushButton(this);
        (*buttons[size_t(i)])->setObjectName(QLatin1String(names[i]));
        (*buttons[size_t(i)])->setAutoDefault(false);
        placeTwips(*buttons[size_t(i)], 5760, 2880 + i * 720, 3240, 540);
    }
    connect(cmd, &QPushButton::clicked, this, &frmBackup::cmd_Click);
    connect(cmddum2, &QPushButton::clicked, this, &frmBackup::cmddum2_Click);
    // Cancel closes the dialog through closeEvent, so the busy question and the commandActive
    // refusal apply to it as well.
    connect(cmdpp, &QPushButton::clicked, this, &QDialog::close);

    // Five pictures in a row, 660 twips apart. Each is event-filtered so that a right-click on it
    // opens the disk-operations menu.
    for (int i = 0; i < 5; ++i) {
        auto *picture = new PlainLabel(this);
        picture->setObjectName(QStringLiteral("img1_%1").arg(i));
        placeTwips(picture, 5760 + i * 660, 5040, 480, 480);
        picture->setPixmap(style()
                               ->standardIcon(kPictureIcons[i])
                               .pixmap(px(480), px(480))
                               .scaled(px(480), px(480), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        picture->installEventFilter(this);
        img1[size_t(i)] = picture;
    }
    lbldum[3] = new PlainLabel(QStringLiteral("0%"), this);
    placeTwips(lbldum[3], 4260, 5460, 600, 255);
    txtDest = new QLineEdit(this);
    txtDest->setObjectName(QStringLiteral("txtDest"));
    // The field's left edge is at -9000 twips, outside the window, so it is never seen.
    placeTwips(txtDest, -9000, 0, 3000, 300);
}

void frmBackup::buildPopupMenu()
{
    mnuFile = new QMenu(this);
    // Nine items in all: 1 and 3 are separators, 0 and 2 are the checkable options, and 4 to 8 are
    // added hidden.
    for (int i = 0; i < 9; ++i) {
        auto *item = new QAction(mnuFile);
        if (i == 1 || i == 3) {
            item->setSeparator(true);
        } else if (i < 3) {
            item->setText(QLatin1String(kDiskOperationCaptions[i]));
            item->setCheckable(true);
            connect(item, &QAction::triggered, this, [this, i] { mnuDiskOperations_Click(i); });
        } else {
            item->setVisible(false);
        }
        mnuFile->addAction(item);
        mnuDiskOperations[size_t(i)] = item;
    }
}

void frmBackup::placeStatusDisplay()
{
    // While a command runs the statistics cover the introduction and the
    // status frame the media, which cannot be changed then.
    status->picStat->setAutoFillBackground(true);
    status->fmStatus->setAutoFillBackground(true);
    placeTwips(status->picStat, 60, 60, 5520, 2460);
    placeTwips(status->fmStatus, 5640, 60, 3540, 2580);
    placeTwips(status->prgB, 4260, kFirstCategoryRowTwips + 270, 330, 2520);
    lbldum[2] = status->percentLabel;
    placeTwips(lbldum[2], 4260, kFirstCategoryRowTwips - 30, 720, 255);
    // The banner spans the full window width along the bottom 600 twips.
    placeTwips(status->banner, 0, kWindowHeightTwips - 600, kWindowWidthTwips, 600);
}

void frmBackup::showBackupWindow(QWidget *owner, std::function<void()> reloadColourBar)
{
    auto *window = new frmBackup(std::move(reloadColourBar), owner);
    // The dialog deletes itself on close, so the QPointer shows whether it still exists after the
    // modal run before unload is called on it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Form_Load();
    const QPointer<frmBackup> guard(window);
    Forms::instance().showModal(window);
    if (guard)
        Forms::instance().unload(guard);
    // Put back once the window is gone: a window manager may keep the owner
    // iconified while its dialog is still up. A program that is ending keeps
    // them down.
    if (!ProgramIsEnding()) {
        setNormalState(owner);
        setNormalState(iconBar());
    }
}

void frmBackup::Form_Load()
{
    // The icon bar and the owner stay minimised while the dialog is open; showBackupWindow brings
    // them back afterwards.
    if (QWidget *bar = iconBar())
        minimise(bar);
    minimise(parentWidget());
    inProg = 0;
    CentreOnScreen(this);
    cmd->setText(QStringLiteral("Make Back Up Now"));
    cmddum2->setText(QStringLiteral("Restore From Back Up"));
    cmdpp->setText(QStringLiteral("Cancel"));
    // The text's runs of blanks were there to break the label's lines.
    lbldum[0]->setText(
        LoadResString(kBackupIntroText).replace(QRegularExpression(QStringLiteral(" {5,}")), QStringLiteral("\n")));

    const BackupChoices kept = loadBackupChoices();
    applyTicks(kept.ticked);
    // kept.medium indexes optDisktype directly, so it must be 0 to 3. The click handler is called
    // by hand because setChecked does not emit clicked.
    optDisktype[size_t(kept.medium)]->setChecked(true);
    optDisktype_Click(kept.medium);
    mnuDiskOperations[kNoBusyBanner]->setChecked(readsTrue(backupkeys::bBusy));
    mnuDiskOperations[kNeverReplaceOlder]->setChecked(readsTrue(backupkeys::bBOvRd));
}

BackupChoices frmBackup::choices() const
{
    BackupChoices now;
    // If no radio button is checked, medium keeps BackupChoices' default. Index 0, the registry
    // box, is never read.
    for (int i = 0; i < 4; ++i)
        if (optDisktype[size_t(i)]->isChecked())
            now.medium = i;
    for (int i = 1; i <= kBackupCategoryCount; ++i)
        now.ticked[size_t(i)] = chkReg[size_t(i)]->isChecked();
    return now;
}

void frmBackup::applyTicks(const BackupCategories &ticked)
{
    for (int i = 1; i <= kBackupCategoryCount; ++i)
        chkReg[size_t(i)]->setChecked(ticked[size_t(i)]);
}

bool frmBackup::neverReplaceOlder() const
{
    return mnuDiskOperations[kNeverReplaceOlder]->isChecked();
}

void frmBackup::reloadColourBar() const
{
    if (reloadColourBar_)
        reloadColourBar_();
}

void frmBackup::optDisktype_Click(int index)
{
    // Only the categories after the list-file ones depend on the medium; the earlier boxes keep
    // their enabled state.
    for (int i = kLastListFileCategory + 1; i <= kBackupCategoryCount; ++i)
        chkReg[size_t(i)]->setEnabled(categoryEnabledFor(i, index));
}

void frmBackup::mnuDiskOperations_Click(int index)
{
    // The item's check mark has already turned with the click.
    const bool checked = mnuDiskOperations[size_t(index)]->isChecked();
    // Item 0 writes bBusy and any other index writes bBOvRd. The value is always True or False,
    // which readsTrue reads back.
    commonkeys::writeText(index == kNoBusyBanner ? backupkeys::bBusy : backupkeys::bBOvRd,
                          checked ? QStringLiteral("True") : QStringLiteral("False"));
}

void frmBackup::Trnumonof(int tftumof)
{
    // Values other than -1 and 0 are ignored.
    if (tftumof != -1 && tftumof != 0)
        return;
    const bool busy = tftumof == -1;
    if (busy)
        SetAppStartCursor();
    else
        RestoreCursor();
    // The check boxes are not disabled here; eventFilter blocks them instead while inProg is -1.
    for (QWidget *control :
         {static_cast<QWidget *>(cmdpp), static_cast<QWidget *>(cmd), static_cast<QWidget *>(cmddum2)})
        control->setEnabled(!busy);
    for (QRadioButton *medium : optDisktype)
        medium->setEnabled(!busy);
}

RemovalProgress frmBackup::removalProgress()
{
    // The first callback names each file as it is removed, and repaint draws the status line at
    // once instead of waiting for the event loop.
    return {[this](const QString &name) {
                status->setStatusLine(QStringLiteral("Removing File;  ") + name);
                status->lblStats[5]->repaint();
            },
            [this] {
                status->setStatusLine(QStringLiteral("Removing Files;  . . . . ."));
                // The nested loop waits removalPauseMs while still handling events, so the window
                // keeps responding. After that the line switches to Processing.
                QEventLoop pause;
                QTimer::singleShot(removalPauseMs, &pause, &QEventLoop::quit);
                pause.exec();
                status->setStatusLine(QStringLiteral("Processing;  "));
            }};
}

void frmBackup::RmPreviousTree(const QString &strFile_path)
{
    orv::RmPreviousTree(strFile_path, removalProgress());
}

void frmBackup::DeletePreviousBackup(const QString &target, bool busyPointer)
{
    // The busy pointer is set only when asked; otherwise the pointer already showing is left in
    // place.
    if (busyPointer)
        SetBusyCursor();
    status->showStatus(true, false);
    status->StartWorkingAnimation();
    orv::DeletePreviousBackup(target, removalProgress());
    status->closeAnimation();
    status->showStatus(true, true);
    if (busyPointer)
        RestoreCursor();
}

void frmBackup::cmd_Click()
{
    runCommand(runBackupCommand);
}

void frmBackup::cmddum2_Click()
{
    runCommand(runRestoreCommand);
}

void frmBackup::runCommand(void (*command)(frmBackup &))
{
    // A second click while a command is still running, for example from inside one of its prompts'
    // nested loops, does nothing.
    if (commandActive)
        return;
    commandActive = true;
    // commandActive stays true for the command's whole run, and this is what makes closeEvent and
    // done refuse to close the window.
    command(*this);
    commandActive = false;
}

bool frmBackup::eventFilter(QObject *watched, QEvent *event)
{
    // A right press on any picture opens the menu at the pointer and is consumed.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        for (QLabel *picture : img1)
            if (watched == picture && press->button() == Qt::RightButton) {
                mnuFile->popup(press->globalPosition().toPoint());
                return true;
            }
        // During a command the boxes keep their state: the press is eaten.
        if (inProg == -1)
            for (QCheckBox *box : chkReg)
                if (watched == box)
                    return true;
    }
    // While busy, releases and key events on the boxes are eaten too, so neither a click nor the
    // space bar can toggle them.
    if (inProg == -1 && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyPress ||
                         event->type() == QEvent::KeyRelease))
        for (QCheckBox *box : chkReg)
            if (watched == box)
                return true;
    return QDialog::eventFilter(watched, event);
}

void frmBackup::changeEvent(QEvent *event)
{
    // Clearing the maximised flag as soon as it appears stops the fixed-size window from being
    // maximised.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
    QDialog::changeEvent(event);
}

void frmBackup::askAbortWhileBusy()
{
    status->ShowStatusBanner(3, 3, QString());
    // When nobody is there to answer, the abort counts as agreed. Otherwise No is the default
    // button, so Enter keeps the work going.
    const MsgBoxResult answer =
        platform::nobodyAnswers()
            ? vbYes
            : platform::dialogs().msgBox(kAbortQuestion, vbYesNo + vbExclamation + vbDefaultButton2,
                                         QStringLiteral("Abort or Continue?"));
    if (answer == vbYes) {
        // stopWork sets inProg to 0 and the cancel answer, which workGoesOn and the display's
        // cancelledByUser then report.
        stopWork();
        QCoreApplication::processEvents();
    }
}

void frmBackup::stopWork()
{
    inProg = 0;
    answers.iTpyeofBKRespon = kRestoreCancel;
}

bool frmBackup::workGoesOn()
{
    // Only a running command reacts to an end request, and it gets the same stop as the user's
    // Abort.
    if (inProg == -1 && platform::endWasAsked()) {
        stopWork();
        // The loop hears of the end now, so that what the work says as it
        // ends (the files not copied) goes to the error log, unseen.
        QCoreApplication::processEvents();
    }
    return inProg == -1;
}

void frmBackup::closeEvent(QCloseEvent *event)
{
    if (inProg == -1)
        askAbortWhileBusy();
    // An Abort answer does not close the window by itself. While commandActive is true the close
    // is ignored, and the user must close again after the command returns.
    if (commandActive) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmBackup::done(int result)
{
    if (inProg == -1)
        askAbortWhileBusy();
    // As in closeEvent, the dialog stays open while a command runs, and Form_Unload is not called
    // yet.
    if (commandActive)
        return;
    Form_Unload();
    QDialog::done(result);
}

void frmBackup::Form_Unload()
{
    // The flag makes repeated calls do nothing, so the choices are stored and the sound played
    // only once.
    if (unloaded_)
        return;
    unloaded_ = true;
    storeBackupChoices(choices());
    // The backup's wave file in the program folder is removed on each unload.
    QFile::remove(platform::programFolder().path(QLatin1String(kBackupWaveFile)));
    status->closeAnimation();
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
}

} // namespace orv
