#include "icons/SubFolderList.h"

#include "icons/FolderWalker.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace orv {
namespace {

// The folder is opened only as a folder, to read its names.
constexpr int kSubFolderListOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

} // namespace

std::optional<QStringList> listableSubFolders(const QString &folder)
{
    const QString open = withTrailingSlash(folder);
    const QByteArray bytes = QFile::encodeName(open);
    const int fd = ::open(bytes.constData(), kSubFolderListOpenFlags);
    if (fd < 0)
        return std::nullopt;
    DIR *listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return std::nullopt;
    }
    QStringList names;
    while (const dirent *item = ::readdir(listing)) {
        const char *name = item->d_name;
        // Hidden folders stay out, as the searches never enter them.
        if (name[0] == '.')
            continue;
        if (item->d_type != DT_DIR && item->d_type != DT_UNKNOWN)
            continue;
        if (!nameReopens(name) || bytes.size() + qsizetype(std::strlen(name)) + 1 >= PATH_MAX)
            continue;
        const QString text = QFile::decodeName(name);
        const std::optional<WalkEntryStatus> status = readWalkEntryStatus({fd, QByteArray(name), open + text});
        if (status && status->kind == WalkEntryStatus::Folder)
            names << text;
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end(), inNameOrder);
    return names;
}

} // namespace orv
