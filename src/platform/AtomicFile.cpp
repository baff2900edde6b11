#include "platform/AtomicFile.h"

#include "platform/FileErrorNumbers.h"
#include "platform/HiddenTemporaryName.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

// The reason a write of path failed with the system's code.
void reportWriteFailure(FileWriteFailure *failure, const QString &path, int systemError)
{
    if (failure) {
        const int number = vb::fileErrorNumber(path, systemError, vb::FileAccess::Write);
        *failure = {number, vb::errorText(number)};
    }
}

// A link chain longer than this is taken for a loop.
constexpr int kMaxLinksFollowed = 40;

// The file a write of path replaces: path itself, or the file its links lead
// to, so that a link stays a link. Nothing, with errno set, when that is no
// regular file: a device or a pipe is never replaced by a file.
std::optional<QString> fileToReplace(const QString &path)
{
    QString target = path;
    for (int links = 0; links <= kMaxLinksFollowed; ++links) {
        struct stat info {};
        if (::lstat(QFile::encodeName(target).constData(), &info) != 0)
            return errno == ENOENT ? std::optional(target) : std::nullopt;
        if (S_ISREG(info.st_mode))
            return target;
        if (!S_ISLNK(info.st_mode)) {
            errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
            return std::nullopt;
        }
        target = QFileInfo(target).symLinkTarget();
    }
    errno = ELOOP;
    return std::nullopt;
}

} // namespace

bool writeFileAtomically(const QString &path, QByteArrayView bytes, MissingFolder folder, FileWriteFailure *failure)
{
    // The system's code is taken where a step fails, before anything else
    // (dropping the temporary file included) can replace it.
    const auto failed = [&](int systemError) {
        reportWriteFailure(failure, path, systemError);
        return false;
    };
    errno = 0;
    if (folder == MissingFolder::Make && !QDir().mkpath(QFileInfo(path).absolutePath()))
        return failed(errno);
    const std::optional<QString> target = fileToReplace(path);
    if (!target)
        return failed(errno);
    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly))
        return failed(errno);
    // A short write is no error to QIODevice, and a failed flush of the last
    // buffered bytes does not stop commit(): both are checked here, and the
    // temporary file is dropped instead of renamed over the good one.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        const int cause = errno;
        file.cancelWriting();
        return failed(cause);
    }
    return file.commit() || failed(errno);
}

namespace {

struct StagedReplacement {
    QByteArray target;
    QByteArray temporary; // empty until it exists
    bool hadFile = false;
    QByteArray oldFile; // a second name of the file being replaced; empty when there is none
};

bool writeWholeAndSync(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC; // nothing written and no reason given: no room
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
    staged.hadFile = ::lstat(staged.target.constData(), &old) == 0;
    if (staged.hadFile && S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return false;
    }
    // A fresh name: an existing file there, or a link, is never opened.
    int fd = -1;
    if (!makeHiddenName(target, staged.temporary, [&fd](const QByteArray &name) {
            fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd >= 0;
        }))
        return false;
    if (staged.hadFile && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    const bool written = writeWholeAndSync(fd, file.bytes);
    const int writeError = errno;
    if (::close(fd) != 0)
        return false;
    if (!written) {
        errno = writeError;
        return false;
    }
    // The old file keeps a second name until all are in place: the renames
    // then need not free its blocks, which keeps them quick, and a failed
    // one can put every file back. File systems without hard links do
    // without.
    if (staged.hadFile)
        makeHiddenName(target, staged.oldFile, [&staged](const QByteArray &name) {
            return ::link(staged.target.constData(), name.constData()) == 0;
        });
    return true;
}

void removeName(const QByteArray &name)
{
    if (!name.isEmpty())
        ::unlink(name.constData());
}

// Puts the old files of the first count targets back in their places, as
// far as they kept a second name.
void undoReplacements(const std::vector<StagedReplacement> &staged, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (!staged[i].oldFile.isEmpty())
            ::rename(staged[i].oldFile.constData(), staged[i].target.constData());
        else if (!staged[i].hadFile)
            ::unlink(staged[i].target.constData());
    }
}

} // namespace

std::optional<size_t> replaceFilesTogether(const std::vector<FileReplacement> &files, FileWriteFailure *failure)
{
    std::vector<StagedReplacement> staged(files.size());
    // The system's code is taken before the clean-up can replace it.
    const auto failed = [&](size_t i) {
        reportWriteFailure(failure, files[i].path, errno);
        for (const StagedReplacement &s : staged) {
            removeName(s.temporary);
            removeName(s.oldFile);
        }
        return i;
    };
    errno = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        if (!stageReplacement(files[i], staged[i]))
            return failed(i);
    }
    // rename() replaces a link at the target rather than the file behind it.
    for (size_t i = 0; i < staged.size(); ++i) {
        if (::rename(staged[i].temporary.constData(), staged[i].target.constData()) != 0) {
            const int cause = errno;
            undoReplacements(staged, i);
            errno = cause;
            return failed(i);
        }
    }
    for (StagedReplacement &s : staged) {
        s.temporary.clear();
        removeName(s.oldFile);
    }
    return std::nullopt;
}

void removeStaleTemporaries(const QString &folder)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    const time_t staleBefore = ::time(nullptr) - kStaleTemporaryAgeSeconds;
    while (const dirent *entry = ::readdir(dir)) {
        if (!isHiddenTemporaryName(entry->d_name))
            continue;
        struct stat file {};
        if (::fstatat(fd, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(file.st_mode) &&
            file.st_nlink == 1 && file.st_mtime < staleBefore)
            ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace orv
