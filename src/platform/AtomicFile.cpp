#include "platform/AtomicFile.h"

#include "platform/AtomicFileFaults.h"
#include "platform/FileErrorNumbers.h"
#include "platform/FileOfPath.h"
#include "platform/HiddenTemporaryName.h"
#include "platform/LongestName.h"
#include "platform/RefusedNameCharacters.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace orv {

namespace {

// What a test planted (platform/AtomicFileFaults); nothing in the program.
std::atomic<int> plantedSyncError{0};
std::atomic<bool> plantedNoUnnamedFiles{false};
std::atomic<int> plantedModeError{0};
std::atomic<int> plantedCreateError{0};
std::atomic<int> plantedChunkDelayMs{0};
std::atomic<bool> plantedNoCopyBetweenFiles{false};
std::atomic<int> plantedWriteBackError{0};
std::atomic<int> plantedWriteAfterWriteBackError{0};

int syncToDisk(int fd)
{
    if (const int error = plantedSyncError.load(std::memory_order_relaxed)) {
        errno = error;
        return -1;
    }
    return ::fsync(fd);
}

int openUnnamedFileIn(const QByteArray &folder)
{
    if (unnamedFilesPlantedAway()) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

void removeStaleTemporariesOfFile(const QByteArray &file);

// The folder file lies in, file given as the file system holds its name, absolute.
QByteArray folderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    return slash == 0 ? QByteArray("/") : file.left(slash);
}

void reportWriteFailure(FileWriteFailure *failure, const QString &path, int systemError)
{
    if (failure)
        *failure = fileFailure(path, systemError);
}

QString kindOfSpecialFile(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

// The file a write of path replaces: the file path leads to (fileOfPath),
// so that a link stays a link, as the file system holds its name. Nothing,
// with failure set, when that is no regular file: a device or a pipe is
// never replaced by a file, nor written into, and failure's cause then says
// so in plain words.
std::optional<QByteArray> fileToReplace(const QString &path, FileWriteFailure *failure)
{
    const std::optional<QByteArray> target = fileOfPathBytes(QFile::encodeName(path), LinkAtEnd::Follow, failure);
    if (!target)
        return std::nullopt;
    struct stat info {};
    if (::lstat(target->constData(), &info) != 0 && errno == ENOENT)
        return target;
    if (S_ISREG(info.st_mode))
        return target;
    const int cause = S_ISDIR(info.st_mode) ? EISDIR : info.st_mode ? EINVAL : errno;
    reportWriteFailure(failure, path, cause);
    if (cause == EINVAL && failure)
        failure->cause =
            QFileInfo(path).isSymLink()
                ? QStringLiteral("it is a link to %1, which is %2, no regular file, and nothing is "
                                 "written through a link but into a regular file")
                      .arg(QDir::toNativeSeparators(QFile::decodeName(*target)), kindOfSpecialFile(info.st_mode))
                : QStringLiteral("it is %1, no regular file, so nothing is written into it")
                      .arg(kindOfSpecialFile(info.st_mode));
    return std::nullopt;
}

// Whether the disk that fd's file lies on tells of room for bytes more. fusefat
// refuses a write with EPERM once the disk is full, and tells no room at
// all: a write it refuses is then taken for a full disk, as it is on any
// other disk.
bool roomOnDiskOf(int fd, qint64 bytes)
{
    struct statvfs disk {};
    return ::fstatvfs(fd, &disk) == 0 && qint64(disk.f_bavail) * qint64(disk.f_frsize) >= bytes;
}

int setPermissionBits(int fd, mode_t bits)
{
    if (const int error = plantedModeError.load(std::memory_order_relaxed)) {
        errno = error;
        return -1;
    }
    return ::fchmod(fd, bits);
}

} // namespace

FileWriteFailure fileFailure(const QString &path, int systemError, vb::FileAccess access)
{
    // As the runtime tells a name the system refuses: 52, not an access error.
    const QString refused = access == vb::FileAccess::Write ? refusedNameCharactersCause(path, systemError) : QString();
    if (!refused.isEmpty())
        return {vb::BadFileNameOrNumber, vb::errorText(vb::BadFileNameOrNumber), systemError, refused};
    const int number = vb::fileErrorNumber(path, systemError, access);
    // "Path not found" would send the user looking for a folder that is there.
    // Too long is the file's own name where that passes its folder's limit,
    // else the path (a deep folder reached through short links); ELOOP is
    // a loop or a chain past the system's limit, which only a walk of the
    // links tells apart (fileOfPath does).
    const QString cause =
        systemError == ENAMETOOLONG ? nameTooLongForItsFolder(QFile::encodeName(path))
                                          ? QStringLiteral("the name is too long for the disk")
                                          : QStringLiteral("the path to it is too long for the system")
        : systemError == ELOOP ? QStringLiteral("its links lead round in a loop, or through more links than the system "
                                                "follows, to no file")
        : systemError == ENOENT && access == vb::FileAccess::Write
            ? QStringLiteral("the folder it goes into is not there")
            : QString();
    return {number, vb::errorText(number), systemError, cause};
}

QString failureInWords(const FileWriteFailure &failure)
{
    return failure.cause.isEmpty() ? failure.description : failure.description + QLatin1String(": ") + failure.cause;
}

QString whyNotWritten(const FileWriteFailure &failure)
{
    if (!failure.cause.isEmpty())
        return failure.cause;
    return failure.systemError ? QString::fromLocal8Bit(std::strerror(failure.systemError)) : QString();
}

QString withWhyNotWritten(const QString &text, const QString &path, const FileWriteFailure &failure)
{
    const QString why = whyNotWritten(failure);
    if (namesNoFile(path) || why.isEmpty())
        return withWhyNoFileIsNamed(text, path);
    return text + QStringLiteral("\r\n") +
           QStringLiteral("The file %1 could not be written: %2.").arg(QDir::toNativeSeparators(path), why);
}

bool namesNoFile(const QString &path, FileWriteFailure *failure)
{
    if (!namesNoFile(path))
        return false;
    if (failure)
        *failure = {vb::BadFileNameOrNumber, vb::errorText(vb::BadFileNameOrNumber), ENOENT,
                    QStringLiteral("no file name was given")};
    return true;
}

bool writeWhole(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC; // nothing written and no reason given: no room
        if (n < 0 && errno == EPERM && !roomOnDiskOf(fd, bytes.size() - done))
            errno = ENOSPC;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

PlantedAtomicFileFaults::PlantedAtomicFileFaults(const AtomicFileFaults &faults)
{
    plantedSyncError = faults.syncError;
    plantedNoUnnamedFiles = faults.noUnnamedFiles;
    plantedModeError = faults.modeError;
    plantedCreateError = faults.createError;
    plantedChunkDelayMs = faults.chunkDelayMs;
    plantedNoCopyBetweenFiles = faults.noCopyBetweenFiles;
    plantedWriteBackError = faults.writeBackError;
    plantedWriteAfterWriteBackError = faults.writeAfterWriteBackError;
}

PlantedAtomicFileFaults::~PlantedAtomicFileFaults()
{
    plantedSyncError = 0;
    plantedNoUnnamedFiles = false;
    plantedModeError = 0;
    plantedCreateError = 0;
    plantedChunkDelayMs = 0;
    plantedNoCopyBetweenFiles = false;
    plantedWriteBackError = 0;
    plantedWriteAfterWriteBackError = 0;
}

void waitAsAPlantedSlowDisk()
{
    if (const int ms = plantedChunkDelayMs.load(std::memory_order_relaxed))
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool copyBetweenFilesPlantedAway()
{
    return plantedNoCopyBetweenFiles.load(std::memory_order_relaxed);
}

bool unnamedFilesPlantedAway()
{
    return plantedNoUnnamedFiles.load(std::memory_order_relaxed);
}

int createFileBeside(const QFileInfo &target, QByteArray &name, const struct stat *old, bool unnamed, int *modeError)
{
    return createFileBeside(QFile::encodeName(target.absoluteFilePath()), name, old, unnamed, modeError);
}

int createFileBeside(const QByteArray &target, QByteArray &name, const struct stat *old, bool unnamed, int *modeError)
{
    if (const int error = plantedCreateError.load(std::memory_order_relaxed)) {
        errno = error;
        return -1;
    }
    static const bool canName = ::access("/proc/self/fd", X_OK) == 0;
    int fd = unnamed && canName ? openUnnamedFileIn(folderOf(target)) : -1;
    if (fd < 0 && !makeHiddenName(target, name, [&fd](const QByteArray &candidate) {
            fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd >= 0;
        }))
        return -1;
    const bool modeSet = !old || !S_ISREG(old->st_mode) || setPermissionBits(fd, old->st_mode & 07777) == 0;
    if (modeError)
        *modeError = modeSet ? 0 : errno;
    return fd;
}

// The temporary file of a writer. Its bytes are gathered into large writes,
// as a PDF engine writes in small pieces; the first failure is kept, with
// the system's code, and every write after it fails too. What is gathered
// goes to the disk before a seek, so the file's own position and the
// gathered bytes always end where the device stands. Dropped before it took
// its target's place, it leaves nothing.
class AtomicFileWriter::TemporaryFile : public QIODevice {
  public:
    TemporaryFile(int fd, QByteArray name) : fd_(fd), name_(std::move(name))
    {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    ~TemporaryFile() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!placed_ && !name_.isEmpty())
            ::unlink(name_.constData());
    }
    bool seek(qint64 pos) override
    {
        if (!drain())
            return false;
        if (::lseek(fd_, off_t(pos), SEEK_SET) < 0) {
            error_ = errno;
            return false;
        }
        at_ = pos;
        return QIODevice::seek(pos);
    }
    // The system's code of the first write that failed; 0 while none did.
    int error() const { return error_; }

    // Puts the file, whole and on the disk, in target's place. False, with
    // errno set, when any write failed or it could not be put there.
    bool replace(const QByteArray &target)
    {
        const bool placed = drain() && syncToDisk(fd_) == 0 && putInPlace(target);
        const int cause = placed ? 0 : error_ ? error_ : errno;
        ::close(fd_);
        fd_ = -1;
        QIODevice::close();
        errno = cause;
        return placed;
    }

  protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (error_)
            return -1;
        buffer_.append(data, size);
        if (buffer_.size() >= kGatheredBytes && !drain())
            return -1;
        return size;
    }

  private:
    static constexpr qsizetype kGatheredBytes = 64 * 1024;

    // A file without a name is linked in where none stands; in place of
    // another it is first linked beside it under a hidden name.
    bool putInPlace(const QByteArray &to)
    {
        if (name_.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
            const auto linkAs = [&self](const QByteArray &name) {
                return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
            };
            if (linkAs(to))
                return placed_ = true;
            if (errno != EEXIST || !makeHiddenName(to, name_, linkAs))
                return false;
        }
        return placed_ = ::rename(name_.constData(), to.constData()) == 0;
    }

    bool drain()
    {
        if (error_)
            return false;
        if (buffer_.isEmpty())
            return true;
        const bool back = at_ < end_;
        const int refused = back         ? plantedWriteBackError.load(std::memory_order_relaxed)
                            : wroteBack_ ? plantedWriteAfterWriteBackError.load(std::memory_order_relaxed)
                                         : 0;
        if (refused)
            errno = refused;
        if (refused || !writeWhole(fd_, buffer_)) {
            error_ = errno;
            return false;
        }
        wroteBack_ = wroteBack_ || back;
        waitAsAPlantedSlowDisk();
        at_ += buffer_.size();
        end_ = std::max(end_, at_);
        buffer_.clear();
        return true;
    }

    int fd_;
    QByteArray name_; // empty while the file has none
    QByteArray buffer_;
    qint64 at_ = 0;  // where the gathered bytes go
    qint64 end_ = 0; // the end of what was written
    int error_ = 0;
    bool wroteBack_ = false; // whether a write went back before the end
    bool placed_ = false;
};

AtomicFileWriter::AtomicFileWriter(QString path, MissingFolder folder) : path_(std::move(path)), folder_(folder) {}

AtomicFileWriter::~AtomicFileWriter() = default;

bool AtomicFileWriter::open(FileWriteFailure *failure)
{
    // The system's code is taken where a step fails, before anything else
    // can replace it.
    const auto failed = [&](int systemError) {
        reportWriteFailure(failure, path_, systemError);
        return false;
    };
    file_.reset();
    // A writer opened again, as an archive made a second way, writes the
    // file it found first, on the disk it was made for.
    if (targetFile_.isEmpty()) {
        errno = 0;
        if (folder_ == MissingFolder::Make && !QDir().mkpath(QFileInfo(path_).absolutePath()))
            return failed(errno);
        const std::optional<QByteArray> target = fileToReplace(path_, failure);
        if (!target)
            return false;
        targetFile_ = *target;
        // A name that cannot be held without losing bytes is looked at
        // through the path, which the system takes to the same file.
        const QString name = QFile::decodeName(targetFile_);
        target_ = QFileInfo(QFile::encodeName(name) == targetFile_ ? name : QFileInfo(path_).absoluteFilePath());
    }
    removeStaleTemporariesOfFile(targetFile_);
    const QByteArray &targetName = targetFile_;
    struct stat old {};
    const bool hadFile = ::stat(targetName.constData(), &old) == 0;
    // A file the user may not write is not replaced either.
    if (hadFile && ::access(targetName.constData(), W_OK) != 0)
        return failed(errno);
    QByteArray name;
    const int fd = createFileBeside(targetFile_, name, hadFile ? &old : nullptr, true);
    if (fd < 0)
        return failed(errno);
    file_ = std::make_unique<TemporaryFile>(fd, std::move(name));
    // Set on the file itself, the bits are not cut by the umask.
    if (permissionBits_ && ::fchmod(fd, mode_t(*permissionBits_)) != 0) {
        const int cause = errno;
        file_.reset();
        return failed(cause);
    }
    return true;
}

QIODevice &AtomicFileWriter::device()
{
    return *file_;
}

bool AtomicFileWriter::failed(FileWriteFailure *failure) const
{
    if (!file_ || file_->error() == 0)
        return false;
    reportWriteFailure(failure, path_, file_->error());
    return true;
}

bool AtomicFileWriter::commit(FileWriteFailure *failure)
{
    const std::unique_ptr<TemporaryFile> file = std::move(file_);
    if (file && file->replace(targetFile_))
        return true;
    reportWriteFailure(failure, path_, file ? errno : EBADF);
    return false;
}

namespace {

[[nodiscard]] bool writeWholeFile(AtomicFileWriter &file, QByteArrayView bytes, FileWriteFailure *failure)
{
    if (!file.open(failure))
        return false;
    file.device().write(bytes.data(), bytes.size());
    return file.commit(failure);
}

} // namespace

bool writeFileAtomically(const QString &path, QByteArrayView bytes, MissingFolder folder, FileWriteFailure *failure)
{
    AtomicFileWriter file(path, folder);
    return writeWholeFile(file, bytes, failure);
}

bool writeFileAtomically(const QString &path, QByteArrayView bytes, unsigned permissionBits, MissingFolder folder,
                         FileWriteFailure *failure)
{
    AtomicFileWriter file(path, folder);
    file.setPermissionBits(permissionBits);
    return writeWholeFile(file, bytes, failure);
}

namespace {

struct StagedReplacement {
    QByteArray target;
    QByteArray temporary; // empty until it exists
    bool hadFile = false;
    QByteArray oldFile; // a second name of the file being replaced; empty when there is none
};

// Writes file's bytes beside target, the file they are to replace.
[[nodiscard]] bool stageReplacement(const QByteArray &target, const FileReplacement &file, StagedReplacement &staged)
{
    removeStaleTemporariesOfFile(target);
    staged.target = target;
    struct stat old {};
    staged.hadFile = ::lstat(staged.target.constData(), &old) == 0;
    if (staged.hadFile && S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return false;
    }
    const int fd = createFileBeside(target, staged.temporary, staged.hadFile ? &old : nullptr, false);
    if (fd < 0)
        return false;
    const bool written = writeWhole(fd, file.bytes) && syncToDisk(fd) == 0;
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
    std::vector<QByteArray> targets;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::optional<QByteArray> target =
            fileOfPathBytes(QFile::encodeName(files[i].path), files[i].atEnd, failure);
        if (!target)
            return i;
        targets.push_back(*target);
    }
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
        if (!stageReplacement(targets[i], files[i], staged[i]))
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

namespace {

// A regular file unchanged since staleBefore that is not inPlace (the file
// in place, when there is one). Its links are not counted: a save killed
// while the old file had a second hidden name leaves that file under hidden
// names alone once a later save replaces it, and it has two of them when it
// was killed twice.
bool isStaleTemporary(int folder, const char *name, time_t staleBefore, const struct stat *inPlace)
{
    struct stat file {};
    return ::fstatat(folder, name, &file, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(file.st_mode) &&
           file.st_mtime < staleBefore &&
           !(inPlace && file.st_dev == inPlace->st_dev && file.st_ino == inPlace->st_ino);
}

// The names in folder that may be temporaries a killed write left, read at
// the first write into it in a run; whose they are is told file by file.
std::vector<std::string> staleTemporariesIn(const QByteArray &folder)
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return names;
    const time_t staleBefore = ::time(nullptr) - kStaleTemporaryAgeSeconds;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.starts_with('.') && name.ends_with(".tmp") &&
            isStaleTemporary(::dirfd(dir), entry->d_name, staleBefore, nullptr))
            names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

} // namespace

namespace {

// The work of removeStaleTemporariesOf, for a file given as the file system
// holds its name, absolute.
void removeStaleTemporariesOfFile(const QByteArray &file)
{
    // A folder is read once in a run, however many files are written into
    // it (a backup writes thousands): what it held then is kept here until
    // the file it belongs to is written.
    static std::mutex mutex;
    static std::unordered_map<std::string, std::vector<std::string>> leftoversOfFolders;
    const QByteArray folder = folderOf(file);
    const QByteArray name = file.mid(file.lastIndexOf('/') + 1);
    const std::string_view targetName(name.constData(), size_t(name.size()));
    const std::lock_guard lock(mutex);
    auto seen = leftoversOfFolders.find(folder.toStdString());
    if (seen == leftoversOfFolders.end())
        seen = leftoversOfFolders.emplace(folder.toStdString(), staleTemporariesIn(folder)).first;
    std::vector<std::string> &leftovers = seen->second;
    const auto own = std::partition(leftovers.begin(), leftovers.end(), [&](const std::string &leftover) {
        return !isHiddenTemporaryNameOf(leftover, targetName);
    });
    if (own == leftovers.end())
        return;
    // Checked again: another program may have put a file of its own there
    // since, a write may have touched it, and a save at work keeps the file
    // in place under a second hidden name until its renames are done.
    const time_t staleBefore = ::time(nullptr) - kStaleTemporaryAgeSeconds;
    // Where what stands in place cannot be told, nothing goes.
    struct stat inPlace {};
    const bool hasFile = ::lstat(file.constData(), &inPlace) == 0;
    const int fd = hasFile || errno == ENOENT ? ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    for (auto leftover = own; fd >= 0 && leftover != leftovers.end(); ++leftover) {
        if (isStaleTemporary(fd, leftover->c_str(), staleBefore, hasFile ? &inPlace : nullptr))
            ::unlinkat(fd, leftover->c_str(), 0);
    }
    if (fd >= 0)
        ::close(fd);
    leftovers.erase(own, leftovers.end());
}

} // namespace

void removeStaleTemporariesOf(const QString &path)
{
    removeStaleTemporariesOfFile(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
}

} // namespace orv
