#include "shell/CursorFiles.h"

#include "common/FileHelpers.h"
#include "platform/AtomicFile.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>

namespace orv {

void InstallCursorFiles()
{
    for (const QString &name : QDir(QStringLiteral(":/ANICON")).entryList(QDir::Files)) {
        const QString target = platform::programFolder().path(QStringLiteral("Anicon/") + name);
        if (FileExists(target))
            continue;
        // A file that stands is never copied again, so none may stand
        // before it is whole.
        QFile resource(QStringLiteral(":/ANICON/") + name);
        if (resource.open(QIODevice::ReadOnly))
            writeFileAtomically(target, resource.readAll());
    }
}

} // namespace orv
