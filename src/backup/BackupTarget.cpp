#include "backup/BackupTarget.h"

#include "platform/Drives.h"
#include "platform/Platform.h"

#include <QDir>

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

QString driveRootOf(const QString &path)
{
    const QString cleaned = backupTarget(QDir::cleanPath(path));
    QString root = QStringLiteral("/");
    for (const Drive &drive : platform::drives().drives()) {
        const QString mount = backupTarget(drive.root);
        if (cleaned.startsWith(mount) && mount.size() > root.size())
            root = mount;
    }
    return root;
}

} // namespace orv
