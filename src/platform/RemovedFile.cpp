/*
 * Removes a file and, on a FUSE mount, scans its folder every 2 ms until no ".fuse_hidden" entry
 * with the removed file's device and inode is left, giving up after five seconds. The identity
 * comes from lstat before the unlink, since afterwards the name no longer leads to the file; after
 * a rename, the caller passes its own earlier lstat to waitForRemainsOf.
 */
#include "platform/RemovedFile.h"

#include "platform/MisplacingDisk.h"

#include <QDeadlineTimer>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace orv {
namespace {

constexpr int kRemainsWaitMs = 5000;

// Whether folder holds gone under a hidden name of FUSE's.
bool remainsIn(const QByteArray &folder, const struct stat &gone)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(dir)) {
        struct stat seen {};
        if (std::strncmp(entry->d_name, ".fuse_hidden", 12) == 0 &&
            ::fstatat(::dirfd(dir), entry->d_name, &seen, AT_SYMLINK_NOFOLLOW) == 0 && seen.st_dev == gone.st_dev &&
            seen.st_ino == gone.st_ino) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

QByteArray folderOf(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    // For example "a.txt" gives ".", "/a" gives "/" and "d/a" gives "d".
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
}

} // namespace

void waitForRemainsOf(const QByteArray &folder, const struct stat &gone)
{
    if (!onFuseMount(folder))
        return;
    const QDeadlineTimer deadline(kRemainsWaitMs);
    while (remainsIn(folder, gone) && !deadline.hasExpired()) {
        const struct timespec pause = {0, 2 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
}

bool removeFileAndItsRemains(const QByteArray &name)
{
    struct stat gone {};
    // A failed lstat still lets the unlink go ahead, only without the wait.
    const bool known = ::lstat(name.constData(), &gone) == 0;
    if (::unlink(name.constData()) != 0)
        return false;
    if (known)
        waitForRemainsOf(folderOf(name), gone);
    return true;
}

} // namespace orv
