#include "platform/FileOfPath.h"

#include "platform/VbRuntime.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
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

} // namespace

std::optional<QString> fileOfPath(const QString &path, LinkAtEnd atEnd, FileWriteFailure *failure)
{
    if (namesNoFile(path, failure))
        return std::nullopt;
    QByteArray at = QFile::encodeName(path);
    for (int links = 0; links <= kMaxLinksOnTheWay; ++links) {
        const std::optional<QByteArray> folder = realFolderOf(at);
        if (!folder) {
            if (failure)
                *failure = fileFailure(path, errno);
            return std::nullopt;
        }
        const QByteArray file = (*folder == "/" ? QByteArray() : *folder) + '/' + lastNameOf(at);
        errno = 0;
        const QByteArray target = atEnd == LinkAtEnd::Follow ? linkTargetOf(file) : QByteArray();
        // No link (or none to follow): the file is there or is to be made
        // there; what else stops a write there, the write tells.
        if (target.isEmpty() && errno != ENAMETOOLONG)
            return QFile::decodeName(file);
        if (target.isEmpty()) {
            if (failure)
                *failure = fileFailure(path, errno);
            return std::nullopt;
        }
        at = target.startsWith('/') ? target : *folder + '/' + target;
        const QByteArray name = lastNameOf(at);
        if (name.isEmpty() || name == "." || name == "..") {
            if (failure)
                *failure = {vb::BadFileNameOrNumber, vb::errorText(vb::BadFileNameOrNumber), EISDIR,
                            QStringLiteral("it is a link to %1, which names a folder, not a file")
                                .arg(QDir::toNativeSeparators(QFile::decodeName(target)))};
            return std::nullopt;
        }
    }
    if (failure)
        *failure = fileFailure(path, ELOOP);
    return std::nullopt;
}

} // namespace orv
