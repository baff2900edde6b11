#include "platform/AppendFile.h"

#include <QFile>
#include <cerrno>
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
    bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        done += written ? n : 0;
    }
    return ::close(fd) == 0 && written;
}

} // namespace orv
