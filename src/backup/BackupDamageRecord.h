#pragma once

#include "platform/AtomicFile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace orv {

// The file a backup's read-back leaves in the backup folder when it finds
// damage, so that a restore, on whatever machine, hears of it first.
inline constexpr char kBackupDamageFile[] = "OrvantaDamage.ovrbd";

// What a backup's read-back found, each name as named in the backup folder:
// copies that differ from what was copied and files the backup did not
// write. unreadable: a record stands there but could not be read, so what it
// named is not known.
struct BackupDamage {
    QStringList differing = {};
    QStringList strays = {};
    bool unreadable = false;
    bool isEmpty() const { return differing.isEmpty() && strays.isEmpty() && !unreadable; }
};

// The damage the record in backupFolder names; none when there is no record.
BackupDamage readBackupDamage(const QString &backupFolder);

// Writes the record into backupFolder, replacing any older one whole, or
// removes it when damage is empty. Nothing on success, else why not.
[[nodiscard]] std::optional<FileWriteFailure> writeBackupDamage(const QString &backupFolder,
                                                                const BackupDamage &damage);

// The damage a backup folder holds once a backup is through: what this
// backup's check found, and, where it appended to an earlier backup, what
// the earlier record named that this backup did not write anew (rewritten:
// the names of its copies). A backup that replaced the whole earlier one
// leaves only its own findings.
BackupDamage damageAfterBackup(const BackupDamage &earlier, bool earlierReplaced, const QStringList &rewritten,
                               const BackupDamage &found);

} // namespace orv
