#include "platform/MisplacingDisk.h"

#include "platform/Drives.h"

namespace orv {

bool diskMayMisplaceWrites(const QString &folder)
{
    return fileSystemTypeHolding(folder) == QLatin1String("fuse.fusefat");
}

} // namespace orv
