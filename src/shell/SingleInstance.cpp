#include "shell/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace orv {

SingleInstance::SingleInstance(const QString &lockPath) : lock_(lockPath)
{
    // A lock is never stale while its owner runs: the owner's process id
    // decides, not the file's age.
    lock_.setStaleLockTime(0);
}

QString SingleInstance::defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/orvanta-%1.lock").arg(::getuid());
}

bool SingleInstance::acquire()
{
    return lock_.tryLock(0);
}

} // namespace orv
