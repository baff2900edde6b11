#include "platform/RefusedNameCharacters.h"

#include "platform/MisplacingDisk.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace orv {
namespace {

const QString kNeverInAName = QStringLiteral("\"*:<>?\\|");

} // namespace

QString refusedNameCharactersCause(const QString &path, int systemError)
{
    if (systemError != EINVAL && systemError != EPERM)
        return {};
    // A name the disk holds already is one it allows.
    const QFileInfo file(path);
    const QString name = file.fileName();
    if (file.exists() || file.isSymLink() ||
        std::none_of(name.begin(), name.end(), [](QChar c) { return kNeverInAName.contains(c); }))
        return {};
    if (systemError == EPERM && !onFuseMount(QFile::encodeName(file.absolutePath())))
        return {};
    return QStringLiteral("the disk's file system allows none of \" * : < > ? \\ | in a name");
}

} // namespace orv
