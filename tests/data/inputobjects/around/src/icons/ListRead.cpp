/*
 * Reads the whole file at path through QFile, or nothing when opening fails.
 */
#include <QFile>

QByteArray listBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}
