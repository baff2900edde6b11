#pragma once

#include <QString>
#include <QTemporaryDir>

namespace orv::test {

// Removes a folder and everything below it, entry by entry from the
// descriptors of its folders, as the program's folder walker reads them:
// names in any bytes and trees deeper than the longest path the system opens
// go as well, and a link goes itself, never what it points to, also one at
// path. True when nothing of the folder is left (also when there was none).
bool removeTree(const QString &path);

// A temporary folder as QTemporaryDir makes it, removed whole when it goes.
// QTemporaryDir removes by path, so a folder holding a name that is no text
// or a tree past the longest path outlives it; this one leaves nothing,
// also when the test that made it fails, and a failure to remove it fails
// the test.
class TemporaryFolder : public QTemporaryDir {
  public:
    TemporaryFolder();
    explicit TemporaryFolder(const QString &templatePath);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder &) = delete;
    TemporaryFolder &operator=(const TemporaryFolder &) = delete;
};

} // namespace orv::test
