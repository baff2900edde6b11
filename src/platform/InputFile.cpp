#include "platform/InputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

InputFile::Failure failureOfErrno(int error)
{
    return error == ENOENT || error == ENOTDIR ? InputFile::Failure::Missing : InputFile::Failure::Unreadable;
}

} // namespace

InputFile::InputFile(const QString &path, qint64 maxBytes)
{
    open(path, maxBytes);
}

void InputFile::open(const QString &path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // The type is looked at before opening, so that a pipe or a device is
    // never opened at all; the open cannot wait either, and the type is
    // checked again on what was opened, in case the name changed meanwhile.
    if (::stat(name.constData(), &info) != 0)
        return fail(failureOfErrno(errno), QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(info.st_mode))
        return fail(Failure::NotARegularFile, QStringLiteral("not a regular file"));
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(failureOfErrno(errno), QString::fromLocal8Bit(std::strerror(errno)));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(Failure::NotARegularFile, QStringLiteral("not a regular file"));
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        return fail(Failure::TooLarge,
                    QStringLiteral("file of %1 bytes, more than %2").arg(info.st_size).arg(maxBytes));
    }
    if (!file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(Failure::Unreadable, file_.errorString());
    }
    size_ = info.st_size;
}

void InputFile::fail(Failure failure, const QString &why)
{
    failure_ = failure;
    error_ = why;
}

std::optional<QByteArray> InputFile::readAll()
{
    if (!isOpen())
        return std::nullopt;
    if (!file_.seek(0))
        return std::nullopt;
    QByteArray bytes = file_.read(size_);
    if (file_.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

ReadState readStateOf(InputFile::Failure failure)
{
    switch (failure) {
    case InputFile::Failure::None:
        return ReadState::Read;
    case InputFile::Failure::Missing:
        return ReadState::Missing;
    default:
        return ReadState::Unreadable;
    }
}

} // namespace orv
