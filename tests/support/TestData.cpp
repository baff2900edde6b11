#include "support/TestData.h"

#include <QCoreApplication>
#include <QDir>

namespace orv::test {

QString testDataPath(const QString &relative)
{
    QString root = qEnvironmentVariable("ORVANTA_TEST_DATA");
    if (root.isEmpty())
        root = QCoreApplication::applicationDirPath() + QStringLiteral("/../../tests/data");
    return QDir(root).filePath(relative);
}

} // namespace orv::test
