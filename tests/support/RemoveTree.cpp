#include "support/RemoveTree.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orv::test {
namespace {

// A folder is entered from the one above it, never through a link.
constexpr int kFolderOpenFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A folder of the chain from the root down to the one being emptied.
struct Level {
    QByteArray name;                 // its name in the folder above
    std::vector<QByteArray> folders; // its sub-folders still to remove
};

bool isFolder(int folder, const dirent *entry)
{
    if (entry->d_type != DT_UNKNOWN)
        return entry->d_type == DT_DIR;
    struct stat info {};
    return ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

// Removes every entry of the open folder but its sub-folders, which it gives
// back; false when an entry stays or the folder cannot be read.
bool removeAllButFolders(int folder, std::vector<QByteArray> &folders)
{
    const int listing = ::dup(folder);
    DIR *dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return false;
    }
    std::vector<QByteArray> others;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        (isFolder(folder, entry) ? folders : others).emplace_back(name);
    }
    ::closedir(dir);
    bool whole = true;
    for (const QByteArray &name : others)
        whole = ::unlinkat(folder, name.constData(), 0) == 0 && whole;
    return whole;
}

// One walk through the tree; true when every entry went.
bool removeTreeOnce(const QByteArray &root)
{
    int fd = ::open(root.constData(), kFolderOpenFlags);
    // A link or a file where the folder was (a test may put one there) goes
    // itself; what a link leads to is not the test's.
    if (fd < 0 && (errno == ELOOP || errno == ENOTDIR))
        return ::unlink(root.constData()) == 0;
    if (fd < 0)
        return errno == ENOENT;
    // Only the folder being emptied is held open; the way back up is its
    // "..", so a tree of any depth needs no more than two descriptors.
    std::vector<Level> chain(1);
    bool whole = removeAllButFolders(fd, chain.back().folders);
    while (true) {
        Level &level = chain.back();
        if (!level.folders.empty()) {
            QByteArray name = std::move(level.folders.back());
            level.folders.pop_back();
            const int below = ::openat(fd, name.constData(), kFolderOpenFlags);
            if (below < 0) {
                whole = false;
                continue;
            }
            ::close(fd);
            fd = below;
            chain.push_back({std::move(name), {}});
            whole = removeAllButFolders(fd, chain.back().folders) && whole;
            continue;
        }
        if (chain.size() == 1)
            break;
        const int above = ::openat(fd, "..", kFolderOpenFlags);
        ::close(fd);
        fd = above;
        if (fd < 0)
            return false;
        whole = ::unlinkat(fd, chain.back().name.constData(), AT_REMOVEDIR) == 0 && whole;
        chain.pop_back();
    }
    ::close(fd);
    return ::rmdir(root.constData()) == 0 && whole;
}

} // namespace

// Another process may remove the same tree at the same time (the watcher of
// a test's child that ended by a signal, with its folders in the test's):
// what it took is gone all the same, and a walk it cut short, when the
// folder being emptied went before its way up, is tried again.
bool removeTree(const QString &path)
{
    const QByteArray root = QFile::encodeName(path);
    for (int walk = 0; walk < 3; ++walk) {
        if (removeTreeOnce(root))
            return true;
        struct stat info {};
        if (::lstat(root.constData(), &info) != 0 && errno == ENOENT)
            return true;
    }
    return false;
}

} // namespace orv::test
