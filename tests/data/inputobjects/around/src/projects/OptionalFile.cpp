/*
 * Emplaces a QFile in an optional, opens it as a QIODevice and reads it whole.
 */
#include <QFile>
#include <optional>

QByteArray later(const QString &path)
{
    std::optional<QFile> file;
    file.emplace(path);
    return static_cast<QIODevice &>(*file).open(QIODevice::ReadOnly) ? file->readAll() : QByteArray();
}
