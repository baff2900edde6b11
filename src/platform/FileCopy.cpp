#include "platform/FileCopy.h"

#include "platform/AtomicFile.h"
#include "platform/AtomicFileFaults.h"
#include "platform/Drives.h"
#include "platform/FileErrorNumbers.h"
#include "platform/FileOfPath.h"
#include "platform/MisplacingDisk.h"
#include "platform/VbRuntime.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

enum class CopySync { EachFile, ByCaller };

// How a file system that keeps no permission bits (vfat, and the same
// through FUSE) refuses to set them on a file of our own; the copy is whole
// without them. EOPNOTSUPP is ENOTSUP on Linux.
bool keepsNoPermissionBits(int systemError)
{
    return systemError == ENOSYS || systemError == EPERM || systemError == EOPNOTSUPP;
}

// What the chunk loops give for a copy that its caller stopped.
constexpr int kCopyStopped = ECANCELED;

FileWriteFailure fileCopyFailure(const QString &path, int systemError, vb::FileAccess access)
{
    if (systemError == kCopyStopped)
        return {vb::UserInterrupt, vb::errorText(vb::UserInterrupt)};
    return fileFailure(path, systemError, access);
}

constexpr size_t kCopyChunk = 1 << 20;

// The copy through the program's memory, for file systems that cannot copy
// between files themselves and for a copy whose bytes are counted and
// digested (seen, when given). The system's error code, 0 when done.
int copyThroughMemory(int from, int to, const std::function<bool()> &goOn, QCryptographicHash *seen = nullptr)
{
    const std::unique_ptr<char[]> buffer(new char[kCopyChunk]);
    for (;;) {
        const ssize_t n = ::read(from, buffer.get(), kCopyChunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        if (!writeWhole(to, QByteArrayView(buffer.get(), n)))
            return errno;
        if (seen)
            seen->addData(QByteArrayView(buffer.get(), n));
        waitAsAPlantedSlowDisk();
        if (goOn && !goOn())
            return kCopyStopped;
    }
}

// One chunk copied by the file system itself, as copy_file_range answers.
ssize_t copyChunkInFileSystem(int from, int to)
{
    if (copyBetweenFilesPlantedAway()) {
        errno = EXDEV;
        return -1;
    }
    return ::copy_file_range(from, nullptr, to, nullptr, kCopyChunk, 0);
}

// Copies the rest of from into to in chunks; the file system copies the
// bytes itself where it can (as cp does), which spares a pass through
// memory. The system's error code, 0 when done.
int copyChunks(int from, int to, const std::function<bool()> &goOn)
{
    bool started = false;
    for (;;) {
        const ssize_t n = copyChunkInFileSystem(from, to);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && !started && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
            return copyThroughMemory(from, to, goOn);
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        started = true;
        waitAsAPlantedSlowDisk();
        if (goOn && !goOn())
            return kCopyStopped;
    }
}

// Fills the copy's open fd from in; the system's error code of the step
// that failed, 0 when the copy is whole (and, for EachFile, on the disk).
// seen, when given, digests the bytes written.
int fillCopy(QFile &in, int fd, const struct stat &source, CopySync sync, const std::function<bool()> &goOn,
             QCryptographicHash *seen)
{
    if (const int cause = seen ? copyThroughMemory(in.handle(), fd, goOn, seen) : copyChunks(in.handle(), fd, goOn))
        return cause;
    const struct timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
    if (::futimens(fd, times) != 0)
        return errno;
    if (sync == CopySync::EachFile && ::fsync(fd) != 0)
        return errno;
    return 0;
}

// Whether the disk that holds folder tells its room and has too little for
// a copy of bytes, with what the older copy it replaces gives back. A disk
// that tells none (fusefat with 512-byte clusters) is given the try.
bool tellsTooLittleRoom(const QString &folder, qint64 bytes, qint64 givenBack)
{
    const DriveSpace space = fileSystemSpace(folder);
    return space.total > 0 && !space.untold && bytes > space.available + givenBack;
}

// The copy's file made under target's own name, for a disk that botches a
// rename (diskMayMisplaceWrites): an older file there goes first, and its
// permissions carry over where the disk keeps any. -1, with errno set, when
// none could be made; a failed setting of the permissions leaves the file
// made, with its system code in modeError.
int createInTargetsPlace(const QByteArray &target, const struct stat *old, int &modeError)
{
    if (old && ::unlink(target.constData()) != 0)
        return -1;
    const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 && old && S_ISREG(old->st_mode) && ::fchmod(fd, old->st_mode & 07777) != 0)
        modeError = errno;
    return fd;
}

