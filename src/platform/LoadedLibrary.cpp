#include "platform/LoadedLibrary.h"

#include <QFile>
#include <QFileInfo>

namespace orv {

LoadedLibrary::LoadedLibrary(const QString &name, int majorVersion) : library_(name, majorVersion) {}

LoadedLibrary::LoadedLibrary(const QString &file) : library_(file) {}

QFunctionPointer LoadedLibrary::resolve(const char *name)
{
    const QFunctionPointer function = library_.resolve(name);
    if (!function && failure_.isEmpty())
        failure_ = library_.errorString();
    return function;
}

QString programModule(const QString &name)
{
    // The running program's own file, also before (or without) an application object.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(program).path() + QStringLiteral("/../lib/orvanta/lib") + name + QStringLiteral(".so");
}

} // namespace orv
