#include "platform/Drives.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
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
std::optional<DriveType> mountedDriveType(const QString &device, const QString &mountPoint, const QString &fsType)
{
    static const QStringList optical{QStringLiteral("iso9660"), QStringLiteral("udf")};
    static const QStringList remote{QStringLiteral("nfs"),   QStringLiteral("nfs4"),  QStringLiteral("cifs"),
                                    QStringLiteral("smb3"),  QStringLiteral("smbfs"), QStringLiteral("fuse.sshfs"),
                                    QStringLiteral("davfs"), QStringLiteral("afs")};
    static const QStringList memory{QStringLiteral("tmpfs"), QStringLiteral("ramfs")};
    if (optical.contains(fsType))
        return DriveType::CdRom;
    if (isUnder(mountPoint, "/run/media") || isUnder(mountPoint, "/media"))
        return device.startsWith(QLatin1String("/dev/")) ? std::optional(DriveType::Removable) : std::nullopt;
    for (const char *system : {"/proc", "/sys", "/dev", "/run"}) {
        if (isUnder(mountPoint, system))
            return std::nullopt;
    }
    if (remote.contains(fsType))
        return DriveType::Remote;
    if (memory.contains(fsType))
        return DriveType::RamDisk;
    // Containers and pooled disks name no device file.
    static const QStringList deviceless{QStringLiteral("overlay"), QStringLiteral("zfs")};
    if (device.startsWith(QLatin1String("/dev/")) || deviceless.contains(fsType))
        return DriveType::Fixed;
    return std::nullopt;
}

} // namespace

QList<Drive> drivesFromMountTable(const QByteArray &table)
{
    QList<Drive> drives;
    for (const QByteArray &line : table.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        const QString mountPoint = unescapedMountField(fields[1]);
        if (!mountPoint.startsWith(QLatin1Char('/')))
            continue;
        const std::optional<DriveType> type =
            mountedDriveType(unescapedMountField(fields[0]), mountPoint, QString::fromLatin1(fields[2]));
        const QString root = mountPoint.endsWith(QLatin1Char('/')) ? mountPoint : mountPoint + QLatin1Char('/');
        const auto same = std::find_if(drives.begin(), drives.end(), [&](const Drive &d) { return d.root == root; });
        if (same != drives.end())
            drives.erase(same);
        if (type)
            drives.append({root, *type});
    }
    return drives;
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
    // The mount table is a virtual file of unknown size: read it whole.
    QFile table(QStringLiteral("/proc/self/mounts"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    return drivesFromMountTable(table.readAll());
}

} // namespace orv
