#include "platform/RefusedNameCharacters.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <sys/statfs.h>

namespace orv {
namespace {

const QString kNeverInAName = QStringLiteral("\"*:<>?\\|");

bool onFuseMount(const QString &folder)
{
    constexpr long kFuseMagic = 0x65735546;
    struct statfs disk {};
    return ::statfs(QFile::encodeName(folder).constData(), &disk) == 0 && long(disk.f_type) == kFuseMagic;
}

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
    if (systemError == EPERM && !onFuseMount(file.absolutePath()))
        return {};
    return QStringLiteral("the disk's file system allows none of \" * : < > ? \\ | in a name");
}

} // namespace orv
