/*
 * Creates the fixed set of sub-folders of the program folder, in list order, under
 * platform::programFolder().
 */
#include "common/ProgramFolders.h"

#include "common/FileHelpers.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QDir>

namespace orv {

const QStringList &programSubfolderNames()
{
    static const QStringList names{
        QStringLiteral("ASounds"),      QStringLiteral("UpdtTemp"),  QStringLiteral("Anicon"),
        QStringLiteral("CaseProjects"), QStringLiteral("Iconlsts"),  QStringLiteral("Duvuzivudi"),
        QStringLiteral("Palettes"),     QStringLiteral("Pictures"),  QStringLiteral("Export"),
        QStringLiteral("Import"),       QStringLiteral("Templates"), QStringLiteral("Buttons"),
    };
    return names;
}

std::optional<QString> CreateProgramFolders()
{
    for (const QString &name : programSubfolderNames()) {
        const QString path = platform::programFolder().path(name);
        // QDir::mkdir makes one level only, so if the program folder itself is missing, the first
        // name fails and its path is returned.
        if (!FileExists(path) && !QDir().mkdir(path))
            return path;
    }
    return std::nullopt;
}

} // namespace orv
