/*
 * Makes sure the program folder holds the file of each list-file category, writing any absent one
 * from an embedded resource. Also builds the warning text shown when one could not be written.
 */
#include "backup/ListFiles.h"

#include "backup/BackupLayout.h"
#include "common/FileHelpers.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>

namespace orv {

QStringList EnsureListFiles()
{
    // Resources run alongside the categories: category 1 takes 122 and category 3 takes 124.
    constexpr int kFirstListFileResource = 122;
    QStringList failed;
    for (int category = 1; category <= kLastListFileCategory; ++category) {
        const QString name = backupCategoryName(category);
        const QString path = platform::programFolder().path(name);
        const QFileInfo info(path);
        // exists() follows links and is false for a broken one, so isSymLink keeps a dangling link
        // from being written over.
        if (info.exists() || info.isSymLink())
            continue;
        // Any nonzero return counts as a failure. The name is collected, and the loop goes on with
        // the next category.
        if (ExtractResource(kFirstListFileResource + category - 1, QStringLiteral("CUSTOM"), path) != 0)
            failed.append(name);
    }
    return failed;
}

QString missingListFilesText()
{
    // The lines are joined with CR LF, and the empty strings give the blank lines between
    // paragraphs.
    return QStringList{QStringLiteral("One or more of the following three files are missing for backup"),
                       QString(),
                       QStringLiteral("fontlst.ovfts"),
                       QStringLiteral("GrdFav.ovgfl"),
                       QStringLiteral("Rings.ovrfl"),
                       QString(),
                       QStringLiteral("These files are needed to continue."),
                       QString(),
                       QStringLiteral("To create these files open the gradient form then close it"),
                       QStringLiteral("next open the font viewer then close it"),
                       QStringLiteral("next close the program then restart it"),
                       QStringLiteral("then attempt the backup again."),
                       QString(),
                       QStringLiteral("If you continue to receive this message please report it too."),
                       QString(),
                       QStringLiteral("Orvanta")}
        .join(QLatin1String("\r\n"));
}

} // namespace orv
