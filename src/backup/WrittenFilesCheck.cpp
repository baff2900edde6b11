#include "backup/WrittenFilesCheck.h"

#include "platform/InputFile.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <time.h>

namespace orv {
namespace {

// Small enough that a stop asked on the slowest stick is heard within a second.
constexpr qint64 kCheckChunk = 256 * 1024;
constexpr qint64 kAnySize = std::numeric_limits<qint64>::max();
// How long FUSE's hidden names of the earlier files are given to go: it
// removes one as soon as it hears of the file's last close, a moment after
// it. One that another program holds open stays until that program lets go,
// and the backup does not wait on it longer than this.
constexpr int kHiddenNamesWaitMs = 300;

enum class Match { Same, Differs, Stopped };

bool readWhole(QIODevice &device, char *into, qint64 count)
{
    while (count > 0) {
        const qint64 got = device.read(into, count);
        if (got <= 0)
            return false;
        into += got;
        count -= got;
    }
    return true;
}

Match compareWithCopied(const QString &copy, const CopiedBytes &copied, const std::function<bool()> &goOn)
{
    InputFile back(copy, kAnySize);
    if (!back.isOpen() || back.size() != copied.size)
        return Match::Differs;
    QIODevice &bytes = back.device();
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const std::unique_ptr<char[]> chunk(new char[kCheckChunk]);
    for (qint64 left = copied.size; left > 0;) {
        const qint64 count = std::min(left, kCheckChunk);
        if (!readWhole(bytes, chunk.get(), count))
            return Match::Differs;
        digest.addData(QByteArrayView(chunk.get(), count));
        left -= count;
        if (!goOn())
            return Match::Stopped;
    }
    return digest.result() == copied.sha256 ? Match::Same : Match::Differs;
}

// Whether folder can still be listed to its end: a stick taken away (its
// FUSE driver gone, ENOTCONN; unmounted; failing, EIO or ENODEV) cannot.
bool stillListable(const QString &folder)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    errno = 0;
    while (::readdir(dir)) {
    }
    const bool whole = errno == 0;
    ::closedir(dir);
    return whole;
}

QFileInfoList entriesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDir::Name);
}

std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat seen {};
    if (::lstat(QFile::encodeName(path).constData(), &seen) != 0 || S_ISDIR(seen.st_mode))
        return std::nullopt;
    return FileIdentity{quint64(seen.st_dev), quint64(seen.st_ino)};
}

bool isFuseHiddenName(const QString &name)
{
    return name.section(u'/', -1).startsWith(QLatin1String(".fuse_hidden"));
}

// The names under root that the run neither wrote nor kept; held receives
// those of them that are FUSE's hidden names of earlier files.
QStringList namesNotWritten(const WrittenFiles &written, const QSet<QString> &writtenNames, QStringList &held)
{
    QStringList strays;
    held.clear();
    for (const QString &name : namesUnder(written.root)) {
        if (writtenNames.contains(name) || written.keptNames.contains(name))
            continue;
        if (isFuseHiddenName(name)) {
            errno = 0;
            const std::optional<FileIdentity> identity = identityOf(written.root + name);
            // Gone between the listing and this look: FUSE heard the file's
            // release and removed the name itself.
            if (!identity && errno == ENOENT)
                continue;
            if (identity && written.earlierFiles.count(*identity)) {
                held << name;
                continue;
            }
        }
        strays << name;
    }
    return strays;
}

void pauseBriefly()
{
    const struct timespec pause = {0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
}

} // namespace

QStringList namesUnder(const QString &root)
{
    QStringList names;
    for (const QFileInfo &entry : entriesOf(root)) {
        names << entry.fileName();
        if (entry.isDir() && !entry.isSymLink())
            for (const QFileInfo &inner : entriesOf(entry.filePath()))
                names << entry.fileName() + u'/' + inner.fileName();
    }
    return names;
}

FolderRecord recordFolder(const QString &root)
{
    FolderRecord record{namesUnder(root), {}};
    for (const QString &name : record.names)
        if (const std::optional<FileIdentity> identity = identityOf(root + name))
            record.files.insert(*identity);
    return record;
}

WrittenFilesVerdict checkWrittenFiles(const WrittenFiles &written,
                                      const std::function<void(const QString &name)> &checking,
                                      const std::function<bool()> &goOn)
{
    WrittenFilesVerdict verdict;
    QSet<QString> writtenNames(written.folders.begin(), written.folders.end());
    for (const WrittenCopy &copy : written.copies) {
        if (!goOn()) {
            verdict.stopped = true;
            return verdict;
        }
        checking(copy.name);
        writtenNames << copy.name << copy.name.section(u'/', 0, -2);
        const Match match = compareWithCopied(written.root + copy.name, copy.bytes, goOn);
        if (match == Match::Stopped) {
            verdict.stopped = true;
            return verdict;
        }
        // A copy that cannot be read back because the disk is gone is no
        // copy that differs: nothing at all can be read.
        if (match == Match::Differs && !stillListable(written.root)) {
            verdict.diskGone = true;
            return verdict;
        }
        if (match == Match::Differs)
            verdict.differing << copy.name;
    }
    QStringList held;
    QStringList strays = namesNotWritten(written, writtenNames, held);
    const QDeadlineTimer deadline(kHiddenNamesWaitMs);
    while (!held.isEmpty() && !deadline.hasExpired()) {
        if (!goOn()) {
            verdict.stopped = true;
            return verdict;
        }
        pauseBriefly();
        strays = namesNotWritten(written, writtenNames, held);
    }
    if (!stillListable(written.root)) {
        verdict.diskGone = true;
        return verdict;
    }
    verdict.strays = strays;
    return verdict;
}

} // namespace orv
