#include "backup/BackupDamageRecord.h"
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
#include <QFileInfo>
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

// The file made for a copy that failed, since removed, which FUSE may show
// a moment longer under a hidden name.
void noteRemovedCopy(WrittenFiles &written, const CopiedBytes &removed)
{
    if (removed.inode != 0)
        written.earlierFiles.insert({removed.device, removed.inode});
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

// What stood in the backup folder before the backup touched it, taken
// before a previous backup is deleted; only where the disk may misplace
// writes, the one kind that is read back.
std::optional<FolderRecord> folderBeforeBackup(const QString &target)
{
    if (!diskMayMisplaceWrites(target))
        return std::nullopt;
    return recordFolder(backupFolderIn(target));
}

// What a backup is read back against: what it wrote, what stood in its
// folder before it that it may leave (nothing once the previous backup was
// to be removed) and the files that stood there, whose FUSE hidden names
// another program may keep. Nothing where the disk puts what it is given
// where it was meant to go, or where the backup replaces and removes
// nothing there: only a rename or a deletion makes fusefat write into
// another file or leave a stray name behind.
std::optional<WrittenFiles> filesToReadBack(const QString &target, const std::optional<FolderRecord> &before,
                                            bool previousRemoved)
{
    if (!before || (!previousRemoved && before->names.isEmpty()))
        return std::nullopt;
    WrittenFiles written{backupFolderIn(target)};
    if (!previousRemoved)
        written.keptNames = QSet<QString>(before->names.begin(), before->names.end());
    written.earlierFiles = before->files;
    return written;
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
    if (verdict.diskGone) {
        platform::dialogs().msgBox(
            QStringLiteral("The disk went away while this backup was read back, so nothing can be said of it.\n\n"
                           "Put the disk back, check it for errors and make the backup again."),
            vbExclamation, QStringLiteral("BackUp"));
        return;
    }
    QStringList lines{QStringLiteral("This backup cannot be trusted: the disk did not keep what was written to it.")};
    lines << backupDamageLines({verdict.differing, verdict.strays});
    lines << QString()
          << QStringLiteral("A restore from this backup would bring them back. Check the disk for errors and make "
                            "the backup again, on another disk if you can.");
    platform::dialogs().msgBox(lines.join(u'\n'), vbExclamation, QStringLiteral("BackUp"));
}

// The backup folder's record of damage once the backup is through: what its
// check found and what an earlier record named that it did not write anew.
// Left as it is when the check could not be made to its end.
std::optional<FileWriteFailure> recordDamage(const QString &backup, const BackupDamage &earlier, bool previousRemoved,
                                             const WrittenFiles &made,
                                             const std::optional<WrittenFilesVerdict> &verdict)
{
    if (verdict && (verdict->stopped || verdict->diskGone))
        return std::nullopt;
    QStringList rewritten;
    for (const WrittenCopy &copy : made.copies)
        rewritten << copy.name;
    const BackupDamage found = verdict ? BackupDamage{verdict->differing, verdict->strays} : BackupDamage{};
    const BackupDamage after = damageAfterBackup(earlier, previousRemoved, rewritten, found);
    if (after.isEmpty() && earlier.isEmpty())
        return std::nullopt;
    return writeBackupDamage(backup, after);
}

void reportUnrecorded(const QString &backup, const FileWriteFailure &failure)
{
    platform::dialogs().msgBox(
        withWhyNotWritten(QStringLiteral("The note of what the check of this backup found could not be written, so "
                                         "a restore from it may not warn of damage:"),
                          backup + QLatin1String(kBackupDamageFile), failure),
        vbExclamation, QStringLiteral("BackUp"));
}

// What the backup is to do with what stood in its folder before it.
struct BackupFolderState {
    std::optional<FolderRecord> before;
    BackupDamage damage;
    bool previousRemoved = false;
};

void runBackupWork(frmBackup &w, const QString &target, const BackupFolderState &folder)
{
    BackupStatusDisplay &s = *w.status;
    std::optional<WrittenFiles> written = filesToReadBack(target, folder.before, folder.previousRemoved);
    s.digestCopies = written.has_value();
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
    WrittenFiles made{backupFolderIn(target)};
    if (!failure && w.inProg == -1)
        if (const int number = CopyBackupToTarget(w, target, notCopied, made))
            failure = BackupFailure{number, kStepCopy};
    s.digestCopies = false;
    // The copies are a backup only once they are on the disk: one sync of the
    // target's file system for all of them, before success is shown.
    if (!failure && w.inProg == -1)
        if (const auto unsynced = syncFileSystemOf(backupFolderIn(target)))
            failure = BackupFailure{backupErrorNumber(unsynced->number), kStepCopy};
    // Read back while the staged files, the copies' sources, are still there.
    std::optional<WrittenFilesVerdict> verdict;
    if (written && w.inProg == -1) {
        written->copies = made.copies;
        written->folders = made.folders;
        written->earlierFiles.insert(made.earlierFiles.begin(), made.earlierFiles.end());
        verdict = readBackBackup(w, *written);
        if (!verdict->trusted() && !failure)
            failure = BackupFailure{vb::DeviceIoError, kStepReadBack};
    }
    std::optional<FileWriteFailure> unrecorded;
    if (w.inProg == -1)
        unrecorded = recordDamage(made.root, folder.damage, folder.previousRemoved, made, verdict);
    deleteStagedFiles();
    if (commonkeys::readNumber(commonkeys::evtsnds) == 1 && FileExists(stagedPath(kBackupWaveFile)))
        platform::sound().playFile(stagedPath(kBackupWaveFile), SND_PURGE);
    finishBackup(w, target, failure);
    reportNotCopied(notCopied, QStringLiteral("BackUp"));
    if (verdict && !verdict->stopped && !verdict->trusted())
        reportUntrusted(*verdict);
    if (unrecorded)
        reportUnrecorded(made.root, *unrecorded);
}

} // namespace

