/*
 * Turns a backup's seven section files into a list of settings to restore, without touching the
 * store until writeRestoredSettings runs. Each file is read whole, then each line is mapped by its
 * position to a section and key: CColors lines through their catalogue, CCur, QLNFts and Pboard
 * lines through fixed key tables, and CCF, CCRM and CCRMs lines to keys numbered from 0.
 * readBackupSettings runs the seven readers in restore order and stops at the first file error, so
 * a damaged backup changes nothing.
 */
#include "backup/BackupReaders.h"

#include "backup/BackupSections.h"
#include "backup/BackupWriters.h"
#include "backup/CColorsCatalogue.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"

#include <QFileInfo>
#include <span>

namespace orv {
namespace {

// Every line of the file turned into settings by settingOf (nothing for a
// line that restores nothing), or the error.
template <typename SettingOf>
BackupSettingsRead readBackupLines(const QString &backupFolder, const QString &fileName, const BackupLineRead &lineRead,
                                   SettingOf settingOf)
{
    // The folder is turned to forward slashes before the file name is joined, and
    // kMaxBackupFileLines is passed as the line limit.
    auto read = readBackupFile(toSlashes(backupFolder) + QLatin1Char('/') + fileName, kMaxBackupFileLines);
    if (auto *failure = std::get_if<BackupFileError>(&read))
        return *failure;
    const QStringList &values = std::get<QStringList>(read);
    RestoredSettings settings;
    settings.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        // lineRead runs for every line, including those settingOf drops, so progress moves by the
        // file's full line count.
        if (lineRead)
            lineRead();
        // settingOf receives the line's index, because a value's meaning rests only on its
        // position in the file.
        if (std::optional<RestoredSetting> setting = settingOf(i, values[i]))
            settings.append(std::move(*setting));
    }
    return settings;
}

BackupSettingsRead readFixedKeyBackup(const QString &backupFolder, const char *section,
                                      std::span<const BackupSectionKey> keys, const BackupLineRead &lineRead)
{
    return readBackupLines(
        backupFolder, QLatin1String(section) + QLatin1String(".ovrbu"), lineRead,
        [&](qsizetype i, const QString &value) -> std::optional<RestoredSetting> {
            // Lines past the key table are counted but restore nothing: a fourth line in
            // CCur.ovrbu has index 3 against three keys and is dropped. A shorter file restores
            // only the keys it reaches.
            if (i >= qsizetype(keys.size()))
                return std::nullopt;
            return RestoredSetting{QLatin1String(section), QLatin1String(keys[size_t(i)].name), value};
        });
}

// The catalogue entry of a CColors line decides whether its value is dropped, kept as read,
// trimmed, or checked as a file path.
std::optional<RestoredSetting> restoredCColorsLine(const CColorsBackupLine &line, const QString &value)
{
    QString stored = value;
    switch (line.restore) {
    case CColorsBackupLine::Restore::Skipped:
        return std::nullopt;
    case CColorsBackupLine::Restore::AsRead:
        break;
    case CColorsBackupLine::Restore::Trimmed:
        stored = value.trimmed();
        break;
    case CColorsBackupLine::Restore::ExistingFileOrDefault:
        // A help path from another disk is taken only when it names a file
        // here; a folder or nothing gives the program's own help file.
        if (value.isEmpty() || !QFileInfo(toSlashes(value)).isFile())
            stored = line.defaultText();
        break;
    }
    return RestoredSetting{QLatin1String(line.section), QLatin1String(line.key), stored};
}

} // namespace

BackupSettingsRead readCColorsBackup(const QString &backupFolder, const BackupLineRead &lineRead)
{
    const auto lines = cColorsBackupLines();
    return readBackupLines(backupFolder, QStringLiteral("CColors.ovrbu"), lineRead,
                           [&](qsizetype i, const QString &value) -> std::optional<RestoredSetting> {
                               // Lines past the CColors catalogue restore nothing, the same rule
                               // the fixed-key files follow.
                               if (i >= qsizetype(lines.size()))
                                   return std::nullopt;
                               return restoredCColorsLine(lines[size_t(i)], value);
                           });
}

BackupSettingsRead readNumberedSectionBackup(const QString &backupFolder, const QString &section,
                                             const BackupLineRead &lineRead)
{
    return readBackupLines(backupFolder, numberedSectionBackupFile(section), lineRead,
                           [&](qsizetype i, const QString &value) -> std::optional<RestoredSetting> {
                               // The key is the line's index, so the third line of CCF.ovrbu
                               // becomes key "2" of CCF.
                               return RestoredSetting{section, QString::number(i), value};
                           });
}

BackupSettingsRead readCCurBackup(const QString &backupFolder, const BackupLineRead &lineRead)
{
    return readFixedKeyBackup(backupFolder, kCCurSection, kCCurBackupKeys, lineRead);
}

BackupSettingsRead readQLNFtsBackup(const QString &backupFolder, const BackupLineRead &lineRead)
{
    return readFixedKeyBackup(backupFolder, kQLNFtsSection, kQLNFtsBackupKeys, lineRead);
}

BackupSettingsRead readPboardBackup(const QString &backupFolder, const BackupLineRead &lineRead)
{
    return readFixedKeyBackup(backupFolder, kPboardSection, kPboardBackupKeys, lineRead);
}

BackupSettingsRead readBackupSettings(const QString &backupFolder,
                                      const std::function<void(const QString &fileName)> &fileStarted,
                                      const BackupLineRead &lineRead)
{
    // Each inner reader copies section but refers to backupFolder and lineRead, which outlive
    // every call made in the loop below.
    const auto numbered = [&](const char *section) {
        return [&backupFolder, &lineRead, section] {
            return readNumberedSectionBackup(backupFolder, QLatin1String(section), lineRead);
        };
    };
    // This order is the restore order, not the kBackupSectionFiles order in which the backup
    // writes the files.
    const std::pair<const char *, std::function<BackupSettingsRead()>> files[] = {
        {"CColors.ovrbu", [&] { return readCColorsBackup(backupFolder, lineRead); }},
        {"CCur.ovrbu", [&] { return readCCurBackup(backupFolder, lineRead); }},
        {"QLNFts.ovrbu", [&] { return readQLNFtsBackup(backupFolder, lineRead); }},
        {"Pboard.ovrbu", [&] { return readPboardBackup(backupFolder, lineRead); }},
        {"CCRMs.ovrbu", numbered(kCCRMsSection)},
        {"CCRM.ovrbu", numbered(kCCRMSection)},
        {"CCF.ovrbu", numbered(kCCFSection)},
    };
    RestoredSettings all;
    for (const auto &[file, read] : files) {
        if (fileStarted)
            fileStarted(QLatin1String(file));
        BackupSettingsRead one = read();
        // The first error returns at once and drops the settings gathered from earlier files, so
        // none of them reach the store.
        if (auto *failure = std::get_if<BackupFileError>(&one))
            return *failure;
        all.append(std::get<RestoredSettings>(one));
    }
    return all;
}

bool writeRestoredSettings(const RestoredSettings &settings)
{
    // All settings are saved into the store first, then written out by a single flush, and flush's
    // result is returned.
    Settings &store = platform::settings();
    for (const RestoredSetting &setting : settings)
        store.save(setting.section, setting.key, setting.value);
    return store.flush();
}

} // namespace orv
