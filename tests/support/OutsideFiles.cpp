/*
 * Makes and checks the awkward entries a test puts where the program expects its own files. It
 * also snapshots a path's metadata to see whether a writer touched it. A watchdog thread unblocks
 * a reader stuck on a pipe. The binary bytes come from a fixed seed, so the check regenerates and
 * compares them.
 */
#include "support/OutsideFiles.h"

#include "support/TestData.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::test {
namespace {

// 3 << 30 is 3 221 225 472 bytes (3 GiB); the junk below is 2 << 20, which is 2 097 152 bytes.
constexpr qint64 kOversizeBytes = qint64(3) << 30;
constexpr qsizetype kBinaryJunkBytes = 2 << 20;

} // namespace

const char *outsideFileName(OutsideFile kind)
{
    // Binary breaks out of the switch to the last return, which also answers any value outside the
    // enum.
    switch (kind) {
    case OutsideFile::Pipe:
        return "a pipe";
    case OutsideFile::DeviceLink:
        return "a link to /dev/zero";
    case OutsideFile::Oversize:
        return "a 3 GB file";
    case OutsideFile::Binary:
        break;
    }
    return "2 MB of binary bytes";
}

QByteArray binaryJunk()
{
    QByteArray bytes(kBinaryJunkBytes, Qt::Uninitialized);
    QRandomGenerator random(35);
    // The fixed seed gives the same bytes each run; size / 4 words, 524 288 of them, fill all 2
    // 097 152 bytes exactly.
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return bytes;
}

bool placeOutsideFile(OutsideFile kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case OutsideFile::Pipe:
        return ::mkfifo(name.constData(), 0600) == 0;
    case OutsideFile::DeviceLink:
        return ::symlink("/dev/zero", name.constData()) == 0;
    case OutsideFile::Oversize: {
        QFile file(path);
        // NewOnly fails when path already exists; resize extends the empty file without writing
        // its bytes.
        return file.open(QIODevice::NewOnly) && file.resize(kOversizeBytes);
    }
    case OutsideFile::Binary:
        break;
    }
    return placeFile(path, binaryJunk());
}

bool outsideFileUnchanged(OutsideFile kind, const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    switch (kind) {
    case OutsideFile::Pipe:
        return S_ISFIFO(info.st_mode);
    case OutsideFile::DeviceLink:
        return S_ISLNK(info.st_mode) && QFileInfo(path).symLinkTarget() == QStringLiteral("/dev/zero");
    case OutsideFile::Oversize:
        return S_ISREG(info.st_mode) && info.st_size == kOversizeBytes;
    case OutsideFile::Binary:
        break;
    }
    return S_ISREG(info.st_mode) && fileContents(path) == binaryJunk();
}

namespace {

// Joins mode, inode, size and modification time into one comparable line, or gives "none" when the
// stat failed.
QByteArray describe(const struct stat &info, int result)
{
    if (result != 0)
        return "none";
    return QByteArray::number(info.st_mode) + ' ' + QByteArray::number(info.st_ino) + ' ' +
           QByteArray::number(qint64(info.st_size)) + ' ' + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(info.st_mtim.tv_nsec));
}

} // namespace

bool ageEntry(const QString &path, int seconds)
{
    const time_t then = ::time(nullptr) - seconds;
    // Sets both the access and the modification time; AT_SYMLINK_NOFOLLOW dates a link itself, not
    // its target.
    const timespec times[2] = {{then, 0}, {then, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

PathSnapshot snapshotOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    PathSnapshot snapshot;
    snapshot.entry = describe(info, ::lstat(name.constData(), &info));
    // When lstat failed, info stays zeroed and this test is false.
    if (S_ISLNK(info.st_mode)) {
        struct stat target {};
        snapshot.linked = QFile::encodeName(QFileInfo(path).symLinkTarget()) + " -> " +
                          describe(target, ::stat(name.constData(), &target));
    }
    return snapshot;
}

PipeWatchdog::PipeWatchdog(const QString &path, int deadlineMs)
    : thread_([this, name = QFile::encodeName(path), deadlineMs] {
          std::unique_lock lock(mutex_);
          // Returns early if the destructor asks before the deadline; the wait releases the mutex
          // meanwhile.
          if (stop_.wait_for(lock, std::chrono::milliseconds(deadlineMs), [this] { return stopping_; }))
              return;
          // Until a reader is there, opening for writing fails at once.
          while (!stopping_) {
              const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (fd >= 0) {
                  // Noted before the reader can get its end of file, so
                  // that it is seen as soon as the reader goes on.
                  fired_ = true;
                  ::close(fd);
              } else if (errno != ENXIO) {
                  // Any error but ENXIO (no reader yet) ends the watch, for example when the pipe
                  // was removed.
                  return;
              }
              // Retries every 20 ms, also after firing, until the destructor stops it.
              stop_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopping_; });
          }
      })
{
}

PipeWatchdog::~PipeWatchdog()
{
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex so the thread cannot check the flag and then start waiting between
        // this line and the notify.
        stopping_ = true;
    }
    stop_.notify_all();
    thread_.join();
}

} // namespace orv::test
