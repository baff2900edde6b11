#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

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

// The drives of the machine, in the order of the mount table.
class Drives {
  public:
    virtual ~Drives() = default;
    virtual QList<Drive> drives() const = 0;
};

// The drives a mount table (the text of /proc/self/mounts) names. Pseudo
// file systems and the system's own mounts under /proc, /sys, /dev and /run
// are left out; a file system mounted again on the same point hides the
// earlier one, which is left out too.
QList<Drive> drivesFromMountTable(const QByteArray &table);

// The roots of the drives of one kind, in their order.
QStringList driveRoots(const QList<Drive> &drives, DriveType type);

// The running system's drives, read from its mount table at each call, so
// a disc put in or taken out is seen at once.
class MountTableDrives : public Drives {
  public:
    QList<Drive> drives() const override;
};

} // namespace orv
