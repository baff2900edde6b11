#include "platform/ScratchFile.h"

#include "platform/AtomicFileFaults.h"
#include "platform/MisplacingDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

ScratchFile::~ScratchFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QString ScratchFile::folder()
{
    // As the system's tools take it, and named as it was given: Qt's own
    // temporary path is empty for a folder that does not exist, which would
    // leave the user a message naming none.
    const QString given = qEnvironmentVariable("TMPDIR");
    return QDir::cleanPath(QDir(given.isEmpty() ? QStringLiteral("/tmp") : given).absolutePath());
}

bool ScratchFile::neededFor(const AtomicFileWriter &writer)
{
    return diskMayMisplaceWrites(writer.target().absolutePath());
}

bool ScratchFile::open(FileWriteFailure *failure)
{
    const QByteArray where = QFile::encodeName(folder());
    if (unnamedFilesPlantedAway()) {
        fd_ = -1;
        errno = EOPNOTSUPP;
    } else {
        fd_ = ::open(where.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    }
    // A file system without unnamed files gets one that loses its name at once.
    if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        QByteArray name = where + "/.orvanta-scratch-XXXXXX";
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ >= 0)
            ::unlink(name.constData());
    }
    if (fd_ < 0) {
        const int cause = errno;
        if (failure)
            *failure = fileFailure(folder(), cause);
        return false;
    }
    return QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

bool ScratchFile::seek(qint64 pos)
{
    if (error_)
        return false;
    if (::lseek(fd_, off_t(pos), SEEK_SET) < 0) {
        error_ = errno;
        return false;
    }
    return QIODevice::seek(pos);
}

qint64 ScratchFile::size() const
{
    struct stat file {};
    return fd_ >= 0 && ::fstat(fd_, &file) == 0 ? qint64(file.st_size) : 0;
}

bool ScratchFile::failed(FileWriteFailure *failure) const
{
    if (error_ == 0)
        return false;
    if (failure)
        *failure = fileFailure(folder(), error_);
    return true;
}

qint64 ScratchFile::readData(char *data, qint64 maxSize)
{
    if (error_)
        return -1;
    for (;;) {
        const ssize_t n = ::read(fd_, data, size_t(maxSize));
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            error_ = errno;
            return -1;
        }
    }
}

qint64 ScratchFile::writeData(const char *data, qint64 size)
{
    if (error_)
        return -1;
    if (!writeWhole(fd_, QByteArrayView(data, size))) {
        error_ = errno;
        return -1;
    }
    return size;
}

} // namespace orv
