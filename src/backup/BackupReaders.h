#pragma once

#include "backup/BackupTextFile.h"

#include <QList>
#include <QString>
#include <functional>
#include <variant>

namespace orv {

// One setting that a backup puts back.
struct RestoredSetting {
    QString section;
    QString key;
    QString value;
};
using RestoredSettings = QList<RestoredSetting>;
using BackupSettingsRead = std::variant<RestoredSettings, BackupFileError>;

// The readers take the settings out of one section file of a backup;
// backupFolder is the OrvantaBackUp folder. lineRead runs once for every line
// taken (also for lines that are ignored), for the restore's progress bar. A
// file that is missing or not a backup file of ours gives its error and no
// setting. They change no setting themselves: see readBackupSettings.
using BackupLineRead = std::function<void()>;

BackupSettingsRead readCColorsBackup(const QString &backupFolder, const BackupLineRead &lineRead = {});
// CCF, CCRM or CCRMs: the values go to keys "0", "1", ... of the section.
BackupSettingsRead readNumberedSectionBackup(const QString &backupFolder, const QString &section,
                                             const BackupLineRead &lineRead = {});
BackupSettingsRead readCCurBackup(const QString &backupFolder, const BackupLineRead &lineRead = {});
BackupSettingsRead readQLNFtsBackup(const QString &backupFolder, const BackupLineRead &lineRead = {});
BackupSettingsRead readPboardBackup(const QString &backupFolder, const BackupLineRead &lineRead = {});

// Reads and checks all seven section files of a backup in the restore's
// order (CColors, CCur, QLNFts, Pboard, CCRMs, CCRM, CCF), naming each to
// fileStarted before it is read: the settings of all of them, or the error of
// the first file that is missing or not ours. A damaged backup is found
// before any setting changes.
BackupSettingsRead readBackupSettings(const QString &backupFolder,
                                      const std::function<void(const QString &fileName)> &fileStarted,
                                      const BackupLineRead &lineRead);

// Puts the settings into the store in one run and writes its file once. False
// when the file could not be written.
[[nodiscard]] bool writeRestoredSettings(const RestoredSettings &settings);

// The most lines a section file or a manifest of ours can hold; more is no
// backup of this program.
inline constexpr qsizetype kMaxBackupFileLines = 1000;

} // namespace orv
