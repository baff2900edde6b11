/*
 * Stages each backup section file in the program folder from the settings store. Every writer
 * builds a list of values in a fixed order and writes it through writeBackupFile. Each one adds to
 * the shared valueCount only when its write succeeds. WriteBackupManifest is meant to run last,
 * because it records the total that the earlier writers have counted.
 */
#include "backup/BackupWriters.h"

#include "backup/BackupSections.h"
#include "backup/CColorsCatalogue.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <span>

namespace orv {
namespace {

std::optional<BackupFileError> writeCountedBackup(const QString &fileName, const QStringList &values,
                                                  qint64 &valueCount)
{
    // On failure the function returns before counting, so valueCount covers only files that really
    // were written.
    if (auto failure = writeBackupFile(fileName, values))
        return failure;
    valueCount += values.size();
    return std::nullopt;
}

std::optional<BackupFileError> writeFixedKeyBackup(const char *section, std::span<const BackupSectionKey> keys,
                                                   qint64 &valueCount)
{
    const Settings &settings = platform::settings();
    QStringList values;
    for (const BackupSectionKey &key : keys)
        values.append(settings.get(QLatin1String(section), QLatin1String(key.name), QLatin1String(key.defaultValue)));
    return writeCountedBackup(QLatin1String(section) + QLatin1String(".ovrbu"), values, valueCount);
}

} // namespace

QString numberedSectionBackupFile(const QString &section)
{
    return section + QLatin1String(".ovrbu");
}

std::optional<BackupFileError> WriteCColorsBackup(qint64 &valueCount)
{
    const Settings &settings = platform::settings();
    QStringList values;
    for (const CColorsBackupLine &line : cColorsBackupLines())
        values.append(line.reserved()
                          ? QString()
                          : settings.get(QLatin1String(line.section), QLatin1String(line.key), line.defaultText()));
    return writeCountedBackup(QStringLiteral("CColors.ovrbu"), values, valueCount);
}

std::optional<BackupFileError> WriteNumberedSectionBackup(const QString &section, qint64 &valueCount)
{
    const Settings &settings = platform::settings();
    QStringList values;
    // When key "0" reads empty, the file holds a single empty value instead of a list.
    if (settings.get(section, QStringLiteral("0")).isEmpty()) {
        values.append(QString());
    } else {
        // Keys are read by number, not by the names found, so a section with
        // a gap yields an empty value where a number is missing.
        const qsizetype count = settings.all(section).size();
        for (qsizetype i = 0; i < count; ++i)
            values.append(settings.get(section, QString::number(i)));
    }
    return writeCountedBackup(numberedSectionBackupFile(section), values, valueCount);
}

std::optional<BackupFileError> WriteCCurBackup(qint64 &valueCount)
{
    return writeFixedKeyBackup(kCCurSection, kCCurBackupKeys, valueCount);
}

std::optional<BackupFileError> WriteQLNFtsBackup(qint64 &valueCount)
{
    return writeFixedKeyBackup(kQLNFtsSection, kQLNFtsBackupKeys, valueCount);
}

std::optional<BackupFileError> WritePboardBackup(qint64 &valueCount)
{
    return writeFixedKeyBackup(kPboardSection, kPboardBackupKeys, valueCount);
}

std::optional<BackupFileError> WriteBackupManifest(const BackupCategories &chosen, qint64 &valueCount)
{
    QStringList lines;
    for (const char *file : kBackupSectionFiles)
        lines.append(QLatin1String(file));
    qint64 listFiles = 0;
    // Categories run from 1 to kBackupCategoryCount and index chosen by that number.
    for (int category = 1; category <= kBackupCategoryCount; ++category) {
        if (!chosen[size_t(category)])
            continue;
        lines.append(backupCategoryName(category));
        if (isListFileCategory(category))
            ++listFiles;
    }
    // The total already includes the list files, one each. For example, a valueCount of 200 and
    // two chosen list categories write "202".
    lines.append(QString::number(valueCount + listFiles));
    if (auto failure = writeBackupFile(QLatin1String(kBackupManifestFile), lines))
        return failure;
    // The list files are added to valueCount only after the manifest is written, so a failed write
    // leaves the count unchanged.
    valueCount += listFiles;
    return std::nullopt;
}

} // namespace orv
