/*
 * Lists folders, reads links and files and writes new files through POSIX calls on raw byte paths,
 * so no name or content passes through text decoding.
 */
#include "support/ByteNamedFiles.h"

#include <algorithm>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace orv::test {

QByteArrayList entryNames(const QByteArray &folder)
{
    QByteArrayList names;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return names;
    // readdir returns null at the end; the names are then sorted because readdir gives no fixed
    // order.
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

QByteArray linkTarget(const QByteArray &path)
{
    char target[PATH_MAX];
    // readlink does not add a terminator, so the returned length bounds the copy; an error (-1) or
    // zero length gives empty.
    const ssize_t length = ::readlink(path.constData(), target, sizeof target);
    return length > 0 ? QByteArray(target, length) : QByteArray();
}

QByteArray bytesAt(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    QByteArray bytes;
    char chunk[4096];
    // The loop ends at end of file or on a read error; a failed open leaves the result empty.
    for (ssize_t n = 0; fd >= 0 && (n = ::read(fd, chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, n);
    if (fd >= 0)
        ::close(fd);
    return bytes;
}

bool putBytes(const QByteArray &path, const QByteArray &bytes)
{
    // O_EXCL makes the open fail when the path already exists, so no existing file is overwritten.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
    // The result of close is checked as well as the write length; both must succeed.
    return ::close(fd) == 0 && written;
}

} // namespace orv::test
