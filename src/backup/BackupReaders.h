#pragma once

#include "backup/BackupTextFile.h"

#include <QString>
#include <functional>
#include <optional>

namespace orv {

// The readers put one backup file back into the settings store. backupFolder
// is the OrvantaBackUp folder. lineRead runs once for every line taken (also
// for lines that are ignored), for the restore's progress bar. A file that is
// missing or not a backup file of ours is reported and changes no setting.
using BackupLineRead = std::function<void()>;

std::optional<BackupFileError> RestoreCColorsBackup(const QString &backupFolder, const BackupLineRead &lineRead = {});
std::optional<BackupFileError> RestoreNumberedSectionBackup(const QString &backupFolder, const QString &section,
                                                            const BackupLineRead &lineRead = {});
std::optional<BackupFileError> RestoreCCurBackup(const QString &backupFolder, const BackupLineRead &lineRead = {});
std::optional<BackupFileError> RestoreQLNFtsBackup(const QString &backupFolder, const BackupLineRead &lineRead = {});
std::optional<BackupFileError> RestorePboardBackup(const QString &backupFolder, const BackupLineRead &lineRead = {});

// The most lines a section file or a manifest of ours can hold; more is no
// backup of this program.
inline constexpr qsizetype kMaxBackupFileLines = 1000;

} // namespace orv
