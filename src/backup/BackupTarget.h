#pragma once

#include "backup/BackupLayout.h"
#include "platform/Drives.h"

#include <QList>
#include <QString>

namespace orv {

// The chosen folder with a closing "/": the target of a backup.
QString backupTarget(const QString &chosenFolder);
// The root of the drive of drives that holds target, where the room of the
// backup is asked about. A target on a file system that no drive stands for
// (one the list leaves out, as a mount under /run) is asked about itself,
// or about the nearest folder above it that exists: never another disk.
QString backupDriveRoot(const QList<Drive> &drives, const QString &target);
// target + "OrvantaBackUp/".
QString backupFolderIn(const QString &target);
// The manifest of a backup already in target.
QString backupManifestIn(const QString &target);

} // namespace orv
