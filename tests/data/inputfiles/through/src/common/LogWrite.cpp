#include <QDialog>
#include <QFile>

// A file opened with a mode written out that only writes reads nothing, and
// neither does a dialog's open().
bool append(const QString &path, const QByteArray &line)
{
    QFile log(path);
    return log.open(QIODevice::WriteOnly | QIODevice::Append) && log.write(line) == line.size();
}

bool create(QFile &file, QDialog *asking)
{
    asking->open();
    return file.open(QIODeviceBase::NewOnly |
                     QIODevice::OpenModeFlag::WriteOnly);
}
