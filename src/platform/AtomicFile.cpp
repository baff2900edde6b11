#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

bool writeFileAtomically(const QString &path, QByteArrayView bytes, MissingFolder folder, FileWriteFailure *failure)
{
    QSaveFile file(path);
    const auto failed = [&](QFileDevice::FileError fallback) {
        if (failure) {
            const bool known = file.error() != QFileDevice::NoError;
            *failure = {int(known ? file.error() : fallback),
                        known ? file.errorString() : QStringLiteral("the folder cannot be made")};
        }
        return false;
    };
    if (folder == MissingFolder::Make && !QDir().mkpath(QFileInfo(path).absolutePath()))
        return failed(QFileDevice::OpenError);
    if (!file.open(QIODevice::WriteOnly))
        return failed(QFileDevice::OpenError);
    // A short write is no error to QIODevice, and a failed flush of the last
    // buffered bytes does not stop commit(): both are checked here, and the
    // temporary file is dropped instead of renamed over the good one.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return failed(QFileDevice::WriteError);
    }
    return file.commit() || failed(QFileDevice::WriteError);
}

namespace {

struct StagedReplacement {
    QByteArray target;
    QByteArray temporary; // empty until it exists
};

QByteArray temporaryNameBeside(const QFileInfo &target)
{
    return QFile::encodeName(
        target.absolutePath() + QStringLiteral("/.") + target.fileName() +
        QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
}

bool writeWholeAndSync(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return ::fsync(fd) == 0;
}

bool stageReplacement(const FileReplacement &file, StagedReplacement &staged)
{
    const QFileInfo target(file.path);
    staged.target = QFile::encodeName(target.absoluteFilePath());
    struct stat old {};
    const bool hadFile = ::lstat(staged.target.constData(), &old) == 0;
    if (hadFile && S_ISDIR(old.st_mode))
        return false;
    // A fresh name each time: an existing file there, or a link, is never opened.
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        const QByteArray name = temporaryNameBeside(target);
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            staged.temporary = name;
        else if (errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    if (hadFile && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    const bool written = writeWholeAndSync(fd, file.bytes);
    return ::close(fd) == 0 && written;
}

} // namespace

std::optional<size_t> replaceFilesTogether(const std::vector<FileReplacement> &files)
{
    std::vector<StagedReplacement> staged(files.size());
    const auto dropTemporaries = [&staged](size_t from) {
        for (size_t i = from; i < staged.size(); ++i)
            if (!staged[i].temporary.isEmpty())
                ::unlink(staged[i].temporary.constData());
    };
    for (size_t i = 0; i < files.size(); ++i) {
        if (!stageReplacement(files[i], staged[i])) {
            dropTemporaries(0);
            return i;
        }
    }
    // rename() replaces a link at the target rather than the file behind it.
    for (size_t i = 0; i < staged.size(); ++i) {
        if (::rename(staged[i].temporary.constData(), staged[i].target.constData()) != 0) {
            dropTemporaries(i);
            return i;
        }
    }
    return std::nullopt;
}

} // namespace orv
