#pragma once

#include "support/RemoveTree.h"

#include <QString>
#include <QTemporaryDir>

namespace orv::test {

// A temporary folder as QTemporaryDir makes it, removed whole when it goes.
// QTemporaryDir removes by path, so a folder holding a name that is no text
// or a tree past the longest path outlives it; this one leaves nothing,
// also when the test that made it fails, and a failure to remove it fails
// the test. A test process that ends past its destructors (Ctrl+C, a kill)
// leaves it to the watcher (RemovedAtExit).
class TemporaryFolder : public QTemporaryDir {
  public:
    TemporaryFolder();
    explicit TemporaryFolder(const QString &templatePath);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;
};

} // namespace orv::test
