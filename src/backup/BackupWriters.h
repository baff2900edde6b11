#pragma once

#include "backup/BackupLayout.h"
#include "backup/BackupTextFile.h"

#include <QString>
#include <optional>

namespace orv {

// The writers stage one backup file each in the program folder from the
// settings store and add the number of values they wrote to valueCount, the
// running count that becomes the restore's progress maximum. Nothing on
// success; on failure nothing is counted.
[[nodiscard]] std::optional<BackupFileError> WriteCColorsBackup(qint64 &valueCount);
// CCF, CCRM or CCRMs: the values of keys "0", "1", ... of the section.
[[nodiscard]] std::optional<BackupFileError> WriteNumberedSectionBackup(const QString &section, qint64 &valueCount);
[[nodiscard]] std::optional<BackupFileError> WriteCCurBackup(qint64 &valueCount);
[[nodiscard]] std::optional<BackupFileError> WriteQLNFtsBackup(qint64 &valueCount);
[[nodiscard]] std::optional<BackupFileError> WritePboardBackup(qint64 &valueCount);

// The manifest: the seven section files, the chosen categories and last the
// value count, after one more for each list file it names.
[[nodiscard]] std::optional<BackupFileError> WriteBackupManifest(const BackupCategories &chosen, qint64 &valueCount);

// The section file of a numbered section ("CCF" gives "CCF.ovrbu").
QString numberedSectionBackupFile(const QString &section);

} // namespace orv
