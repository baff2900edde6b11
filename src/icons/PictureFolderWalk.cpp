/*
 * Walks a folder tree with an explicit stack of pending folders. Each folder is read with opendir
 * and readdir, its entries are sorted and handed to visit. stopped_ is checked between folders and
 * between entries. yield_ runs before each folder and whenever reading one folder passes
 * kYieldMilliseconds. The root's device is found once, and each sub-folder considered for descent
 * is compared with it, through deviceOf_ when one is set.
 */
#include "icons/PictureFolderWalk.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

struct PictureFolderWalk::Listing {
    QList<WalkEntry> entries;
    QElapsedTimer sinceYield;
};

namespace {

bool walkEntriesInOrder(const WalkEntry &a, const WalkEntry &b)
{
    return inNameOrder(a.name, b.name);
}

std::optional<struct stat> statFolder(const QString &folder)
{
    struct stat st {};
    // A root that cannot be examined, or is not a folder, ends the walk before any visit.
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return st;
}

} // namespace

bool inNameOrder(const QString &a, const QString &b)
{
    const int byLetters = a.compare(b, Qt::CaseInsensitive);
    // Names that differ only in case fall back to exact comparison, so "A.png" and "a.png" keep a
    // fixed order instead of comparing equal.
    return byLetters != 0 ? byLetters < 0 : a < b;
}

QString withTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

PictureFolderWalk::PictureFolderWalk(std::function<void()> yield) : yield_(std::move(yield)) {}

void PictureFolderWalk::yieldNow()
{
    if (yield_)
        yield_();
}

void PictureFolderWalk::walk(const QString &root, bool intoSubFolders, const FolderVisit &visit)
{
    const QString start = withTrailingSlash(root);
    const std::optional<struct stat> rootStat = statFolder(start);
    if (!rootStat)
        return;
    const quint64 rootDevice = deviceOf_ ? deviceOf_(start, quint64(rootStat->st_dev)) : quint64(rootStat->st_dev);
    // Folders still to visit, the next one last.
    QStringList pending{start};
    Listing listing;
    listing.sinceYield.start();
    while (!pending.isEmpty()) {
        const QString folder = pending.takeLast();
        yieldNow();
        listing.sinceYield.restart();
        if (stopped_)
            return;
        listing.entries.clear();
        // Device 0 turns off the device check when sub-folders are not entered; a folder that
        // cannot be read is skipped without a visit.
        if (!readFolder(folder, intoSubFolders ? rootDevice : 0, listing))
            continue;
        if (stopped_)
            return;
        visit(folder, listing.entries);
        if (!intoSubFolders)
            continue;
        // Children are pushed in reverse name order, so takeLast pops the first by name next,
        // giving depth-first name order.
        for (auto entry = listing.entries.crbegin(); entry != listing.entries.crend(); ++entry)
            if (entry->folder)
                pending << folder + entry->name + QLatin1Char('/');
    }
}

// Lists the folder's entries; with a device, sub-folders on another one are
// left out. False when the folder cannot be read or the walk was stopped.
bool PictureFolderWalk::readFolder(const QString &folder, quint64 device, Listing &listing)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    const int fd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (listing.sinceYield.elapsed() >= kYieldMilliseconds) {
            yieldNow();
            listing.sinceYield.restart();
        }
        if (stopped_)
            break;
        if (entry->d_name[0] == '.')
            continue;
        unsigned char type = entry->d_type;
        struct stat st {};
        // fstatat is called only when the type is unknown, or for a sub-folder whose device must
        // be compared; entries whose type readdir already reports as regular need no extra call.
        const bool needStat = type == DT_UNKNOWN || (type == DT_DIR && device != 0);
        if (needStat) {
            // An entry that vanished after readdir listed it fails here and is left out.
            if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
        }
        if (type == DT_LNK)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        if (type == DT_DIR && device != 0) {
            const quint64 own = quint64(st.st_dev);
            if ((deviceOf_ ? deviceOf_(folder + name + QLatin1Char('/'), own) : own) != device)
                continue;
        }
        listing.entries.append({name, type == DT_DIR});
    }
    ::closedir(dir);
    // A stop while reading returns false, so walk never visits a partial listing.
    if (stopped_)
        return false;
    std::sort(listing.entries.begin(), listing.entries.end(), walkEntriesInOrder);
    return true;
}

} // namespace orv
