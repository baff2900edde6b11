#pragma once

#include "backup/BackupLayout.h"

#include <QString>

namespace orv {

// The chosen folder with a closing "/": the target of a backup.
QString backupTarget(const QString &chosenFolder);
// target + "OrvantaBackUp/".
QString backupFolderIn(const QString &target);
// The manifest of a backup already in target.
QString backupManifestIn(const QString &target);

} // namespace orv
