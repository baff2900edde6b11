#include "platform/LoadedLibrary.h"

#include <QCoreApplication>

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
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/orvanta/lib") + name +
           QStringLiteral(".so");
}

} // namespace orv
