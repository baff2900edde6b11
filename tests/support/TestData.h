#pragma once

#include <QByteArray>
#include <QString>

namespace orv::test {

// A file or folder of tests/data: $ORVANTA_TEST_DATA (set by CTest), else the
// source tree's tests/data seen from a build folder inside it.
QString testDataPath(const QString &relative);

// The file's bytes; empty when it cannot be read.
QByteArray fileContents(const QString &path);

} // namespace orv::test
