#include "support/TestData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace orv::test {

QString testDataPath(const QString &relative)
{
    QString root = qEnvironmentVariable("ORVANTA_TEST_DATA");
    if (root.isEmpty())
        root = QCoreApplication::applicationDirPath() + QStringLiteral("/../../tests/data");
    return QDir(root).filePath(relative);
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace orv::test
