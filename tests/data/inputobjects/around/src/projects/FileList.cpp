/*
 * Makes one QFile per path in a list, then reads the front file whole.
 */
#include <QFile>
#include <list>

QByteArray first(const QStringList &paths)
{
    std::list<QFile> files;
    for (const QString &path : paths)
        files.emplace_back(path);
    QIODevice &device = files.front();
    return device.open(QIODevice::ReadOnly) ? device.readAll() : QByteArray();
}
