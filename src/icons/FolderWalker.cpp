#include "icons/FolderWalker.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orv {
namespace {

bool maskWildcardMatch(QStringView pattern, QStringView name)
{
    qsizetype p = 0, n = 0, starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == QLatin1Char('?') || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

// Folders are opened for reading their entries and as the base of their
// sub-folders, never through a link.
constexpr int kFolderOpenFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// How many folders of the chain stay open at once.
constexpr qsizetype kHeldFolders = 64;
// The buffer of one read of a folder's entries.
constexpr size_t kFolderReadBytes = 32768;

} // namespace

bool nameReopens(const char *name)
{
    const char *c = name;
    while (*c && static_cast<unsigned char>(*c) < 0x80)
        ++c;
    if (!*c)
        return true;
    return QFile::encodeName(QFile::decodeName(name)) == QByteArray(name);
}

NameMask::NameMask(const QString &pattern) : pattern_(pattern), everything_(pattern == QLatin1String("*.*")) {}

bool NameMask::matches(const QString &name) const
{
    return everything_ || maskWildcardMatch(pattern_, name);
}

bool inNameOrder(const QString &a, const QString &b)
{
    const int byLetters = a.compare(b, Qt::CaseInsensitive);
    return byLetters != 0 ? byLetters < 0 : a < b;
}

void sortInNameOrder(QStringList &paths)
{
    // Letter case aside, plain ASCII compares as its lower-case bytes, which
    // is what inNameOrder does with it; any other text is compared by it.
    struct Keyed {
        QByteArray folded;
        bool ascii = true;
        qsizetype index = 0;
    };
    std::vector<Keyed> keyed(size_t(paths.size()));
    for (qsizetype i = 0; i < paths.size(); ++i) {
        Keyed &key = keyed[size_t(i)];
        key.index = i;
        const QString &path = paths[i];
        key.folded.resize(path.size());
        for (qsizetype c = 0; c < path.size() && key.ascii; ++c) {
            const char16_t unit = path[c].unicode();
            key.ascii = unit < 0x80;
            key.folded[c] = char(unit >= 'A' && unit <= 'Z' ? unit + ('a' - 'A') : unit);
        }
    }
    std::sort(keyed.begin(), keyed.end(), [&paths](const Keyed &a, const Keyed &b) {
        if (!a.ascii || !b.ascii)
            return inNameOrder(paths[a.index], paths[b.index]);
        const int byLetters = a.folded.compare(b.folded);
        return byLetters != 0 ? byLetters < 0 : paths[a.index] < paths[b.index];
    });
    QStringList sorted;
    sorted.reserve(paths.size());
    for (const Keyed &key : keyed)
        sorted << paths[key.index];
    paths = std::move(sorted);
}

QString withTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

std::optional<WalkEntryStatus> readWalkEntryStatus(const WalkEntryAt &entry)
{
    struct stat info {};
    if (::fstatat(entry.folder, entry.name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    WalkEntryStatus status;
    status.device = info.st_dev;
    if (S_ISLNK(info.st_mode))
        status.kind = WalkEntryStatus::Link;
    else if (S_ISDIR(info.st_mode))
        status.kind = WalkEntryStatus::Folder;
    else if (S_ISREG(info.st_mode))
        status.kind = WalkEntryStatus::File;
    return status;
}

FolderWalker::FolderWalker(const QString &mask, WalkStatusReader status) : mask_(mask), status_(std::move(status)) {}

FolderWalker::~FolderWalker()
{
    closeAll();
}

void FolderWalker::closeAll()
{
    for (Level &level : chain_)
        if (level.fd >= 0)
            ::close(level.fd);
    chain_.clear();
}

// The descriptor of a folder of the chain, opened again from the nearest
// folder above it that is still open (the root always is).
int FolderWalker::folderFd(qsizetype index)
{
    qsizetype open = index;
    while (open > 0 && chain_[open].fd < 0)
        --open;
    for (qsizetype k = open + 1; k <= index && chain_[k - 1].fd >= 0; ++k)
        chain_[k].fd = ::openat(chain_[k - 1].fd, chain_[k].name.constData(), kFolderOpenFlags);
    return chain_[index].fd;
}

// A deep tree would hold a descriptor for every level: past a few dozen,
// the levels nearest the root are closed, to be opened again if the walk
// comes back to a sub-folder of theirs.
void FolderWalker::keepFewFoldersOpen()
{
    qsizetype held = 0;
    for (const Level &level : chain_)
        held += level.fd >= 0 ? 1 : 0;
    for (qsizetype k = 1; held > kHeldFolders && k + 1 < chain_.size(); ++k) {
        if (chain_[k].fd >= 0) {
            ::close(chain_[k].fd);
            chain_[k].fd = -1;
            --held;
        }
    }
}

QList<FolderWalker::Entry> FolderWalker::readFolder(Level &level)
{
    QList<Entry> entries;
    const int fd = folderFd(chain_.size() - 1);
    if (fd < 0)
        return entries;
    // The folder's own descriptor is read straight, without a second one
    // for a directory stream: each folder is read once.
    alignas(dirent64) char records[kFolderReadBytes];
    for (ssize_t got = ::getdents64(fd, records, sizeof records); got > 0;
         got = ::getdents64(fd, records, sizeof records)) {
        for (ssize_t at = 0; at < got;) {
            const auto *item = reinterpret_cast<const dirent64 *>(records + at);
            at += item->d_reclen;
            takeEntry(entries, level, fd, item->d_name, item->d_type);
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.name != b.name ? inNameOrder(a.name, b.name) : a.bytes < b.bytes;
    });
    return entries;
}

void FolderWalker::takeEntry(QList<Entry> &entries, const Level &level, int fd, const char *name,
                             unsigned char type) const
{
    if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
        return;
    if (type != DT_REG && type != DT_DIR && type != DT_UNKNOWN)
        return;
    // Folders beginning with "." are passed over; such files are not.
    if (name[0] == '.' && type == DT_DIR)
        return;
    Entry entry;
    entry.name = QFile::decodeName(name);
    entry.length = qsizetype(std::strlen(name));
    entry.reopens = nameReopens(name);
    // The bytes are kept where they are needed again: to open a folder,
    // and to tell apart names that read alike once written.
    if (type != DT_REG || !entry.reopens)
        entry.bytes = QByteArray(name, entry.length);
    // The kind the listing gives saves asking for each file; folders are
    // asked all the same, for the device they lie on.
    if (type != DT_REG) {
        const std::optional<WalkEntryStatus> status = status_({fd, entry.bytes, level.path + entry.name});
        if (!status || status->kind == WalkEntryStatus::Link || status->kind == WalkEntryStatus::Other)
            return;
        entry.folder = status->kind == WalkEntryStatus::Folder;
        if (entry.folder && (status->device != device_ || name[0] == '.'))
            return;
    }
    entries.append(std::move(entry));
}

bool FolderWalker::listable(const Entry &entry) const
{
    const Level &level = chain_.last();
    return level.reopens && entry.reopens && level.pathBytes + entry.length < PATH_MAX;
}

bool FolderWalker::start(const QString &root, bool intoSubFolders)
{
    stopped_ = false;
    intoSubFolders_ = intoSubFolders;
    closeAll();
    entries_.clear();
    phase_ = Phase::Between;
    const QString folder = withTrailingSlash(root);
    const QByteArray bytes = QFile::encodeName(folder);
    const std::optional<WalkEntryStatus> status = status_({AT_FDCWD, bytes, folder});
    if (!status || status->kind != WalkEntryStatus::Folder)
        return false;
    const int fd = ::open(bytes.constData(), kFolderOpenFlags & ~O_NOFOLLOW);
    if (fd < 0)
        return false;
    device_ = status->device;
    Level rootLevel;
    rootLevel.name = bytes;
    rootLevel.path = folder;
    rootLevel.fd = fd;
    rootLevel.pathBytes = bytes.size();
    rootLevel.reopens = bytes.size() < PATH_MAX;
    chain_.append(std::move(rootLevel));
    rootAnnounced_ = false;
    return true;
}

// Moves to the next folder of the walk, depth first; false when none is left.
bool FolderWalker::enterNextFolder()
{
    if (!rootAnnounced_) {
        rootAnnounced_ = true;
        return !chain_.isEmpty();
    }
    while (!chain_.isEmpty()) {
        Level &level = chain_.last();
        if (level.nextSubFolder >= level.subFolders.size()) {
            if (level.fd >= 0)
                ::close(level.fd);
            chain_.removeLast();
            continue;
        }
        const Entry sub = level.subFolders[level.nextSubFolder++];
        const int parent = folderFd(chain_.size() - 1);
        const int fd = parent < 0 ? -1 : ::openat(parent, sub.bytes.constData(), kFolderOpenFlags);
        if (fd < 0)
            continue;
        const Level &above = chain_.last();
        Level entered;
        entered.name = sub.bytes;
        entered.path = above.path + sub.name + QLatin1Char('/');
        entered.fd = fd;
        entered.pathBytes = above.pathBytes + sub.bytes.size() + 1;
        entered.reopens = above.reopens && sub.reopens && entered.pathBytes < PATH_MAX;
        chain_.append(std::move(entered));
        keepFewFoldersOpen();
        return true;
    }
    return false;
}

FolderWalker::Step FolderWalker::next(QString &path)
{
    if (stopped_)
        return Step::End;
    if (phase_ == Phase::Entered) {
        entries_ = readFolder(chain_.last());
        nextEntry_ = 0;
        phase_ = Phase::Listing;
    }
    if (phase_ == Phase::Listing) {
        const Level &level = chain_.last();
        while (nextEntry_ < entries_.size()) {
            const Entry &entry = entries_[nextEntry_++];
            if (mask_.matches(entry.name)) {
                path = level.path + entry.name;
                matchIsFolder_ = entry.folder;
                return listable(entry) ? Step::Match : Step::Unlisted;
            }
        }
        path = level.path;
        if (intoSubFolders_) {
            QList<Entry> &subFolders = chain_.last().subFolders;
            for (Entry &entry : entries_)
                if (entry.folder)
                    subFolders.append(std::move(entry));
        }
        entries_.clear();
        phase_ = Phase::Between;
        return Step::FolderListed;
    }
    if (!enterNextFolder())
        return Step::End;
    phase_ = Phase::Entered;
    path = chain_.last().path;
    return Step::Folder;
}

void FolderWalker::walk(const QString &root, const std::function<void(const QString &path)> &match)
{
    start(root);
    QString path;
    for (Step step = next(path); step != Step::End; step = next(path)) {
        if (step == Step::Match)
            match(path);
    }
}

} // namespace orv
