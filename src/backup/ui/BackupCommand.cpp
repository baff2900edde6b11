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
#include "backup/WrittenFilesCheck.h"
#include "backup/ui/BackupCommands.h"
#include "backup/ui/BackupMarks.h"
#include "backup/ui/BackupStatusDisplay.h"
#include "backup/ui/frmBackup.h"
#include "backup/ui/frmPromtprevious.h"
#include "common/CursorHandOver.h"
#include "common/FileHelpers.h"
#include "common/RedrawPace.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/FileCopy.h"
#include "platform/MisplacingDisk.h"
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
const QString kBackupChecking = QStringLiteral("Checking;  ");
constexpr qsizetype kNamesShown = 15;
const QString kBrowseTitle = QStringLiteral("Save Orvanta Registry Settings to Folder;\r\n"
                                            "The Folder OrvantaBackUp will be created.");
// Statement numbers for the failure banner: the step of the backup that failed.
enum BackupStep : int { kStepSpaceCheck = 5, kStepWriteSettings = 8, kStepCopy = 4, kStepReadBack = 10 };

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
// room (which sets removed). False when the backup cannot go on.
std::optional<bool> spaceIsEnough(frmBackup &w, const QString &target, bool &removed)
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
        removed = true;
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

// A backup already in target: delete it (which sets removed), append to it
// (only its categories) or stop. False when the backup stops.
bool previousBackupSettled(frmBackup &w, const QString &target, bool &removed)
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
        removed = true;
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

// The names shown of many, with how many more there are.
QStringList namesUpTo(const QStringList &names)
{
    QStringList lines = names.mid(0, kNamesShown);
    if (names.size() > kNamesShown)
        lines << QStringLiteral("... and %1 more.").arg(names.size() - kNamesShown);
    return lines;
}

// What a backup is read back against: what it wrote, and what stood in its
// folder before it that it may leave (nothing once the previous backup was
// to be removed). Nothing where the disk puts what it is given where it was
// meant to go, or where the backup replaces and removes nothing there: only
// a rename or a deletion makes fusefat write into another file or leave a
// stray name behind.
std::optional<WrittenFiles> filesToReadBack(const QString &target, bool previousRemoved)
{
    if (!diskMayMisplaceWrites(target))
        return std::nullopt;
    const QString backup = backupFolderIn(target);
    const QStringList before = previousRemoved ? QStringList() : namesUnder(backup);
    if (!previousRemoved && before.isEmpty())
        return std::nullopt;
    return WrittenFiles{backup, {}, QSet<QString>(before.begin(), before.end())};
}

WrittenFilesVerdict readBackBackup(frmBackup &w, const WrittenFiles &written)
{
    BackupStatusDisplay &s = *w.status;
    s.setStatusLine(kBackupChecking);
    RedrawPace pace;
    return checkWrittenFiles(
        written, [&s](const QString &name) { s.setStatusLine(kBackupChecking + name); },
        [&w, &pace] {
            if (pace.due())
                QCoreApplication::processEvents();
            return w.workGoesOn();
        });
}

// A backup that the disk did not keep as it was written is no backup: what
// differs or stands there unasked would come back with a restore.
void reportUntrusted(const WrittenFilesVerdict &verdict)
{
    QStringList lines{QStringLiteral("This backup cannot be trusted: the disk did not keep what was written to it.")};
    if (!verdict.differing.isEmpty())
        lines << QString() << QStringLiteral("These copies differ from the files they were copied from:")
              << namesUpTo(verdict.differing);
    if (!verdict.strays.isEmpty())
        lines << QString() << QStringLiteral("These files are in the backup, but the backup did not write them:")
              << namesUpTo(verdict.strays);
    lines << QString()
          << QStringLiteral("A restore from this backup would bring them back. Check the disk for errors and make "
                            "the backup again, on another disk if you can.");
    platform::dialogs().msgBox(lines.join(u'\n'), vbExclamation, QStringLiteral("BackUp"));
}

void runBackupWork(frmBackup &w, const QString &target, bool previousRemoved)
{
    BackupStatusDisplay &s = *w.status;
    std::optional<WrittenFiles> written = filesToReadBack(target, previousRemoved);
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
    std::vector<WrittenCopy> copies;
    if (!failure && w.inProg == -1)
        if (const int number = CopyBackupToTarget(w, target, notCopied, copies))
            failure = BackupFailure{number, kStepCopy};
    // The copies are a backup only once they are on the disk: one sync of the
    // target's file system for all of them, before success is shown.
    if (!failure && w.inProg == -1)
        if (const auto unsynced = syncFileSystemOf(backupFolderIn(target)))
            failure = BackupFailure{backupErrorNumber(unsynced->number), kStepCopy};
    // Read back while the staged files, the copies' sources, are still there.
    std::optional<WrittenFilesVerdict> verdict;
    if (written && w.inProg == -1) {
        written->copies = std::move(copies);
        verdict = readBackBackup(w, *written);
        if (!verdict->trusted() && !failure)
            failure = BackupFailure{vb::DeviceIoError, kStepReadBack};
    }
    deleteStagedFiles();
    if (commonkeys::readNumber(commonkeys::evtsnds) == 1 && FileExists(stagedPath(kBackupWaveFile)))
        platform::sound().playFile(stagedPath(kBackupWaveFile), SND_PURGE);
    finishBackup(w, target, failure);
    reportNotCopied(notCopied, QStringLiteral("BackUp"));
    if (verdict && !verdict->stopped && !verdict->trusted())
        reportUntrusted(*verdict);
}

} // namespace

void reportNotCopied(const QStringList &notCopied, const QString &title)
{
    if (notCopied.isEmpty())
        return;
    QStringList lines{QStringLiteral("These files could not be copied:"), QString()};
    lines << namesUpTo(notCopied);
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
    bool previousRemoved = false;
    const std::optional<bool> enough = spaceIsEnough(w, target, previousRemoved);
    if (!enough) {
        finishBackup(w, target, BackupFailure{vb::DiskNotReady, kStepSpaceCheck});
        return;
    }
    if (!*enough)
        return;
    if (!pathConfirmed(target) || !previousBackupSettled(w, target, previousRemoved))
        return endQuietly(w);
    runBackupWork(w, target, previousRemoved);
}

int CopyBackupToTarget(frmBackup &w, const QString &target, QStringList &notCopied, std::vector<WrittenCopy> &copies)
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
            return backupCopyErrorNumber(*failure);
        copies.push_back({source, staged[i]});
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
            if (QFile::exists(source)) {
                if (const auto failure = copyFileOfMany(source, backup + name, [&w] { return w.workGoesOn(); }))
                    return backupCopyErrorNumber(*failure);
                copies.push_back({source, name});
            }
            s.prgB->setValue(s.prgB->maximum());
            s.CountCopiedFile(source);
        } else {
            const FolderCopyResult copied =
                s.CopyFolderWithProgress(source + u'/', backup + name + u'/', QStringLiteral("*.*"));
            notCopied << copied.failures;
            for (const QString &file : copied.copied)
                copies.push_back({source + u'/' + file, name + u'/' + file});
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
