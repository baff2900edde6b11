/*
 * Runs the backup window's restore command: the person picks a backup's manifest, hears of any
 * damage recorded for it, and then the settings sections and the chosen categories are written
 * back into the program folder. The progress maximum is the manifest's last line; the settings
 * sections and each list-file category step the bar by one, and folder categories step it through
 * the status display's observer. w.inProg is -1 while the restore runs, and finishRestore counts a
 * run that ends with it still -1 and no error text as a success. s.decideCopy is set only for the
 * run, sending each file's overwrite question through w.answers and the replace dialog.
 */
#include "backup/BackupDamageRecord.h"
#include "backup/BackupReaders.h"
#include "backup/BackupSettingsKeys.h"
#include "backup/BackupSounds.h"
#include "backup/BackupTarget.h"
#include "backup/ProjectChecker.h"
#include "backup/ui/BackupCommands.h"
#include "backup/ui/BackupMarks.h"
#include "backup/ui/BackupStatusDisplay.h"
#include "backup/ui/frmBackup.h"
#include "backup/ui/frmFileReplace.h"
#include "common/FileHelpers.h"
#include "platform/Dialogs.h"
#include "platform/FileCopy.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>

namespace orv {
namespace {

constexpr int kCaseProjectsCategory = 6;
constexpr int kTemplatesCategory = 10;
const QString kRestoreProcessing = QStringLiteral("Processing;  ");

QString restoreStartFolder()
{
    // The start folder is tried in order: the backup folder inside the last saved path, that path
    // itself, the program folder, and "/" when the program folder is empty.
    const QString programFolder = platform::programFolder().path(QString());
    const QString last = commonkeys::readText(backupkeys::BKUPTH);
    // The manifest is inside the backup folder the last backup made there.
    if (!last.isEmpty() && QFileInfo(backupFolderIn(last)).isDir())
        return backupFolderIn(last);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return programFolder.isEmpty() ? QStringLiteral("/") : programFolder;
}

// The restore's progress maximum: the manifest's last line, a number.
std::optional<int> progressMaximum(const QStringList &manifest)
{
    if (manifest.isEmpty())
        return std::nullopt;
    bool number = false;
    // Surrounding spaces are trimmed, so " 120 " gives 120; a non-number or a negative gives
    // nothing, which restoreFrom reports as a type mismatch.
    const int maximum = manifest.last().trimmed().toInt(&number);
    return number && maximum >= 0 ? std::optional<int>(maximum) : std::nullopt;
}

// Every section file is read and checked first; only a backup that is whole
// changes the settings, all of them in one write.
std::optional<BackupFileError> restoreSections(BackupStatusDisplay &s, const QString &backupFolder)
{
    // The bar moves one step for each unit of settings read; the settings are written only after
    // the whole read succeeded.
    const BackupLineRead step = [&s] { s.prgB->setValue(s.prgB->value() + 1); };
    const auto show = [&s](const QString &file) { s.setStatusLine(kRestoreProcessing + file); };
    const BackupSettingsRead read = readBackupSettings(backupFolder, show, step);
    if (const auto *failure = std::get_if<BackupFileError>(&read))
        return *failure;
    // A failed write is reported as a path/file access error.
    if (!writeRestoredSettings(std::get<RestoredSettings>(read)))
        return BackupFileError{vb::PathFileAccessError, vb::errorText(vb::PathFileAccessError)};
    return std::nullopt;
}

void restoreCategories(frmBackup &w, const QString &backupFolder, QStringList &notCopied)
{
    BackupStatusDisplay &s = *w.status;
    const BackupChoices chosen = w.choices();
    // Categories 1 to kBackupCategoryCount are taken in order, stopping before the next one once
    // workGoesOn answers false; a sound plays on every pass, chosen or not.
    for (int i = 1; i <= kBackupCategoryCount && w.workGoesOn(); ++i) {
        PlayBackupSound();
        if (!chosen.chosen(i))
            continue;
        s.marks->markCategory(i, BackupMarks::CategoryState::InProgress, true);
        const QString name = backupCategoryName(i);
        const QString source = backupFolder + u'/' + name;
        const QString current = platform::programFolder().path(name);
        bool found = false;
        // List-file categories are single files copied directly; the others are folders copied
        // through the status display, which asks decideCopy for each file.
        if (isListFileCategory(i)) {
            found = QFileInfo(source).isFile();
            if (found) {
                s.setStatusLine(kRestoreProcessing + name);
                if (const auto failure = copyFileOfMany(source, current))
                    notCopied << name + QLatin1String(": ") + notCopiedReason(*failure);
                s.prgB->setValue(s.prgB->value() + 1);
            }
        } else {
            const FolderCopyResult copied = s.CopyBackupSubFolder(source, current + u'/');
            found = copied.sourceFound;
            notCopied << copied.failures;
        }
        // Only a missing source marks the category Missing; files that failed to copy go to
        // notCopied and still leave it Done.
        s.marks->markCategory(i, found ? BackupMarks::CategoryState::Done : BackupMarks::CategoryState::Missing, true);
        PlayRestoreSound();
    }
}

void finishRestore(frmBackup &w, const QString &errorText)
{
    BackupStatusDisplay &s = *w.status;
    const bool succeeded = w.inProg == -1 && errorText.isEmpty();
    if (succeeded) {
        // On failure the marks are erased, and an empty error text, as from a cancellation, is
        // shown as "0".
        s.ShowStatusBanner(1, 2, QString());
    } else {
        s.marks->eraseMarks(3000);
        s.ShowStatusBanner(2, 2, errorText.isEmpty() ? QStringLiteral("0") : errorText);
    }
    // The work is over: closing the window now asks no more.
    w.inProg = 0;
    // The banner's cycle ends before the bar and the window's controls are reset.
    s.waitForBanner();
    s.prgB->setValue(0);
    w.Trnumonof(0);
    if (!succeeded)
        return;
    // Only after a success; the project checker runs when either the case projects or the
    // templates box is checked.
    w.reloadColourBar();
    if (w.chkReg[kCaseProjectsCategory]->isChecked() || w.chkReg[kTemplatesCategory]->isChecked())
        RunProjectChecker();
}

// Runs the restore from the manifest's folder; the error text of a failure,
// empty when it ran to its end or was cancelled.
QString restoreFrom(frmBackup &w, const QString &backupFolder, QStringList &notCopied)
{
    BackupStatusDisplay &s = *w.status;
    const auto manifest = readBackupFile(backupFolder + u'/' + QLatin1String(kBackupManifestFile), kMaxBackupFileLines);
    // An unreadable manifest ends the restore with its error number as text.
    if (const auto *error = std::get_if<BackupFileError>(&manifest))
        return QString::number(error->number);
    // inProg turns -1 only once the manifest has been read, so finishRestore can tell the restore
    // actually ran.
    w.inProg = -1;
    PlayRestoreSound();
    const std::optional<int> maximum = progressMaximum(std::get<QStringList>(manifest));
    if (!maximum)
        return QString::number(vb::TypeMismatch);
    // std::max keeps a range of at least 0 to 1 when the manifest gives 0.
    s.prgB->setRange(0, std::max(*maximum, 1));
    s.prgB->setValue(0);
    if (const auto error = restoreSections(s, backupFolder))
        return QString::number(error->number);
    // The settings sign is drawn only once the settings have been written.
    s.marks->markSettingsDone();
    restoreCategories(w, backupFolder, notCopied);
    // The copies are on the disk before the restore counts as done.
    if (const auto unsynced = syncFileSystemOf(platform::programFolder().path(QString())))
        return QString::number(unsynced->number);
    return QString();
}

// A backup whose check found damage would put the damaged copies and the
// files it did not write back: the user hears what was found before
// anything changes, and may stop there.
bool restoreDespiteDamage(const QString &backupFolder)
{
    const BackupDamage damage = readBackupDamage(backupFolder);
    // No recorded damage means no question is asked.
    if (damage.isEmpty())
        return true;
    QStringList lines{QStringLiteral("When this backup was made, the check of it found that the disk did not keep "
                                     "what was written to it.")};
    lines << backupDamageLines(damage) << QString()
          << QStringLiteral("A restore from this backup would put them back. Restore from it all the same?");
    // vbDefaultButton2 makes No the default, so pressing Enter does not restore.
    return platform::dialogs().msgBox(lines.join(u'\n'), vbYesNo + vbExclamation + vbDefaultButton2,
                                      QStringLiteral("Restore")) == vbYes;
}

} // namespace

void runRestoreCommand(frmBackup &w)
{
    BackupStatusDisplay &s = *w.status;
    // The frame shows without the statistics panel, and marks left by an earlier command are
    // erased from every row.
    s.showStatus(true, false);
    s.marks->eraseMarks(3000);
    FileDialogRequest request;
    request.title = QStringLiteral("Restore Orvanta Registry Settings From BackUp");
    request.initialDir = restoreStartFolder();
    request.fileName = QLatin1String(kBackupManifestFile);
    request.filter = QStringLiteral("Orvanta-RegBackUp File (*.ovrbf)|*.ovrbf|");
    const std::optional<QString> chosen = platform::dialogs().openFile(request);
    if (!chosen) {
        // A cancelled pick goes through finishRestore as a failure with text "0".
        w.answers.iTpyeofBKRespon = kRestoreCancel;
        finishRestore(w, QStringLiteral("0"));
        return;
    }
    // The backup folder is the folder holding the chosen manifest.
    const QString backupFolder = QFileInfo(*chosen).path();
    if (!restoreDespiteDamage(backupFolder)) {
        w.answers.iTpyeofBKRespon = kRestoreCancel;
        finishRestore(w, QStringLiteral("0"));
        return;
    }
    s.StartMovingFilesAnimation();
    w.repaint();
    w.Trnumonof(-1);
    // Answers start over for each restore; while bDoDateCompares stays -1 each file is compared by
    // date and may bring up the replace dialog, otherwise a stored response above 0 copies every
    // file.
    w.answers = {w.neverReplaceOlder() ? qint16(kRestoreNoToAll) : qint16(kRestoreAsk), -1};
    s.decideCopy = [&w](const QString &source, const QString &target) {
        if (w.answers.bDoDateCompares != -1)
            return w.answers.iTpyeofBKRespon > 0;
        return restoresFile(compareFileDates(source, target), w.answers, [&] {
            frmFileReplace::ask({w.answers, w.inProg, [&w] { w.mnuDiskOperations[2]->setChecked(true); }},
                                QFileInfo(target).fileName(), source, target, &w);
            // Events run after the dialog so the window redraws before copying goes on.
            QCoreApplication::processEvents();
        });
    };
    s.setStatusLine(kRestoreProcessing + QLatin1String(kBackupManifestFile));
    QStringList notCopied;
    const QString errorText = restoreFrom(w, backupFolder, notCopied);
    // Cleared so that later folder copies copy every file again, and the lambda holding w by
    // reference is gone.
    s.decideCopy = {};
    finishRestore(w, errorText);
    // Files that could not be copied are reported after the banner has run its cycle.
    reportNotCopied(notCopied, QStringLiteral("Restore"));
}

} // namespace orv