std::optional<FileWriteFailure> copyFileThrough(const QString &source, const QString &target,
                                                const std::function<bool()> &goOn, CopySync sync,
                                                CopiedBytes *copied = nullptr)
{
    FileWriteFailure unreached;
    const std::optional<QString> targetFile = fileOfPath(target, LinkAtEnd::Replace, &unreached);
    if (!targetFile)
        return unreached;
    const QFileInfo sourceInfo(source);
    QFile in(source);
    errno = 0;
    if (!sourceInfo.isFile() || !in.open(QIODevice::ReadOnly))
        return fileFailure(source, errno, vb::FileAccess::Read);
    // Writing a file over itself through a temporary copy would cost a whole
    // copy and gain nothing.
    const QFileInfo targetInfo(*targetFile);
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == sourceInfo.canonicalFilePath())
        return std::nullopt;
    struct stat sourceStat {};
    if (::fstat(in.handle(), &sourceStat) != 0)
        return fileFailure(source, errno, vb::FileAccess::Read);
    const QByteArray finalName = QFile::encodeName(targetInfo.absoluteFilePath());
    struct stat older {};
    const bool hadTarget = ::lstat(finalName.constData(), &older) == 0;
    removeStaleTemporariesOf(targetInfo.absoluteFilePath());
    // Where a rename may land elsewhere, the copy is written once, in order,
    // under its own name: whole, or once it failed not there at all. The
    // older copy goes first there, so only for a copy not stopped before it
    // begins and that the room the disk tells takes.
    const bool inPlace = diskMayMisplaceWrites(targetInfo.absolutePath());
    if (inPlace && goOn && !goOn())
        return fileCopyFailure(target, kCopyStopped, vb::FileAccess::Write);
    if (inPlace && tellsTooLittleRoom(targetInfo.absolutePath(), sourceStat.st_size,
                                      hadTarget && S_ISREG(older.st_mode) ? older.st_size : 0))
        return fileFailure(target, ENOSPC, vb::FileAccess::Write);
    // Begun there, a copy stopped half way would lose both: a stop asked
    // meanwhile takes effect once it is whole, at the caller's next question.
    const std::function<bool()> goOnWhileCopying = inPlace && goOn ? std::function<bool()>([&goOn] {
        (void)goOn();
        return true;
    })
                                                                   : goOn;
    QByteArray written = inPlace ? finalName : QByteArray();
    int modeError = 0;
    const int fd = inPlace ? createInTargetsPlace(finalName, hadTarget ? &older : nullptr, modeError)
                           : createFileBeside(targetInfo, written, hadTarget ? &older : nullptr, false, &modeError);
    // Once gone, the older copy is told lost with any failure after.
    const auto failed = [&](int systemError) {
        FileWriteFailure failure = fileCopyFailure(target, systemError, vb::FileAccess::Write);
        struct stat left {};
        if (inPlace && hadTarget && ::lstat(finalName.constData(), &left) != 0)
            failure.cause = QStringLiteral("the earlier copy of this file was lost");
        return failure;
    };
    if (fd < 0)
        return failed(errno);
    struct stat made {};
    if (copied && ::fstat(fd, &made) == 0) {
        copied->device = made.st_dev;
        copied->inode = made.st_ino;
    }
    int cause = keepsNoPermissionBits(modeError) ? 0 : modeError;
    std::optional<QCryptographicHash> seen;
    if (copied)
        seen.emplace(QCryptographicHash::Sha256);
    if (cause == 0)
        cause = fillCopy(in, fd, sourceStat, sync, goOnWhileCopying, seen ? &*seen : nullptr);
    // A network file system may report the lack of room only now.
    if (::close(fd) != 0 && cause == 0)
        cause = errno;
    if (cause == 0 && !inPlace && ::rename(written.constData(), finalName.constData()) != 0)
        cause = errno;
    if (cause == 0) {
        if (copied) {
            copied->size = ::lseek(in.handle(), 0, SEEK_CUR);
            copied->sha256 = seen->result();
        }
        return std::nullopt;
    }
    ::unlink(written.constData());
    return failed(cause);
}

} // namespace

bool copyFileReplacing(const QString &source, const QString &target, const std::function<bool()> &goOn,
                       FileWriteFailure *failure)
{
    const std::optional<FileWriteFailure> failed = copyFileThrough(source, target, goOn, CopySync::EachFile);
    if (failed && failure)
        *failure = *failed;
    return !failed;
}

std::optional<FileWriteFailure> copyFileOfMany(const QString &source, const QString &target,
                                               const std::function<bool()> &goOn, CopiedBytes *copied)
{
    return copyFileThrough(source, target, goOn, CopySync::ByCaller, copied);
}

std::optional<FileWriteFailure> syncFileSystemOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fileFailure(path, errno, vb::FileAccess::Write);
    const int result = ::syncfs(fd);
    const int cause = errno;
    ::close(fd);
    if (result == 0)
        return std::nullopt;
    return fileCopyFailure(path, cause, vb::FileAccess::Write);
}

} // namespace orv
