#pragma once

#include <QLockFile>
#include <QString>

namespace orv {

// Keeps a second copy of the program from running beside the first: the
// first start holds a lock file for as long as it runs. Taking the lock writes
// nothing but the lock file itself, so a refused start leaves no trace.
class SingleInstance {
  public:
    // lockPath: the lock file; defaultLockPath() for the program.
    explicit SingleInstance(const QString &lockPath);

    // The user's runtime folder, or the temp folder when there is none, with
    // a name that holds the user's id so that users never share a lock.
    static QString defaultLockPath();

    // False when another running copy holds the lock. A lock left behind by
    // a copy that crashed is taken over.
    bool acquire();

  private:
    QLockFile lock_;
};

} // namespace orv
