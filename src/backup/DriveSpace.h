#pragma once

#include <QString>

namespace orv {

// The space of the drive that holds a folder. Free is what the person may
// still write (the space kept for the system is not theirs), used the rest.
struct DriveSpace {
    qint64 total = 0;
    qint64 free = 0;
    qint64 used = 0;
};

// The drive root of a folder: the mount point, of the drives the platform
// knows, that holds it (the deepest one when mounts nest), ending in "/".
// Empty when no drive holds it.
QString driveRootOf(const QString &folder);

// Nothing valid (total 0) when the drive cannot be asked.
DriveSpace driveSpaceOf(const QString &root);

// Whether space for required bytes is short: as much as is free counts as
// short, so that a backup never fills a disk to the last byte.
inline bool spaceIsShort(qint64 required, qint64 free)
{
    return required >= free;
}

} // namespace orv
