#include "shell/CursorFiles.h"

#include "common/FileHelpers.h"
#include "common/WriteFailuresTold.h"
#include "platform/AtomicFile.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QDir>

namespace orv {

void InstallCursorFiles(WriteFailuresTold &failures)
{
    for (const QString &name : QDir(QStringLiteral(":/ANICON")).entryList(QDir::Files)) {
        const QString target = platform::programFolder().path(QStringLiteral("Anicon/") + name);
        if (FileExists(target))
            continue;
        // A file that stands is never copied again, so none may stand
        // before it is whole.
        const std::optional<QByteArray> cursor = programResourceBytes(QStringLiteral(":/ANICON/") + name);
        FileWriteFailure why;
        if (cursor && !writeFileAtomically(target, *cursor, MissingFolder::Fail, &why))
            failures.tell(target, why);
    }
}

} // namespace orv
