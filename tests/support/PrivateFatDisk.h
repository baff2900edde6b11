#pragma once

#include "support/TemporaryFolder.h"

#include <QProcess>
#include <QString>

namespace orv::test {

// A vfat disk of a test's own, a small image (32 MB and clusters of 2048
// bytes unless asked otherwise: a power of two from 512 to 32768; the FAT's
// width is what mkfs.vfat picks for them) mounted through
// fusefat as a stick is mounted on many desktops, where the machine lets a test mount one
// (/dev/fuse, fusefat and mkfs.vfat). It is unmounted when it goes,
// and also when the test is stopped or killed: fusefat ends with the test,
// and its mount helper unmounts it then.
class PrivateFatDisk {
  public:
    explicit PrivateFatDisk(int clusterBytes = 2048, qint64 diskBytes = 32 * 1024 * 1024);
    ~PrivateFatDisk();
    PrivateFatDisk(const PrivateFatDisk &) = delete;
    PrivateFatDisk &operator=(const PrivateFatDisk &) = delete;

    // Why this machine mounts no such disk for a test; empty when it does.
    static QString unavailable();
    // Why the disk could not be mounted; empty once it is.
    const QString &failure() const { return failure_; }
    // The disk's root folder, while it is mounted.
    QString folder() const { return root_.filePath(QStringLiteral("disk")); }
    int clusterBytes() const { return clusterBytes_; }

  private:
    QString mount();

    TemporaryFolder root_;
    QProcess fusefat_;
    QString failure_;
    int clusterBytes_;
    qint64 diskBytes_;
};

} // namespace orv::test
