#include "shell/CursorFiles.h"

#include "common/FileHelpers.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>

namespace orv {

void InstallCursorFiles()
{
    const QString resources = QStringLiteral(":/ANICON");
    for (const QString &name : QDir(resources).entryList(QDir::Files)) {
        const QString target = platform::programFolder().path(QStringLiteral("Anicon/") + name);
        // A copy out of the resources is read-only; the user may replace it.
        if (!FileExists(target) && QFile::copy(resources + QLatin1Char('/') + name, target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

} // namespace orv
