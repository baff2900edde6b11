#include "platform/FileOfPath.h"

#include "platform/VbRuntime.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

// A link chain longer than this is taken for a loop, as the system takes it.
constexpr int kMaxLinksOnTheWay = 40;

QByteArray lastNameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The folder that path's last name lies in, as the system reaches it.
std::optional<QByteArray> realFolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    char *real = ::realpath(folder.constData(), nullptr);
    if (!real)
        return std::nullopt;
    QByteArray reached(real);
    std::free(real);
    return reached;
}

// Where the link at file leads; empty, with errno set, when file is no link.
QByteArray linkTargetOf(const QByteArray &file)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(file.constData(), target, sizeof target);
    if (length == ssize_t(sizeof target))
        errno = ENAMETOOLONG;
    return length > 0 && length < ssize_t(sizeof target) ? QByteArray(target, length) : QByteArray();
}

// The reason a path that leads to a folder names no file; link is where the
// link the path ends in leads, as it stands, or empty when it ends in none
// (then the runtime's number for a folder in the way, 75).
FileWriteFailure leadsToAFolder(const QString &path, const QByteArray &link)
{
    if (link.isEmpty()) {
        FileWriteFailure failure = fileFailure(path, EISDIR);
        failure.cause = QStringLiteral("it is a folder, not a file");
        return failure;
    }
    return {vb::BadFileNameOrNumber, vb::errorText(vb::BadFileNameOrNumber), EISDIR,
            QStringLiteral("it is a link to %1, which names a folder, not a file")
                .arg(QDir::toNativeSeparators(QFile::decodeName(link)))};
}

} // namespace

std::optional<QByteArray> fileOfPathBytes(const QByteArray &path, LinkAtEnd atEnd, FileWriteFailure *failure)
{
    const QString shown = QFile::decodeName(path);
    if (namesNoFile(shown, failure))
        return std::nullopt;
    const auto refused = [&](const FileWriteFailure &why) -> std::optional<QByteArray> {
        if (failure)
            *failure = why;
        return std::nullopt;
    };
    QByteArray at = path;
    QByteArray firstLink; // where the link the path ends in leads, as it stands
    for (int links = 0; links <= kMaxLinksOnTheWay; ++links) {
        const std::optional<QByteArray> folder = realFolderOf(at);
        if (!folder)
            return refused(fileFailure(shown, errno));
        const QByteArray file = (*folder == "/" ? QByteArray() : *folder) + '/' + lastNameOf(at);
        errno = 0;
        const QByteArray target = atEnd == LinkAtEnd::Follow ? linkTargetOf(file) : QByteArray();
        if (target.isEmpty() && errno == ENAMETOOLONG)
            return refused(fileFailure(shown, errno));
        if (target.isEmpty()) {
            // No link (or none to follow): the file is there or is to be
            // made there, unless a folder stands there or the name cannot
            // be; what else stops a write there, the write tells.
            struct stat info {};
            if (::lstat(file.constData(), &info) == 0 && S_ISDIR(info.st_mode))
                return refused(leadsToAFolder(shown, firstLink));
            if (errno == ENAMETOOLONG)
                return refused(fileFailure(shown, errno));
            return file;
        }
        if (firstLink.isEmpty())
            firstLink = target;
        at = target.startsWith('/') ? target : *folder + '/' + target;
        const QByteArray name = lastNameOf(at);
        if (name.isEmpty() || name == "." || name == "..")
            return refused(leadsToAFolder(shown, firstLink));
    }
    return refused(fileFailure(shown, ELOOP));
}

std::optional<QString> fileOfPath(const QString &path, LinkAtEnd atEnd, FileWriteFailure *failure)
{
    const std::optional<QByteArray> file = fileOfPathBytes(QFile::encodeName(path), atEnd, failure);
    if (!file)
        return std::nullopt;
    const QString name = QFile::decodeName(*file);
    return QFile::encodeName(name) == *file ? name : path;
}

} // namespace orv
