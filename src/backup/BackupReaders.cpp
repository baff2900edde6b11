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

// Every line of the file, or the error; the settings are written only once
// the whole file has proved to be ours.
template <typename WriteLine>
std::optional<BackupFileError> restoreBackupLines(const QString &backupFolder, const QString &fileName,
                                                  const BackupLineRead &lineRead, WriteLine writeLine)
{
    auto read = readBackupFile(toSlashes(backupFolder) + QLatin1Char('/') + fileName, kMaxBackupFileLines);
    if (auto *failure = std::get_if<BackupFileError>(&read))
        return *failure;
    const QStringList &values = std::get<QStringList>(read);
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (lineRead)
            lineRead();
        writeLine(i, values[i]);
    }
    return std::nullopt;
}

std::optional<BackupFileError> restoreFixedKeyBackup(const QString &backupFolder, const char *section,
                                                     std::span<const BackupSectionKey> keys,
                                                     const BackupLineRead &lineRead)
{
    return restoreBackupLines(backupFolder, QLatin1String(section) + QLatin1String(".ovrbu"), lineRead,
                              [&](qsizetype i, const QString &value) {
                                  if (i < qsizetype(keys.size()))
                                      platform::settings().save(QLatin1String(section),
                                                                QLatin1String(keys[size_t(i)].name), value);
                              });
}

void restoreCColorsLine(const CColorsBackupLine &line, const QString &value)
{
    QString stored = value;
    switch (line.restore) {
    case CColorsBackupLine::Restore::Skipped:
        return;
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
    platform::settings().save(QLatin1String(line.section), QLatin1String(line.key), stored);
}

} // namespace

std::optional<BackupFileError> RestoreCColorsBackup(const QString &backupFolder, const BackupLineRead &lineRead)
{
    const auto lines = cColorsBackupLines();
    return restoreBackupLines(backupFolder, QStringLiteral("CColors.ovrbu"), lineRead,
                              [&](qsizetype i, const QString &value) {
                                  if (i < qsizetype(lines.size()))
                                      restoreCColorsLine(lines[size_t(i)], value);
                              });
}

std::optional<BackupFileError> RestoreNumberedSectionBackup(const QString &backupFolder, const QString &section,
                                                            const BackupLineRead &lineRead)
{
    return restoreBackupLines(
        backupFolder, numberedSectionBackupFile(section), lineRead,
        [&](qsizetype i, const QString &value) { platform::settings().save(section, QString::number(i), value); });
}

std::optional<BackupFileError> RestoreCCurBackup(const QString &backupFolder, const BackupLineRead &lineRead)
{
    return restoreFixedKeyBackup(backupFolder, kCCurSection, kCCurBackupKeys, lineRead);
}

std::optional<BackupFileError> RestoreQLNFtsBackup(const QString &backupFolder, const BackupLineRead &lineRead)
{
    return restoreFixedKeyBackup(backupFolder, kQLNFtsSection, kQLNFtsBackupKeys, lineRead);
}

std::optional<BackupFileError> RestorePboardBackup(const QString &backupFolder, const BackupLineRead &lineRead)
{
    return restoreFixedKeyBackup(backupFolder, kPboardSection, kPboardBackupKeys, lineRead);
}

} // namespace orv
