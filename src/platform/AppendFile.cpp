#include "platform/AppendFile.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

// Appends to the open file fd; the system's code of a failure, else 0.
[[nodiscard]] int appendTo(int fd, QByteArrayView bytes)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return errno;
    if (!S_ISREG(info.st_mode))
        return S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
    return writeWhole(fd, bytes) ? 0 : errno;
}

} // namespace

bool appendToFile(const QString &path, QByteArrayView bytes, FileWriteFailure *failure)
{
    if (namesNoFile(path, failure))
        return false;
    // Without O_NONBLOCK, opening a pipe for writing waits for a reader that
    // may never come; with it the open fails at once (ENXIO) or succeeds, and
    // what was opened is looked at before a byte goes in.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    int error = fd < 0 ? errno : appendTo(fd, bytes);
    if (fd >= 0 && ::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0 && failure)
        *failure = fileFailure(path, error);
    return error == 0;
}

} // namespace orv
