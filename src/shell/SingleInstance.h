#pragma once

#include <QString>

#include <sys/file.h>

namespace orv {

// Keeps a second copy of the program from running beside the first: the
// first start holds an advisory lock on a lock file for as long as it runs.
// The system lets go of the lock when its holder ends, also when it crashed
// or was killed, so no lock is ever left behind. Taking the lock writes
// nothing but the empty lock file itself, so a refused start leaves no trace.
class SingleInstance {
  public:
    // Takes the lock on the open lock file as flock() does, errno telling why
    // it could not.
    using LockCall = int (*)(int fd, int operation);

    // lockPath: the lock file; defaultLockPath() for the program.
    explicit SingleInstance(const QString &lockPath, LockCall lock = ::flock);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // The user's runtime folder, or the temp folder when there is none, with
    // a name that holds the user's id so that users never share a lock.
    static QString defaultLockPath();

    enum class Lock {
        Taken,
        HeldByAnotherCopy,
        // No lock could be made (a folder or a link where the file goes, no
        // permission, a file system without locks): nothing tells of another
        // copy, so the start goes on.
        Unavailable,
    };
    Lock acquire();
    // Why the last acquire() found the lock Unavailable.
    QString failure() const;

  private:
    QString path_;
    LockCall lock_;
    QString failure_;
    int fd_ = -1;
};

} // namespace orv
