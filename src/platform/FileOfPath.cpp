#include "platform/FileOfPath.h"

#include "platform/LongestName.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

// The most links the system follows at a path's end; past them it opens
// nothing, loop or none.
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

// The reason a link to a folder's name ("y/", "y/.", "y/..") names no file
// where y stands but is no folder: the system finds no folder there
// (ENOTDIR), and calling it a folder would be false. Nothing where y is a
// folder or is not there. at is where the last link leads, target that
// link's target and link the first's, as they stand.
std::optional<FileWriteFailure> leadsThroughAFile(const QString &path, const QByteArray &at, const QByteArray &target,
                                                  const QByteArray &link)
{
    struct stat info {};
    if (::stat(at.left(at.lastIndexOf('/')).constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return std::nullopt;
    FileWriteFailure failure = fileFailure(path, ENOTDIR);
    const QByteArray notAFolder = target.left(target.lastIndexOf('/'));
    failure.cause = QStringLiteral("it is a link to %1, but %2 is a file, not a folder")
                        .arg(QDir::toNativeSeparators(QFile::decodeName(link)),
                             QDir::toNativeSeparators(QFile::decodeName(notAFolder)));
    return failure;
}

// The reason a link at a path's end leads to no file when the system gave up
// following it: a loop where the walk came back to a link it had passed,
// else a chain longer than the system follows.
FileWriteFailure tooManyLinks(const QString &path, bool loop)
{
    FileWriteFailure failure = fileFailure(path, ELOOP);
    failure.cause = loop ? QStringLiteral("its links lead round in a loop to no file")
                         : QStringLiteral("its links lead on through more than %1 links, more than the "
                                          "system follows")
                               .arg(kMaxLinksOnTheWay);
    return failure;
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
    QSet<QByteArray> passed;
    for (int links = 0; links <= kMaxLinksOnTheWay; ++links) {
        const std::optional<QByteArray> folder = realFolderOf(at);
        if (!folder)
            return refused(fileFailure(shown, errno));
        const QByteArray file = (*folder == "/" ? QByteArray() : *folder) + '/' + lastNameOf(at);
        if (passed.contains(file))
            return refused(tooManyLinks(shown, true));
        passed.insert(file);
        errno = 0;
        const QByteArray target = atEnd == LinkAtEnd::Follow ? linkTargetOf(file) : QByteArray();
        if (target.isEmpty() && errno == ENAMETOOLONG)
            return refused(fileFailure(shown, errno));
        if (target.isEmpty()) {
            // No link (or none to follow): the file is there or is to be
            // made there, unless a folder stands there or the name cannot
            // be; what else stops a write there, the write tells.
            struct stat info {};
            if (::lstat(file.constData(), &info) == 0)
                return S_ISDIR(info.st_mode) ? refused(leadsToAFolder(shown, firstLink)) : file;
            // Told by the file's own name, which a link may have given it.
            if (errno == ENAMETOOLONG || nameTooLongForItsFolder(file))
                return refused(fileFailure(QFile::decodeName(file), ENAMETOOLONG));
            return file;
        }
        if (firstLink.isEmpty())
            firstLink = target;
        at = target.startsWith('/') ? target : *folder + '/' + target;
        const QByteArray name = lastNameOf(at);
        if (name.isEmpty() || name == "." || name == "..") {
            if (const std::optional<FileWriteFailure> throughAFile = leadsThroughAFile(shown, at, target, firstLink))
                return refused(*throughAFile);
            return refused(leadsToAFolder(shown, firstLink));
        }
    }
    return refused(tooManyLinks(shown, false));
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
