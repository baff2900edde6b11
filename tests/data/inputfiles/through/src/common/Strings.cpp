#include <QFile>

// A QFile made of a Qt resource reads the program's own data.
QByteArray strings()
{
    QFile table(QStringLiteral(":/strings/strings.tsv"));
    return table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray();
}
