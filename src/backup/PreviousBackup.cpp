/*
 * Turns a previous backup's manifest lines into the prompt's category summary and into unticked
 * choices for appending, and removes a previous backup folder. DeletePreviousBackup passes each
 * data folder, then the backup folder, to RmPreviousTree. RmPreviousTree unlinks each entry
 * through removeEntry. It reports each file, and each cleared folder, through the RemovalProgress
 * callbacks before it removes the folder.
 */
#include "backup/PreviousBackup.h"

#include "backup/BackupTarget.h"
#include "common/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace orv {
namespace {

const QLatin1String kCrLf("\r\n");

enum PreviousBackupText : int { kPreviousBackupIn = 2501, kAppendQuestion = 2502, kAppendRules = 2503 };

// Unlinks one entry; a link goes as a link. When that fails the entry (never
// a link's target) and its folder are made writable and it is tried once more.
void removeEntry(const QFileInfo &entry)
{
    // Permissions change only after a failed remove. A link is not made writable, because setting
    // its permissions would reach its target.
    if (QFile::remove(entry.filePath()))
        return;
    const QFileInfo folder(entry.path());
    QFile::setPermissions(folder.filePath(), folder.permissions() | QFileDevice::WriteOwner);
    if (!entry.isSymLink())
        QFile::setPermissions(entry.filePath(), entry.permissions() | QFileDevice::WriteOwner);
    QFile::remove(entry.filePath());
}

QString withoutClosingSlash(QString path)
{
    // Closing slashes go so that QFileInfo sees a link itself and does not follow it: "/a/b/"
    // becomes "/a/b", while "/" stays as it is.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

QString previousBackupSummary(const QStringList &manifestLines)
{
    QString summary;
    for (const QString &line : manifestLines) {
        // The first section file marks a registry backup, and a category name adds its caption.
        // Any other line that is not a section file adds only a line break.
        if (line == QLatin1String(kBackupSectionFiles[0])) {
            summary += kCrLf + QLatin1String("(Registry Backup)");
        } else if (const int category = backupCategoryNamed(line)) {
            summary += kCrLf + u'(' + QLatin1String(backupCategoryChoice(category).caption) + u')';
        } else if (!std::any_of(kBackupSectionFiles.begin(), kBackupSectionFiles.end(),
                                [&line](const char *file) { return line == QLatin1String(file); })) {
            summary += kCrLf; // the count that closes the manifest
        }
    }
    return summary;
}

QString previousBackupPromptText(const QString &target, const QString &summary)
{
    return LoadResString(kPreviousBackupIn) + target + QLatin1String(kBackupFolderName) + QString(8, u' ') +
           LoadResString(kAppendQuestion) + QString(8, u' ') + summary + LoadResString(kAppendRules);
}

void keepOnlyPreviousCategories(BackupChoices &choices, const QStringList &manifestLines)
{
    BackupCategories named{};
    for (const QString &line : manifestLines)
        named[size_t(backupCategoryNamed(line))] = true;
    for (int i = 1; i <= kBackupCategoryCount; ++i)
        if (!named[size_t(i)])
            choices.ticked[size_t(i)] = false;
}

void RmPreviousTree(const QString &folder, const RemovalProgress &progress)
{
    const QFileInfo info(withoutClosingSlash(folder));
    // A link is removed as a link and never entered, so nothing it points to is touched.
    if (info.isSymLink()) {
        removeEntry(info);
        return;
    }
    if (!info.isDir())
        return;
    const QFileInfoList entries =
        QDir(info.filePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        // Sub-folders are passed over, so while any remain the rmdir below fails and the folder
        // stays.
        if (entry.isDir() && !entry.isSymLink())
            continue;
        removeEntry(entry);
        if (progress.removingFile)
            progress.removingFile(entry.fileName());
    }
    if (progress.folderCleared)
        progress.folderCleared();
    // rmdir removes only an empty folder; when any entry could not be removed, the folder remains.
    QDir().rmdir(info.filePath());
}

void DeletePreviousBackup(const QString &target, const RemovalProgress &progress)
{
    const QString backup = withoutClosingSlash(backupFolderIn(target));
    const QFileInfo info(backup);
    // A link in place of the backup folder leads elsewhere: only the link goes.
    if (info.isSymLink() || !info.isDir()) {
        RmPreviousTree(backup, progress);
        return;
    }
    // List-file categories are passed over here, and only the other data folders are cleared
    // before the backup folder itself.
    for (int i = 1; i <= kBackupCategoryCount; ++i)
        if (!isListFileCategory(i))
            RmPreviousTree(backup + u'/' + backupCategoryName(i), progress);
    // The backup folder comes last, so it can be removed only after its data folders are gone.
    RmPreviousTree(backup, progress);
}

} // namespace orv
