#pragma once

#include "backup/BackupChoices.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace orv {

// The categories a previous backup holds, one "(…)" line each, as the
// previous-backup prompt lists them; read from its manifest's lines.
QString previousBackupSummary(const QStringList &manifestLines);

// The previous-backup prompt's text for a backup in target.
QString previousBackupPromptText(const QString &target, const QString &summary);

// Appending adds only what the previous backup holds: the categories its
// manifest does not name are unticked.
void keepOnlyPreviousCategories(BackupChoices &choices, const QStringList &manifestLines);

// What the removal of a previous backup tells the window while it works.
struct RemovalProgress {
    std::function<void(const QString &name)> removingFile;
    // After a folder's files are gone, before the folder itself goes.
    std::function<void()> folderCleared;
};

// Clears one folder of a previous backup and removes it. A symbolic link,
// the folder itself or an entry in it, is removed as a link: the files it
// points to stay. Sub-folders (a backup makes none) are left with their
// content, so the folder then stays too. A file that cannot be deleted is
// made writable and tried once more; what still fails is skipped.
void RmPreviousTree(const QString &folder, const RemovalProgress &progress = {});

// Removes the backup folder in target: its data folders, then its own files
// and itself, each through RmPreviousTree. Nothing outside it is touched.
void DeletePreviousBackup(const QString &target, const RemovalProgress &progress = {});

} // namespace orv
