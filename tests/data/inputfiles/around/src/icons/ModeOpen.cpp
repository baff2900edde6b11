#include <QFile>

// Nothing written where the file is opened shows that its mode only writes.
QByteArray given(const QString &path, QIODevice::OpenMode m)
{
    QFile f(path);
    return f.open(m) ? f.readAll() : QByteArray();
}

bool held(QFile &file, bool append)
{
    const QIODevice::OpenMode mode = append ? QIODevice::Append : QIODevice::WriteOnly;
    return file.open(mode);
}

uchar *mapped(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::OpenMode(1)) ? f.map(0, f.size()) : nullptr;
}
