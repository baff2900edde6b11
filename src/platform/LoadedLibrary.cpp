#include "platform/LoadedLibrary.h"

#include <QFile>
#include <QFileInfo>

namespace orv {

LoadedLibrary::LoadedLibrary(const QString &name, int majorVersion) : library_(name, majorVersion) {}

LoadedLibrary::LoadedLibrary(const QString &file) : library_(file) {}

QFunctionPointer LoadedLibrary::resolve(const char *name)
{
    const QFunctionPointer function = library_.resolve(name);
    // QLibrary tells why a library did not load, but not which function a
    // loaded one lacks (an older version of it, say).
    if (!function && failure_.isEmpty())
        failure_ = library_.isLoaded()
                       ? QStringLiteral("%1 has no function %2").arg(library_.fileName(), QLatin1String(name))
                       : library_.errorString();
    return function;
}

QString programModule(const QString &name)
{
    // The running program's own file, also before (or without) an application object.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(program).path() + QStringLiteral("/../lib/orvanta/lib") + name + QStringLiteral(".so");
}

} // namespace orv
