// The platform layer may open files itself: InputFile is made of this.
#include <QFile>

QByteArray rawRead(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