QStringList namesUpTo(const QStringList &names)
{
    QStringList lines = names.mid(0, kNamesShown);
    if (names.size() > kNamesShown)
        lines << QStringLiteral("... and %1 more.").arg(names.size() - kNamesShown);
    return lines;
}

QStringList backupDamageLines(const BackupDamage &damage)
{
    QStringList lines;
    if (!damage.differing.isEmpty())
        lines << QString() << QStringLiteral("These copies differ from the files they were copied from:")
              << namesUpTo(damage.differing);
    if (!damage.strays.isEmpty())
        lines << QString() << QStringLiteral("These files are in the backup, but the backup did not write them:")
              << namesUpTo(damage.strays);
    if (damage.unreadable)
        lines << QString() << QStringLiteral("What else was found in it is not known: a note of it could not be read.");
    return lines;
}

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
    BackupFolderState folder{folderBeforeBackup(target), readBackupDamage(backupFolderIn(target))};
    const std::optional<bool> enough = spaceIsEnough(w, target, folder.previousRemoved);
    if (!enough) {
        finishBackup(w, target, BackupFailure{vb::DiskNotReady, kStepSpaceCheck});
        return;
    }
    if (!*enough)
        return;
    if (!pathConfirmed(target) || !previousBackupSettled(w, target, folder.previousRemoved))
        return endQuietly(w);
    runBackupWork(w, target, folder);
}

int CopyBackupToTarget(frmBackup &w, const QString &target, QStringList &notCopied, WrittenFiles &written)
{
    BackupStatusDisplay &s = *w.status;
    const QString backup = backupFolderIn(target);
    if (!MakeFolderIfMissing(backup))
        return vb::PermissionDenied;
    const QStringList staged = stagedFileNames();
    s.prgB->setRange(0, int(staged.size()));
    for (int i = 0; i < staged.size() && w.workGoesOn(); ++i) {
        const QString source = platform::programFolder().path(staged[i]);
        CopiedBytes bytes;
        if (const auto failure = copyFileOfMany(
                source, backup + staged[i],
                [&w] {
                    QCoreApplication::processEvents();
                    return w.workGoesOn();
                },
                s.digestCopies ? &bytes : nullptr)) {
            noteRemovedCopy(written, bytes);
            return copyFailed(staged[i], *failure, notCopied);
        }
        written.copies.push_back({staged[i], bytes});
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
                CopiedBytes bytes;
                if (const auto failure = copyFileOfMany(
                        source, backup + name, [&w] { return w.workGoesOn(); }, s.digestCopies ? &bytes : nullptr)) {
                    noteRemovedCopy(written, bytes);
                    return copyFailed(name, *failure, notCopied);
                }
                written.copies.push_back({name, bytes});
            }
            s.prgB->setValue(s.prgB->maximum());
            s.CountCopiedFile(source);
        } else {
            const FolderCopyResult copied =
                s.CopyFolderWithProgress(source + u'/', backup + name + u'/', QStringLiteral("*.*"));
            notCopied << copied.failures;
            // The folder is the backup's too, though nothing was copied into it.
            if (QFileInfo(backup + name).isDir())
                written.folders << name;
            for (const CopiedBytes &removed : copied.removedCopies)
                noteRemovedCopy(written, removed);
            for (qsizetype f = 0; f < copied.copied.size(); ++f)
                written.copies.push_back({name + u'/' + copied.copied[f], f < qsizetype(copied.copiedBytes.size())
                                                                              ? copied.copiedBytes[size_t(f)]
                                                                              : CopiedBytes{}});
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
