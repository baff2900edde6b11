#include "platform/MisplacingDisk.h"

#include <QFile>

#include <sys/statfs.h>

namespace orv {

bool diskMayMisplaceWrites(const QString &folder)
{
    constexpr long kFuseMagic = 0x65735546;
    struct statfs disk {};
    return ::statfs(QFile::encodeName(folder).constData(), &disk) != 0 || long(disk.f_type) == kFuseMagic;
}

} // namespace orv
