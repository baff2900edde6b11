#include "platform/InputFile.h"

#include <algorithm>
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

// The file as far as the size it had when it was opened: what was added
// since is not there. The file keeps its own buffer, so small reads stay
// cheap without one here.
class SizeBoundDevice final : public QIODevice {
  public:
    SizeBoundDevice(QFile &file, qint64 size) : file_(file), size_(size)
    {
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }
    // A file that did not open is empty here, and is never seeked itself
    // (which Qt would warn of on the terminal).
    bool seek(qint64 pos) override
    {
        return pos <= size_ && (!file_.isOpen() || file_.seek(pos)) && QIODevice::seek(pos);
    }

  protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, size_ - file_.pos());
        return count > 0 ? file_.read(data, count) : 0;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

  private:
    QFile &file_;
    const qint64 size_;
};

} // namespace

InputFile::InputFile(const QString &path, qint64 maxBytes)
{
    open(path, maxBytes);
    bounded_ = std::make_unique<SizeBoundDevice>(file_, size_);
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
    permissionBits_ = info.st_mode & 0777;
}

void InputFile::fail(Failure failure, const QString &why)
{
    failure_ = failure;
    error_ = why;
}

QIODevice &InputFile::device()
{
    bounded_->seek(0);
    return *bounded_;
}

std::optional<QByteArray> InputFile::head(qint64 count)
{
    if (!isOpen() || !bounded_->seek(0))
        return std::nullopt;
    QByteArray bytes = bounded_->read(std::min(count, size_));
    if (readFailed())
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
