#include "backup/BackupTarget.h"

namespace orv {

QString backupTarget(const QString &chosenFolder)
{
    return chosenFolder.endsWith(u'/') ? chosenFolder : chosenFolder + u'/';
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
