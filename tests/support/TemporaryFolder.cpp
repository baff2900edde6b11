/*
 * Removes a QTemporaryDir-made folder through removeTree rather than by path, and also registers
 * it with the watcher.
 */
#include "support/TemporaryFolder.h"
#include "support/RemovedAtExit.h"

#include <gtest/gtest.h>

namespace orv::test {

TemporaryFolder::TemporaryFolder()
{
    // With auto-remove off, QTemporaryDir's own destructor, which runs after this one, leaves the
    // path alone.
    setAutoRemove(false);
    removeAtProcessEnd(path());
}

TemporaryFolder::TemporaryFolder(const QString &templatePath) : QTemporaryDir(templatePath)
{
    setAutoRemove(false);
    removeAtProcessEnd(path());
}

TemporaryFolder::~TemporaryFolder()
{
    if (isValid()) {
        EXPECT_TRUE(removeTree(path())) << "the temporary folder " << path().toStdString() << " stays";
    }
}

} // namespace orv::test
