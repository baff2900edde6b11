#include "platform/FileErrorNumbers.h"

#include "platform/VbRuntime.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace orv::vb {
namespace {

int fileErrorNumberOfPath(const QString &path, FileAccess access)
{
    const QFileInfo file(path);
    if (!file.absoluteDir().exists())
        return PathNotFound;
    if (access == FileAccess::Read && !file.exists())
        return FileNotFound;
    return PathFileAccessError;
}

} // namespace

int fileErrorNumber(const QString &path, int systemError, FileAccess access)
{
    switch (systemError) {
    case 0:
        return fileErrorNumberOfPath(path, access);
    case ENOENT:
        // Reading, the file is missing; writing, the folder it goes into.
        return access == FileAccess::Read ? FileNotFound : PathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return PathNotFound;
    // A file-size limit leaves no room for the file either.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DiskFull;
    // A read-only mount, or a folder this user may not write into: the
    // program's own number for a disk that refuses to be written.
    case EROFS:
    case EACCES:
        return PermissionDenied;
    case EIO:
        return DeviceIoError;
    case ENXIO:
    case ENODEV:
        return DeviceUnavailable;
    default:
        return PathFileAccessError;
    }
}

} // namespace orv::vb
