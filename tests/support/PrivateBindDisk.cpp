#include "support/PrivateBindDisk.h"

#include "support/FuseMount.h"

#include <QDir>

namespace orv::test {

QString PrivateBindDisk::unavailable()
{
    return fuseUnavailable({QStringLiteral("bindfs"), QStringLiteral("fusermount")});
}

PrivateBindDisk::PrivateBindDisk()
{
    failure_ = unavailable();
    if (!failure_.isEmpty())
        return;
    if (!root_.isValid() || !QDir().mkpath(folder()) || !QDir().mkpath(backing())) {
        failure_ = QStringLiteral("no folders for the disk in ") + root_.path();
        return;
    }
    // bindfs asks for allow_other unless told not to, which fusermount
    // refuses an ordinary user where /etc/fuse.conf has no user_allow_other
    // (Debian's as shipped); the test's own process is the disk's only user.
    failure_ = startFuseMount(bindfs_, QStringLiteral("bindfs"),
                              {QStringLiteral("-f"), QStringLiteral("--no-allow-other"), QStringLiteral("-o"),
                               QStringLiteral("auto_unmount"), backing(), folder()},
                              folder(), root_.filePath(QStringLiteral("bindfs.log")));
}

PrivateBindDisk::~PrivateBindDisk()
{
    unmountFuse(folder(), bindfs_);
}

} // namespace orv::test
