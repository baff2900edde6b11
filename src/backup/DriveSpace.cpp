/*
 * Finds the drive that holds a folder by choosing the longest mount root that prefixes the
 * folder's path, and reports a root's total, free and used bytes through QStorageInfo.
 */
#include "backup/DriveSpace.h"

#include "platform/Drives.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace orv {

QString driveRootOf(const QString &folder)
{
    // The canonical path is empty when the folder does not exist, so the cleaned absolute path is
    // used instead.
    QString path = QFileInfo(toSlashes(folder)).canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(QDir(toSlashes(folder)).absolutePath());
    // Both sides end in "/" so that "/home" cannot match a root like "/homework/". For
    // "/mnt/data/x/", with roots "/" and "/mnt/data", the longer one, "/mnt/data/", wins.
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QString best;
    for (const Drive &drive : platform::drives().drives()) {
        QString root = drive.root;
        if (!root.endsWith(QLatin1Char('/')))
            root += QLatin1Char('/');
        if (path.startsWith(root) && root.size() > best.size())
            best = root;
    }
    return best;
}

DriveSpace driveSpaceOf(const QString &root)
{
    const QStorageInfo storage(root);
    // An invalid or unready volume gives a default DriveSpace.
    if (!storage.isValid() || !storage.isReady())
        return {};
    DriveSpace space;
    space.total = storage.bytesTotal();
    space.free = storage.bytesAvailable();
    space.used = space.total - space.free;
    return space;
}

} // namespace orv
