#pragma once

#include "support/FileSizeLimit.h"
#include "support/PrivateBindDisk.h"
#include "support/PrivateFatDisk.h"
#include "support/TemporaryFolder.h"

#include <QString>

#include <memory>

namespace orv::test {

// The disks a copy over an older copy is tried on, each a test's own: a
// plain folder, a FUSE disk that renames as a disk should (bindfs), and a
// vfat stick through fusefat, which is written in place.
enum class CopyDisk { Plain, Bindfs, Fusefat };

const char *copyDiskName(CopyDisk disk);

class DiskOfTest {
  public:
    explicit DiskOfTest(CopyDisk kind);
    DiskOfTest(const DiskOfTest &) = delete;
    DiskOfTest &operator=(const DiskOfTest &) = delete;

    CopyDisk kind() const { return kind_; }
    // Why this machine has no such disk for a test; empty when it has.
    QString unavailable() const;
    // Why the disk could not be made; empty once it is.
    QString failure() const;
    QString folder() const;
    // Puts a file at folder()/name as another program made it a while ago;
    // its path, empty when it could not.
    QString put(const QString &name, const QByteArray &bytes) const;
    // Leaves the disk room for about roomBytes more while the answer lives:
    // the stick is filled (a file "Filler"), the others refuse to let a file
    // of this process grow past it, as a full disk would.
    [[nodiscard]] std::unique_ptr<FileSizeLimit> fillButFor(qint64 roomBytes) const;

  private:
    CopyDisk kind_;
    std::unique_ptr<TemporaryFolder> plain_;
    std::unique_ptr<PrivateBindDisk> bind_;
    std::unique_ptr<PrivateFatDisk> fat_;
};

} // namespace orv::test
