#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace orv {

// Kinds of drive, with the values of the old drive-type call so code that
// compares them keeps its meaning.
enum class DriveType : int {
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

// A mounted file system as the program sees a drive: its root (the mount
// point, ending in "/") and its kind.
struct Drive {
    QString root;
    DriveType type = DriveType::Fixed;
};

// The size of a drive and what the user may still write on it (the blocks
// the file system keeps for the system are not theirs).
struct DriveSpace {
    qint64 total = 0;
    qint64 available = 0;
    // The drive answered but told no size at all (fusefat with clusters
    // smaller than its blocks): its room is unknown, which is not none.
    bool untold = false;
};

// The drives of the machine, in the order of the mount table.
class Drives {
  public:
    virtual ~Drives() = default;
    virtual QList<Drive> drives() const = 0;
    // Nothing valid (total 0) when the drive cannot be asked; untold when
    // it answers without a size.
    virtual DriveSpace space(const QString &root) const = 0;
};

// Whether the kernel calls a block device (as the mount table names it)
// removable. Passed in so tables can be read without the devices.
using RemovableDeviceLookup = std::function<bool(const QString &device)>;

// The drives a mount table (the text of /proc/self/mounts) names. Pseudo
// file systems, the system's own mounts under /proc, /sys, /dev and /run,
// snap's packages, and FUSE mounts that show no disk, network share or
// encrypted store are left out; a file system mounted again on the same
// point hides the earlier one, which is left out too. A device mounted at
// more than one point (bind mounts) is one drive, at the first point the
// table names.
QList<Drive> drivesFromMountTable(const QByteArray &table, const RemovableDeviceLookup &isRemovable);

// The kernel's removable mark of the disk a device file belongs to (the
// disk itself or one of its partitions), read under sysRoot.
bool kernelSaysRemovable(const QString &device, const QString &sysRoot = QStringLiteral("/sys"));

// The space of the file system that holds path.
DriveSpace fileSystemSpace(const QString &path);

// Where in drives the drive that holds a path is: the deepest mount point
// the path lies under, links resolved while the path exists; -1 for none.
qsizetype driveIndexHolding(const QList<Drive> &drives, const QString &path);

// The type of the file system that holds path as a mount table (the text of
// /proc/self/mounts) names it ("ext4", "fuse.fusefat", ...): that of the
// deepest mount point the path lies under, links resolved while the path
// exists, and of the latest mount there; empty for none.
QString fileSystemTypeIn(const QByteArray &table, const QString &path);

// The same in the running system's mount table, read at each call.
QString fileSystemTypeHolding(const QString &path);

// Whether the disk that holds path is a vfat disk mounted through fusefat.
bool heldThroughFusefat(const QString &path);

// The roots of the drives of one kind, in their order.
QStringList driveRoots(const QList<Drive> &drives, DriveType type);

// The running system's drives, read from its mount table at each call, so
// a disc put in or taken out is seen at once.
class MountTableDrives : public Drives {
  public:
    QList<Drive> drives() const override;
    DriveSpace space(const QString &root) const override;
};

} // namespace orv
