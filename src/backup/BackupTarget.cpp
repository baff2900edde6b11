/*
 * Builds the paths a backup uses: the chosen folder with a closing slash, the backup folder and
 * manifest inside it, and the root whose free space counts for the target.
 */
#include "backup/BackupTarget.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace orv {

QString backupTarget(const QString &chosenFolder)
{
    return chosenFolder.endsWith(u'/') ? chosenFolder : chosenFolder + u'/';
}

namespace {

bool onOneFileSystem(const QString &a, const QString &b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev;
}

} // namespace

QString backupDriveRoot(const QList<Drive> &drives, const QString &target)
{
    QFileInfo existing(target);
    // Walks up until it reaches a path that exists, or the root, so stat() below has something
    // real to look at.
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.absolutePath());
    const qsizetype at = driveIndexHolding(drives, target);
    // The drive's root counts only when stat() finds it on the same device as the nearest existing
    // folder; otherwise that folder itself is asked, never another disk.
    if (at >= 0 && onOneFileSystem(drives[at].root, existing.absoluteFilePath()))
        return drives[at].root;
    return backupTarget(existing.absoluteFilePath());
}

QString backupFolderIn(const QString &target)
{
    return backupTarget(target) + QLatin1String(kBackupFolderName) + u'/';
}

QString backupManifestIn(const QString &target)
{
    return backupFolderIn(target) + QLatin1String(kBackupManifestFile);
}

} // namespace orv
