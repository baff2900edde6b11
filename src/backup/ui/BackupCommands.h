#pragma once

#include "backup/BackupDamageRecord.h"
#include "backup/WrittenFilesCheck.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace orv {

class frmBackup;

// "Make Back Up Now": asks for a folder, checks the space, confirms the
// path, deals with a previous backup and writes the backup.
void runBackupCommand(frmBackup &window);

// Copies the staged settings files and the chosen list files and data
// folders into target's OrvantaBackUp folder, adding each copy made to
// written's copies (with what it wrote where the window's status display
// digests copies), each data folder it copied into to its folders and each
// file it made for a copy that failed, since removed, to its earlierFiles. The
// runtime's error number
// on failure, 0 on success; files of a folder that could not be copied are
// added to notCopied and the copy goes on, and the number of the first such
// failure is returned at the end (a backup that lacks a file is no good
// backup). The copies are not yet on the disk: the caller syncs the target.
[[nodiscard]] int CopyBackupToTarget(frmBackup &window, const QString &target, QStringList &notCopied,
                                     WrittenFiles &written);

// The names shown of many (15), then how many more there are.
QStringList namesUpTo(const QStringList &names);

// The lines that name a backup's damage for a box, each kind after a blank
// line and its heading.
QStringList backupDamageLines(const BackupDamage &damage);

// Names the files a backup or restore could not copy, after its banner, so
// that an incomplete copy is never taken for a whole one.
void reportNotCopied(const QStringList &notCopied, const QString &title);

// "Restore From Back Up": asks for a backup's manifest and puts the backup
// back, asking before an older copy replaces a newer file.
void runRestoreCommand(frmBackup &window);

} // namespace orv
