#include "platform/Drives.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/statvfs.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace orv {
namespace {

// The mount table writes blanks, tabs, line ends and backslashes of a path as
// a backslash and three octal digits.
QString unescapedMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const auto isOctal = [&](qsizetype at) { return at < field.size() && field[at] >= '0' && field[at] <= '7'; };
        if (field[i] == '\\' && isOctal(i + 1) && isOctal(i + 2) && isOctal(i + 3)) {
            out.append(char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
        } else {
            out.append(field[i]);
        }
    }
    return QString::fromUtf8(out);
}

bool isUnder(const QString &mountPoint, const char *folder)
{
    const QLatin1String base(folder);
    return mountPoint == base || mountPoint.startsWith(base + QLatin1Char('/'));
}

// The kind of a mounted file system; empty for the ones that are no drive.
//
// A FUSE file system is a drive by what it shows. One that reads a stick or
// a disk is a drive as a kernel mount of that disk would be: any that names
// the device it reads (fuseblk, as ntfs-3g and exfat-fuse mount a disk,
// always does), and those that name themselves or an image instead
// (fusefat, exfat). One that reaches over the network is a remote drive
// wherever it is mounted, as an nfs share is. An encrypted store shows the
// user's own files, readable nowhere else, and the picture search walks
// each drive without leaving its file system, so such a store (a kernel one
// too) is a fixed drive. Every other FUSE kind is no drive: a program's own
// mount (an AppImage under /tmp/.mount_*, snapfuse, gvfsd-fuse, the
// document portal, lxcfs) holds nothing the user keeps, and a view of
// folders that lie on a drive already (bindfs) would be searched twice. A
// backup onto such a folder still has its room checked: no drive holds it
// on its own file system, so the folder itself is asked.
std::optional<DriveType> mountedDriveType(const QString &device, const QString &mountPoint, const QString &fsType,
                                          const RemovableDeviceLookup &isRemovable)
{
    static const QStringList optical{QStringLiteral("iso9660"), QStringLiteral("udf")};
    static const QStringList remote{
        QStringLiteral("nfs"),       QStringLiteral("nfs4"),          QStringLiteral("cifs"),
        QStringLiteral("smb3"),      QStringLiteral("smbfs"),         QStringLiteral("davfs"),
        QStringLiteral("afs"),       QStringLiteral("fuse.sshfs"),    QStringLiteral("fuse.rclone"),
        QStringLiteral("fuse.s3fs"), QStringLiteral("fuse.curlftpfs")};
    static const QStringList encrypted{QStringLiteral("fuse.gocryptfs"), QStringLiteral("fuse.encfs"),
                                       QStringLiteral("fuse.cryfs"), QStringLiteral("ecryptfs")};
    static const QStringList namelessDiskReaders{QStringLiteral("fuse.fusefat"), QStringLiteral("fuse.exfat")};
    static const QStringList memory{QStringLiteral("tmpfs"), QStringLiteral("ramfs")};
    // Containers and pooled disks name no device file.
    static const QStringList deviceless{QStringLiteral("overlay"), QStringLiteral("zfs")};
    if (optical.contains(fsType))
        return DriveType::CdRom;
    const bool media = isUnder(mountPoint, "/run/media") || isUnder(mountPoint, "/media");
    // The system's own mounts, and the packages snap mounts.
    for (const char *system : {"/proc", "/sys", "/dev", "/run", "/snap", "/var/lib/snapd/snap"}) {
        if (isUnder(mountPoint, system) && !media)
            return std::nullopt;
    }
    if (remote.contains(fsType))
        return DriveType::Remote;
    if (encrypted.contains(fsType))
        return DriveType::Fixed;
    // A FUSE program is reached through /dev/fuse, which some name as their
    // source: that is no disk.
    const bool namesDevice = device.startsWith(QLatin1String("/dev/")) && device != QLatin1String("/dev/fuse");
    const bool fuse = fsType == QLatin1String("fuse") || fsType.startsWith(QLatin1String("fuse."));
    const bool readsDisk = namesDevice || namelessDiskReaders.contains(fsType);
    if (media)
        return readsDisk ? std::optional(DriveType::Removable) : std::nullopt;
    if (fuse && !readsDisk)
        return std::nullopt;
    if (memory.contains(fsType))
        return DriveType::RamDisk;
    if (namesDevice)
        return isRemovable && isRemovable(device) ? DriveType::Removable : DriveType::Fixed;
    if (deviceless.contains(fsType) || readsDisk)
        return DriveType::Fixed;
    return std::nullopt;
}

struct MountedDrive {
    Drive drive;
    QString source;
};

// Whether the mount table's source names one file system wherever it is
// mounted; a memory or overlay file system is a new one at each mount.
bool sourceIsOneFileSystem(const MountedDrive &mounted)
{
    return mounted.source.startsWith(QLatin1String("/dev/")) || mounted.drive.type == DriveType::Remote;
}

