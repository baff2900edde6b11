#pragma once

#include <QString>

namespace orv {

// Keeps a second copy of the program from running beside the first: the
// first start holds an advisory lock on a lock file for as long as it runs.
// The system lets go of the lock when its holder ends, also when it crashed
// or was killed, so no lock is ever left behind. Taking the lock writes
// nothing but the empty lock file itself, so a refused start leaves no trace.
class SingleInstance {
  public:
    // lockPath: the lock file; defaultLockPath() for the program.
    explicit SingleInstance(const QString &lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // The user's runtime folder, or the temp folder when there is none, with
    // a name that holds the user's id so that users never share a lock.
    static QString defaultLockPath();

    // False when another running copy holds the lock, or when the lock file
    // cannot be made at all.
    bool acquire();

  private:
    QString path_;
    int fd_ = -1;
};

} // namespace orv
