#pragma once

#include "support/TemporaryFolder.h"

#include <QProcess>
#include <QString>

namespace orv::test {

// A FUSE disk of a test's own that renames as a disk should, as a home
// folder on sshfs, gocryptfs or bindfs does: a bindfs view of a folder of
// the test's own, mounted where the machine lets a test mount one (/dev/fuse
// and bindfs). It is unmounted when it goes, and also when the test is
// stopped or killed: bindfs ends with the test, and its mount helper
// unmounts it then.
class PrivateBindDisk {
  public:
    PrivateBindDisk();
    ~PrivateBindDisk();
    PrivateBindDisk(const PrivateBindDisk &) = delete;
    PrivateBindDisk &operator=(const PrivateBindDisk &) = delete;

    // Why this machine mounts no such disk for a test; empty when it does.
    static QString unavailable();
    // Why the disk could not be mounted; empty once it is.
    const QString &failure() const { return failure_; }
    // The disk's root folder, while it is mounted.
    QString folder() const { return root_.filePath(QStringLiteral("disk")); }
    // The folder it shows, reached without FUSE.
    QString backing() const { return root_.filePath(QStringLiteral("backing")); }

  private:
    TemporaryFolder root_;
    QProcess bindfs_;
    QString failure_;
};

} // namespace orv::test
