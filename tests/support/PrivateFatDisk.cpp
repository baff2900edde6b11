/*
 * Gives a test a FAT disk of a chosen size and cluster size. mount makes the image file, formats
 * it with mkfs.vfat and starts fusefat on folder(); it stops at the first step that fails.
 * failure_ holds why the disk is missing, or is empty once it is mounted. The destructor unmounts
 * it.
 */
#include "support/PrivateFatDisk.h"

#include "support/FuseMount.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace orv::test {
namespace {

// Passed to mkfs.vfat -S. The cluster size in sectors is clusterBytes_ / 512, so 4096 gives 8, and
// a size that is not a multiple of 512 is rounded down.
constexpr int kSectorBytes = 512;

} // namespace

QString PrivateFatDisk::unavailable()
{
    return fuseUnavailable({QStringLiteral("fusefat"), QStringLiteral("mkfs.vfat"), QStringLiteral("fusermount")});
}

PrivateFatDisk::PrivateFatDisk(int clusterBytes, qint64 diskBytes) : clusterBytes_(clusterBytes), diskBytes_(diskBytes)
{
    failure_ = unavailable();
    if (failure_.isEmpty())
        failure_ = mount();
}

PrivateFatDisk::~PrivateFatDisk()
{
    unmountFuse(folder(), fusefat_);
}

QString PrivateFatDisk::mount()
{
    const QString image = root_.filePath(QStringLiteral("disk.img"));
    QFile file(image);
    // resize fixes the image at diskBytes_, which is the size that mkfs.vfat then formats.
    if (!root_.isValid() || !QDir().mkpath(folder()) || !file.open(QIODevice::WriteOnly) || !file.resize(diskBytes_))
        return QStringLiteral("no room for the disk's image in ") + root_.path();
    file.close();
    // Only /usr/sbin and /sbin are searched, not PATH; a program found in neither leaves an empty
    // path for runFuseTool.
    const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"),
                                                        {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (QString made = runFuseTool(mkfs, {QStringLiteral("-S"), QString::number(kSectorBytes), QStringLiteral("-s"),
                                          QString::number(clusterBytes_ / kSectorBytes), image});
        !made.isEmpty())
        return made;
    // fusefat says much once the disk is full.
    return startFuseMount(
        fusefat_, QStringLiteral("fusefat"),
        {QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("rw+,auto_unmount"), image, folder()}, folder(),
        root_.filePath(QStringLiteral("fusefat.log")));
}

} // namespace orv::test
