#include "platform/LoadedLibrary.h"

#include <QFile>
#include <QFileInfo>

namespace orv {
namespace {

std::function<void(const QString &)> &moduleFailureReport()
{
    static std::function<void(const QString &)> report;
    return report;
}

} // namespace

LoadedLibrary::LoadedLibrary(const QString &name, int majorVersion) : library_(name, majorVersion) {}

LoadedLibrary::LoadedLibrary(const QString &file)
{
    // stat() follows a link and never opens what it looks at, so a pipe is
    // refused before the loader could block in its open.
    const QFileInfo info(file);
    if (info.isFile())
        library_.setFileName(file);
    else
        failure_ =
            QStringLiteral("Cannot load library %1: %2")
                .arg(file, info.exists() ? QStringLiteral("not a regular file") : QStringLiteral("no such file"));
}

QFunctionPointer LoadedLibrary::resolve(const char *name)
{
    if (library_.fileName().isEmpty())
        return nullptr; // refused before it was opened; failure_ tells why
    const QFunctionPointer function = library_.resolve(name);
    // QLibrary tells why a library did not load, but not which function a
    // loaded one lacks (an older version of it, say).
    if (!function && failure_.isEmpty())
        failure_ = library_.isLoaded()
                       ? QStringLiteral("%1 has no function %2").arg(library_.fileName(), QLatin1String(name))
                       : library_.errorString();
    return function;
}

void setModuleFailureReport(std::function<void(const QString &)> report)
{
    moduleFailureReport() = std::move(report);
}

QFunctionPointer moduleFunction(const QString &moduleFile, const char *entryName, QString &failure)
{
    LoadedLibrary module(moduleFile);
    QFunctionPointer entry = nullptr;
    module.take(entry, entryName);
    failure = module.failure();
    if (!entry && moduleFailureReport())
        moduleFailureReport()(failure);
    return entry;
}

QString programModule(const QString &name)
{
    // The running program's own file, also before (or without) an application object.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(program).path() + QStringLiteral("/../lib/orvanta/lib") + name + QStringLiteral(".so");
}

} // namespace orv
