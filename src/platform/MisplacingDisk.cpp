/*
 * Tells whether a folder's disk may misplace writes, and whether the kernel reports it as a FUSE
 * mount.
 */
#include "platform/MisplacingDisk.h"

#include "platform/Drives.h"

#include <sys/statfs.h>

namespace orv {

bool diskMayMisplaceWrites(const QString &folder)
{
    return heldThroughFusefat(folder);
}

bool onFuseMount(const QByteArray &folder)
{
    constexpr long kFuseMagic = 0x65735546;
    struct statfs disk {};
    // A failing statfs counts as no FUSE mount.
    return ::statfs(folder.constData(), &disk) == 0 && long(disk.f_type) == kFuseMagic;
}

} // namespace orv
