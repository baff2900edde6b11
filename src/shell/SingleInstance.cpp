#include "shell/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace orv {

namespace {

SingleInstance::Lock unavailable(const QString &path, int error, QString &failure)
{
    failure = QStringLiteral("the lock file %1 cannot be made or locked: %2")
                  .arg(path, QString::fromLocal8Bit(std::strerror(error)));
    return SingleInstance::Lock::Unavailable;
}

} // namespace

SingleInstance::SingleInstance(const QString &lockPath, LockCall lock) : path_(lockPath), lock_(lock) {}

SingleInstance::~SingleInstance()
{
    // Closing lets go of the lock; the empty file stays for the next start.
    if (fd_ >= 0)
        ::close(fd_);
}

QString SingleInstance::defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/orvanta-%1.lock").arg(::getuid());
}

SingleInstance::Lock SingleInstance::acquire()
{
    if (fd_ >= 0)
        return Lock::Taken;
    // No file contents and no sync to disk: the lock lives in the kernel, so
    // taking it costs no wait for the disk, and a killed holder's lock is
    // gone with it. O_NONBLOCK: a fifo put in the lock file's place cannot
    // hold the start up.
    const int fd =
        ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0600);
    if (fd < 0)
        return unavailable(path_, errno, failure_);
    if (lock_(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Lock::HeldByAnotherCopy : unavailable(path_, error, failure_);
    }
    fd_ = fd;
    return Lock::Taken;
}

QString SingleInstance::failure() const
{
    return failure_;
}

} // namespace orv
