#include "backup/BackupReaders.h"
#include "backup/BackupSections.h"
#include "backup/BackupSettingsKeys.h"
#include "backup/BackupSizes.h"
#include "backup/BackupSounds.h"
#include "backup/BackupTarget.h"
#include "backup/BackupWriters.h"
#include "backup/DriveSpace.h"
#include "backup/FolderCopy.h"
#include "backup/PreviousBackup.h"
#include "backup/ui/BackupCommands.h"
#include "backup/ui/BackupMarks.h"
#include "backup/ui/BackupStatusDisplay.h"
#include "backup/ui/frmBackup.h"
#include "backup/ui/frmPromtprevious.h"
#include "common/CursorHandOver.h"
#include "common/FileHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/FileCopy.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>

namespace orv {
namespace {

const QString kBackupProcessing = QStringLiteral("Processing;  ");
const QString kBrowseTitle = QStringLiteral("Save Orvanta Registry Settings to Folder;\r\n"
                                            "The Folder OrvantaBackUp will be created.");
// Statement numbers for the failure banner: the step of the backup that failed.
enum BackupStep : int { kStepSpaceCheck = 5, kStepWriteSettings = 8, kStepCopy = 4 };

struct BackupFailure {
    int number = 0;
    int step = 0;
};

// A target that refuses to be written is the write-protected disk of the
// failure banner; any other reason (a full disk, a failing device) keeps its
// own number.
int backupErrorNumber(int copyErrorNumber)
{
    return copyErrorNumber == vb::PathFileAccessError ? int(vb::PermissionDenied) : copyErrorNumber;
}

// A copy that the work's stop cut short is no failure: the backup ends as cancelled.
int backupCopyErrorNumber(const FileWriteFailure &failure)
{
    return failure.number == vb::UserInterrupt ? 0 : backupErrorNumber(failure.number);
}

// A copy that failed once its earlier copy in the backup had gone is named
// among the files not copied, with that loss; its number ends the backup.
int copyFailed(const QString &name, const FileWriteFailure &failure, QStringList &notCopied)
{
    if (!failure.cause.isEmpty())
        notCopied << name + QLatin1String(": ") + notCopiedReason(failure);
    return backupCopyErrorNumber(failure);
}

QString stagedPath(const char *name)
{
    return platform::programFolder().path(QLatin1String(name));
}

// The manifest first, then the section files: the order they are copied in.
QStringList stagedFileNames()
{
    QStringList names{QLatin1String(kBackupManifestFile)};
    for (const char *section : kBackupSectionFiles)
        names << QLatin1String(section);
    return names;
}

std::optional<BackupFileError> writeStagedFiles(const BackupCategories &chosen)
{
    qint64 valueCount = 0;
    std::optional<BackupFileError> error = WriteCColorsBackup(valueCount);
    for (const char *section : {kCCFSection, kCCRMSection, kCCRMsSection})
        if (!error)
            error = WriteNumberedSectionBackup(QLatin1String(section), valueCount);
    if (!error)
        error = WriteCCurBackup(valueCount);
    if (!error)
        error = WriteQLNFtsBackup(valueCount);
    if (!error)
        error = WritePboardBackup(valueCount);
    if (!error)
        error = WriteBackupManifest(chosen, valueCount);
    return error;
}

void deleteStagedFiles()
{
    for (const QString &name : stagedFileNames())
        QFile::remove(platform::programFolder().path(name));
}

// Repeats the space check while the user deletes a previous backup to make
// room. False when the backup cannot go on.
std::optional<bool> spaceIsEnough(frmBackup &w, const QString &target)
{
    for (;;) {
        const QString root = backupDriveRoot(platform::drives().drives(), target);
        SetBusyCursor();
        const BackupChoices now = w.choices();
        const std::optional<bool> isShort =
            w.status->ShowDriveStats(root, now.chosenCategories(), now.medium == kFloppyDisk);
        RestoreCursor();
        if (!isShort)
            return std::nullopt;
        if (!*isShort)
            return true;
        if (!FileExists(backupManifestIn(target))) {
            platform::dialogs().msgBox(QStringLiteral("There is not enough disk space on drive:\r\n  \r\n") + root,
                                       vbCritical, QStringLiteral("Not Enough Disk Space!"));
            return false;
        }
        const QString question = QStringLiteral("There is not enough disk space on drive:\n\n") + root +
                                 QStringLiteral("\n\nThere is another Orvanta backup already on this disk.\n"
                                                "Would you like to delete the prior backup and proceed?\n");
        if (platform::dialogs().msgBox(question, vbYesNo + vbExclamation + vbDefaultButton2,
                                       QStringLiteral("Disk Space...")) != vbYes)
            return false;
        w.DeletePreviousBackup(target);
    }
}

bool pathConfirmed(const QString &target)
{
    const QString text = QStringLiteral("The Folder;   OrvantaBackUp \r\nwill be created in      ") + target +
                         QStringLiteral("\r\n  \r\nSave to Path;  \r\n  \r\n") + target +
                         QLatin1String(kBackupFolderName);
    return platform::dialogs().msgBox(text, vbYesNo + vbInformation + vbSystemModal,
                                      QStringLiteral("Path Confirmation?")) == vbYes;
}

// A backup already in target: delete it, append to it (only its categories)
// or stop. False when the backup stops.
bool previousBackupSettled(frmBackup &w, const QString &target)
{
    const QString manifest = backupManifestIn(target);
    if (!FileExists(manifest))
        return true;
    const auto read = readBackupFile(manifest, kMaxBackupFileLines);
    const QStringList lines = std::holds_alternative<QStringList>(read) ? std::get<QStringList>(read) : QStringList();
    const QString text = previousBackupPromptText(target, previousBackupSummary(lines));
    const int answer = frmPromtprevious::ask(
        text, [&w](int busy) { w.Trnumonof(busy); }, &w);
    QCoreApplication::processEvents();
    if (answer == frmPromtprevious::kDeletePrevious) {
        w.DeletePreviousBackup(target, false);
        return true;
    }
    if (answer == frmPromtprevious::kAppend) {
        BackupChoices now = w.choices();
        keepOnlyPreviousCategories(now, lines);
        w.applyTicks(now.ticked);
        return true;
    }
    return false;
}

void endQuietly(frmBackup &w)
{
    w.status->showStatus(false, false);
}

void finishBackup(frmBackup &w, const QString &target, const std::optional<BackupFailure> &failure)
{
    BackupStatusDisplay &s = *w.status;
    s.stopRateMeter();
    s.setStatusLine(kBackupProcessing);
    if (w.inProg == -1 && !failure) {
        s.ShowStatusBanner(1, 1, QString());
    } else {
        s.marks->eraseMarks(3000);
        const BackupFailure shown = failure.value_or(BackupFailure{});
        if (shown.number == vb::PermissionDenied)
            s.ShowStatusBanner(5, 5, QString::number(shown.number));
        else
            s.ShowStatusBanner(2, 1, QStringLiteral("%1 %2").arg(shown.number).arg(shown.step));
    }
    // The work is over: closing the window now asks no more.
    const bool succeeded = w.inProg == -1 && !failure;
    w.inProg = 0;
    s.waitForBanner();
    s.prgB->setValue(0);
    w.Trnumonof(0);
    if (succeeded)
        commonkeys::writeText(backupkeys::BKUPTH, target);
}

void runBackupWork(frmBackup &w, const QString &target)
{
    BackupStatusDisplay &s = *w.status;
    w.inProg = -1;
    s.BytesCopied = 0;
    s.startRateMeter();
    PlayBackupSound();
    w.repaint();
    w.Trnumonof(-1);
    s.marks->restartProgressMarks();
    std::optional<BackupFailure> failure;
    if (const auto error = writeStagedFiles(w.choices().chosenCategories()))
        failure = BackupFailure{error->number, kStepWriteSettings};
    QStringList notCopied;
    if (!failure && w.inProg == -1)
        if (const int number = CopyBackupToTarget(w, target, notCopied))
            failure = BackupFailure{number, kStepCopy};
    // The copies are a backup only once they are on the disk: one sync of the
    // target's file system for all of them, before success is shown.
    if (!failure && w.inProg == -1)
        if (const auto unsynced = syncFileSystemOf(backupFolderIn(target)))
            failure = BackupFailure{backupErrorNumber(unsynced->number), kStepCopy};
    deleteStagedFiles();
    if (commonkeys::readNumber(commonkeys::evtsnds) == 1 && FileExists(stagedPath(kBackupWaveFile)))
        platform::sound().playFile(stagedPath(kBackupWaveFile), SND_PURGE);
    finishBackup(w, target, failure);
    reportNotCopied(notCopied, QStringLiteral("BackUp"));
}

} // namespace

void reportNotCopied(const QStringList &notCopied, const QString &title)
{
    if (notCopied.isEmpty())
        return;
    constexpr qsizetype kNamesShown = 15;
    QStringList lines{QStringLiteral("These files could not be copied:"), QString()};
    lines << notCopied.mid(0, kNamesShown);
    if (notCopied.size() > kNamesShown)
        lines << QStringLiteral("... and %1 more.").arg(notCopied.size() - kNamesShown);
    platform::dialogs().msgBox(lines.join(u'\n'), vbExclamation, title);
}

void runBackupCommand(frmBackup &w)
{
    BackupStatusDisplay &s = *w.status;
    s.showStatus(true, true);
    w.repaint();
    s.marks->eraseMarks(2000);
    const std::optional<QString> chosen = platform::dialogs().browseFolder(kBrowseTitle, QString());
    if (!chosen || chosen->isEmpty())
        return endQuietly(w);
    const QString target = backupTarget(*chosen);
    w.txtDest->setText(backupFolderIn(target));
    w.answers = {kRestoreAsk, 0};
    const std::optional<bool> enough = spaceIsEnough(w, target);
    if (!enough) {
        finishBackup(w, target, BackupFailure{vb::DiskNotReady, kStepSpaceCheck});
        return;
    }
    if (!*enough)
        return;
    if (!pathConfirmed(target) || !previousBackupSettled(w, target))
        return endQuietly(w);
    runBackupWork(w, target);
}

int CopyBackupToTarget(frmBackup &w, const QString &target, QStringList &notCopied)
{
    BackupStatusDisplay &s = *w.status;
    const QString backup = backupFolderIn(target);
    if (!MakeFolderIfMissing(backup))
        return vb::PermissionDenied;
    const QStringList staged = stagedFileNames();
    s.prgB->setRange(0, int(staged.size()));
    for (int i = 0; i < staged.size() && w.workGoesOn(); ++i) {
        const QString source = platform::programFolder().path(staged[i]);
        if (const auto failure = copyFileOfMany(source, backup + staged[i], [&w] {
                QCoreApplication::processEvents();
                return w.workGoesOn();
            }))
            return copyFailed(staged[i], *failure, notCopied);
        s.CountCopiedFile(source);
        s.marks->DrawProgressMark();
        s.prgB->setValue(i + 1);
    }
    s.prgB->setValue(0);
    int firstFailure = 0;
    const BackupChoices now = w.choices();
    for (int i = 1; i <= lastBackupCategory(now.medium == kFloppyDisk) && w.workGoesOn(); ++i) {
        if (!now.chosen(i))
            continue;
        s.marks->markCategory(i, BackupMarks::CategoryState::InProgress, false);
        PlayBackupSound();
        const QString name = backupCategoryName(i);
        const QString source = platform::programFolder().path(name);
        if (isListFileCategory(i)) {
            s.prgB->setValue(0);
            if (QFile::exists(source))
                if (const auto failure = copyFileOfMany(source, backup + name, [&w] { return w.workGoesOn(); }))
                    return copyFailed(name, *failure, notCopied);
            s.prgB->setValue(s.prgB->maximum());
            s.CountCopiedFile(source);
        } else {
            const FolderCopyResult copied =
                s.CopyFolderWithProgress(source + u'/', backup + name + u'/', QStringLiteral("*.*"));
            notCopied << copied.failures;
            if (firstFailure == 0)
                firstFailure = backupErrorNumber(copied.errorNumber);
            if (!w.workGoesOn())
                break;
        }
        s.marks->markCategory(i, BackupMarks::CategoryState::Done, false);
    }
    s.setStatusLine(kBackupProcessing);
    return firstFailure;
}

} // namespace orv