qint64 clampedBytes(unsigned long long blocks, unsigned long long blockSize)
{
    constexpr auto most = std::numeric_limits<qint64>::max();
    if (blockSize != 0 && blocks > static_cast<unsigned long long>(most) / blockSize)
        return most;
    return qint64(blocks * blockSize);
}

QString withClosingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// A path as the mount table names what holds it, ending in "/": the
// nearest folder of it that exists as the system reaches it, links
// resolved, and the rest as written.
QString resolvedFolderPath(const QString &path)
{
    QString existing = toSlashes(path);
    if (!existing.startsWith(QLatin1Char('/')))
        existing = QDir::currentPath() + QLatin1Char('/') + existing;
    QString rest;
    for (;;) {
        const QString found = QFileInfo(existing).canonicalFilePath();
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (!found.isEmpty() || slash <= 0)
            return withClosingSlash(QDir::cleanPath((found.isEmpty() ? existing : found) + rest));
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
}

QByteArray runningMountTable()
{
    // The mount table is a virtual file of unknown size: read it whole.
    QFile table(QStringLiteral("/proc/self/mounts"));
    return table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray();
}

} // namespace

QList<Drive> drivesFromMountTable(const QByteArray &table, const RemovableDeviceLookup &isRemovable)
{
    QList<MountedDrive> visible;
    for (const QByteArray &line : table.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        const QString mountPoint = unescapedMountField(fields[1]);
        if (!mountPoint.startsWith(QLatin1Char('/')))
            continue;
        const QString source = unescapedMountField(fields[0]);
        const std::optional<DriveType> type =
            mountedDriveType(source, mountPoint, QString::fromLatin1(fields[2]), isRemovable);
        const QString root = withClosingSlash(mountPoint);
        visible.removeIf([&](const MountedDrive &m) { return m.drive.root == root; });
        if (type)
            visible.append({{root, *type}, source});
    }
    QList<Drive> drives;
    for (qsizetype i = 0; i < visible.size(); ++i) {
        const auto seenBefore = [&](const MountedDrive &earlier) { return earlier.source == visible[i].source; };
        if (!sourceIsOneFileSystem(visible[i]) || std::none_of(visible.begin(), visible.begin() + i, seenBefore))
            drives.append(visible[i].drive);
    }
    return drives;
}

bool kernelSaysRemovable(const QString &device, const QString &sysRoot)
{
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    if (name.isEmpty())
        return false;
    // A partition's entry lies in the folder of its disk.
    const QString entry = QFileInfo(sysRoot + QStringLiteral("/class/block/") + name).canonicalFilePath();
    if (entry.isEmpty())
        return false;
    const bool partition = QFileInfo::exists(entry + QStringLiteral("/partition"));
    const QString disk = partition ? QFileInfo(QFileInfo(entry).path()).fileName() : name;
    QFile mark(sysRoot + QStringLiteral("/block/") + disk + QStringLiteral("/removable"));
    return mark.open(QIODevice::ReadOnly) && mark.readAll().trimmed() == "1";
}

DriveSpace fileSystemSpace(const QString &path)
{
    struct statvfs info {};
    if (path.isEmpty() || statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    const unsigned long long blockSize = info.f_frsize ? info.f_frsize : info.f_bsize;
    return {clampedBytes(info.f_blocks, blockSize), clampedBytes(info.f_bavail, blockSize), info.f_blocks == 0};
}

qsizetype driveIndexHolding(const QList<Drive> &drives, const QString &path)
{
    const QString full = resolvedFolderPath(path);
    qsizetype best = -1;
    for (qsizetype i = 0; i < drives.size(); ++i) {
        const QString root = withClosingSlash(drives[i].root);
        if (full.startsWith(root) && (best < 0 || root.size() > withClosingSlash(drives[best].root).size()))
            best = i;
    }
    return best;
}

QString fileSystemTypeIn(const QByteArray &table, const QString &path)
{
    const QString full = resolvedFolderPath(path);
    QString type;
    qsizetype deepest = -1;
    for (const QByteArray &line : table.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        const QString root = withClosingSlash(unescapedMountField(fields[1]));
        // A later mount on the same point hides the earlier one.
        if (root.startsWith(QLatin1Char('/')) && full.startsWith(root) && root.size() >= deepest) {
            deepest = root.size();
            type = QString::fromLatin1(fields[2]);
        }
    }
    return type;
}

QString fileSystemTypeHolding(const QString &path)
{
    return fileSystemTypeIn(runningMountTable(), path);
}

bool heldThroughFusefat(const QString &path)
{
    return fileSystemTypeHolding(path) == QLatin1String("fuse.fusefat");
}

QStringList driveRoots(const QList<Drive> &drives, DriveType type)
{
    QStringList roots;
    for (const Drive &drive : drives) {
        if (drive.type == type)
            roots.append(drive.root);
    }
    return roots;
}

QList<Drive> MountTableDrives::drives() const
{
    return drivesFromMountTable(runningMountTable(), [](const QString &device) { return kernelSaysRemovable(device); });
}

DriveSpace MountTableDrives::space(const QString &root) const
{
    return fileSystemSpace(root);
}

} // namespace orv
