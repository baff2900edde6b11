/*
 * Reads a whole file through QFile under an alias name, or nothing on failure.
 */
#include <QFile>

using Source = QFile;

QByteArray bytes(const QString &path)
{
    Source source(path);
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}
