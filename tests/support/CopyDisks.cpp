/*
 * Builds the test disk for one CopyDisk kind: a plain temporary folder, a bindfs disk or a fusefat
 * disk. Nothing is built when that kind is unavailable. failure() and folder() ask whichever of
 * the three members was made. put writes files through the bindfs backing folder when there is
 * one. fillButFor leaves only a given room: a file size limit for folder disks, or a filler file
 * on the FAT disk.
 */
#include "support/CopyDisks.h"

#include "support/TestData.h"

#include <QFile>

#include <sys/statvfs.h>

namespace orv::test {

const char *copyDiskName(CopyDisk disk)
{
    switch (disk) {
    case CopyDisk::Plain:
        return "a plain folder";
    case CopyDisk::Bindfs:
        return "a FUSE disk that renames as a disk should (bindfs)";
    case CopyDisk::Fusefat:
        return "a vfat stick through fusefat";
    }
    // Reached only for a value outside the listed kinds.
    return "";
}

DiskOfTest::DiskOfTest(CopyDisk kind) : kind_(kind)
{
    // With nothing built, failure() falls back to the unavailable() text and folder() returns
    // empty.
    if (!unavailable().isEmpty())
        return;
    if (kind == CopyDisk::Plain)
        plain_ = std::make_unique<TemporaryFolder>();
    else if (kind == CopyDisk::Bindfs)
        bind_ = std::make_unique<PrivateBindDisk>();
    else
        fat_ = std::make_unique<PrivateFatDisk>(2048, 8 * 1024 * 1024);
}

QString DiskOfTest::unavailable() const
{
    return kind_ == CopyDisk::Plain    ? QString()
           : kind_ == CopyDisk::Bindfs ? PrivateBindDisk::unavailable()
                                       : PrivateFatDisk::unavailable();
}

QString DiskOfTest::failure() const
{
    // The first member present decides; none present means the kind was unavailable.
    return plain_  ? (plain_->isValid() ? QString() : QStringLiteral("no temporary folder"))
           : bind_ ? bind_->failure()
           : fat_  ? fat_->failure()
                   : unavailable();
}

QString DiskOfTest::folder() const
{
    return plain_ ? plain_->path() : bind_ ? bind_->folder() : fat_ ? fat_->folder() : QString();
}

QString DiskOfTest::put(const QString &name, const QByteArray &bytes) const
{
    // Beside bindfs, so that the FUSE disk has had it closed long since.
    const QString through = bind_ ? bind_->backing() : folder();
    // Empty when placing failed; otherwise the path as seen through the test disk.
    return placeFile(through + u'/' + name, bytes) ? folder() + u'/' + name : QString();
}

std::unique_ptr<FileSizeLimit> DiskOfTest::fillButFor(qint64 roomBytes) const
{
    // Every disk but the FAT one gets a file size limit of roomBytes instead of a filler file.
    if (!fat_)
        return std::make_unique<FileSizeLimit>(rlim_t(roomBytes));
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder()).constData(), &disk) != 0)
        return nullptr;
    // f_frsize is used, with f_bsize when it is 0. For 1000 blocks of 4096 bytes with room
    // 1,000,000, the filler is 3,096,000 bytes; room above free space clamps it to 0.
    const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize ? disk.f_frsize : disk.f_bsize);
    (void)put(QStringLiteral("Filler"), QByteArray(std::max<qint64>(free - roomBytes, 0), 'f'));
    // Null here both when statvfs fails and after the filler has been written.
    return nullptr;
}

} // namespace orv::test
