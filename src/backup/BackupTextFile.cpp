/*
 * Writes and reads backup files, which hold one double-quoted value per CR LF line. Writing
 * flattens line breaks inside values, encodes the text and writes it atomically into the program
 * folder. Reading first checks the file's kind and size through InputFile, then decodes the bytes
 * and turns every line back into its value. Any line that breaks the format fails the whole read.
 */
#include "backup/BackupTextFile.h"

#include "platform/AtomicFile.h"
#include "platform/InputFile.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFileEncoding.h"
#include "platform/VbRuntime.h"

#include <QFileInfo>

namespace orv {
namespace {

// The largest section file holds 125 short values and a few paths; a file
// much larger than that is no backup file of ours.
constexpr qint64 kMaxBackupFileBytes = 1 << 20;

BackupFileError malformedBackupFile(const QString &path, const QString &why)
{
    return {vb::TypeMismatch,
            QStringLiteral("%1 is not a backup file of this program: %2.").arg(QFileInfo(path).fileName(), why)};
}

bool isQuotedBackupValue(QStringView line)
{
    // At least two characters are needed so that the opening and closing quotes are separate; a
    // lone `"` fails.
    if (line.size() < 2 || !line.startsWith(QLatin1Char('"')) || !line.endsWith(QLatin1Char('"')))
        return false;
    // Any control character other than a tab marks the line as no value this writer could have
    // produced.
    for (const QChar c : line)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return false;
    return true;
}

} // namespace

QByteArray backupFileBytes(const QStringList &values)
{
    QString text;
    for (QString value : values) {
        // CR LF is replaced before lone CR and LF, so a Windows line break becomes one blank
        // rather than two.
        value.replace(QLatin1String("\r\n"), QLatin1String(" "));
        value.replace(QLatin1Char('\r'), QLatin1Char(' '));
        value.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += QLatin1Char('"') + value + QLatin1String("\"\r\n");
    }
    return encodeTextFile(text);
}

std::optional<BackupFileError> writeBackupFile(const QString &fileName, const QStringList &values)
{
    FileWriteFailure failure;
    if (writeFileAtomically(platform::programFolder().path(fileName), backupFileBytes(values), MissingFolder::Fail,
                            &failure))
        return std::nullopt;
    return BackupFileError{failure.number, failure.description};
}

std::variant<QStringList, BackupFileError> readBackupFile(const QString &path, qsizetype maxLines)
{
    InputFile file(path, kMaxBackupFileBytes);
    switch (file.failure()) {
    case InputFile::Failure::None:
        break;
    case InputFile::Failure::Missing:
        return BackupFileError{vb::FileNotFound, vb::errorText(vb::FileNotFound)};
    case InputFile::Failure::NotARegularFile:
    case InputFile::Failure::TooLarge:
        return malformedBackupFile(path, file.errorString());
    case InputFile::Failure::Unreadable:
        return BackupFileError{vb::PathFileAccessError, file.errorString()};
    }
    const std::optional<QByteArray> bytes = file.readAll();
    if (!bytes)
        return BackupFileError{vb::PathFileAccessError, file.errorString()};
    QString text = decodeTextFile(*bytes);
    // Line ends are made uniform, and one final terminator is dropped so that the last value does
    // not leave an extra empty line behind.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QStringList values;
    // An empty file is not an error: it yields no values.
    if (text.isEmpty())
        return values;
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    if (lines.size() > maxLines)
        return malformedBackupFile(path, QStringLiteral("it holds more than %1 lines").arg(maxLines));
    values.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isQuotedBackupValue(lines[i]))
            return malformedBackupFile(path, QStringLiteral("line %1 is not a quoted value").arg(i + 1));
        // Only the outer quotes are stripped, and inner quotes are kept as they are, so `"a"b"`
        // gives `a"b`.
        values.append(lines[i].mid(1, lines[i].size() - 2).toString());
    }
    return values;
}

} // namespace orv
