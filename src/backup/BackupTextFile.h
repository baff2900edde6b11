#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace orv {

// Why a backup file could not be written or read: the runtime's error number
// (what the status banner shows) and a sentence for the person.
struct BackupFileError {
    int number = 0;
    QString description;
};

// The bytes of a backup file: each value in double quotes on a line of its
// own, lines ended by CR LF. A line break inside a value would split it over
// two keys, so it is written as a blank.
QByteArray backupFileBytes(const QStringList &values);

// Writes the values as a backup file into the program folder, replacing any
// older file whole. Nothing on success.
[[nodiscard]] std::optional<BackupFileError> writeBackupFile(const QString &fileName, const QStringList &values);

// The values of a backup file, one a line with its enclosing quotes dropped,
// so a value holding a comma or a double quote comes back as it was written.
// The file comes from a disk the person chose and may be anything: one that
// is missing, larger than a backup file can be, holds more than maxLines
// lines, or has a line that is not one quoted value gives an error, and no
// value at all.
std::variant<QStringList, BackupFileError> readBackupFile(const QString &path, qsizetype maxLines);

} // namespace orv
