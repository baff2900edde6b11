#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace orv::test {

TemporaryFolder::TemporaryFolder()
{
    setAutoRemove(false);
}

TemporaryFolder::TemporaryFolder(const QString &templatePath) : QTemporaryDir(templatePath)
{
    setAutoRemove(false);
}

TemporaryFolder::~TemporaryFolder()
{
    if (isValid()) {
        EXPECT_TRUE(removeTree(path())) << "the temporary folder " << path().toStdString() << " stays";
    }
}

} // namespace orv::test
