#include "platform/AppendFile.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

bool appendToFile(const QString &path, QByteArrayView bytes)
{
    // Without O_NONBLOCK, opening a pipe for writing waits for a reader that
    // may never come; with it the open fails at once (ENXIO) or succeeds, and
    // what was opened is looked at before a byte goes in.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && writeWhole(fd, bytes);
    return ::close(fd) == 0 && written;
}

} // namespace orv
