/*
 * Lists the icon files of one folder through a FolderWalker that stays in that folder, and builds
 * the message that ends the search.
 */
#include "icons/IconFolderSearch.h"

#include "icons/FolderWalker.h"
#include "icons/IconSearchTexts.h"

namespace orv {

bool listableSearchName(const QString &name)
{
    return !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r'));
}

QStringList AddFolderIcons(const QString &folder, int limit, int *unlisted)
{
    FolderWalker walker(QStringLiteral("*.ico"));
    // When folder cannot be opened, the walk ends at once and the list comes back empty.
    walker.start(folder, false);
    QStringList paths;
    int notListed = 0;
    QString path;
    // Once limit paths are listed the loop stops, so any matches beyond them are not counted in
    // unlisted either.
    for (FolderWalker::Step step = walker.next(path); step != FolderWalker::Step::End && paths.size() < limit;
         step = walker.next(path)) {
        // Folder steps, and folders whose name ends in ".ico", are neither listed nor counted.
        if ((step != FolderWalker::Step::Match && step != FolderWalker::Step::Unlisted) || walker.matchIsFolder())
            continue;
        if (step == FolderWalker::Step::Match && listableSearchName(path))
            paths << path;
        else
            ++notListed;
    }
    if (unlisted)
        *unlisted = notListed;
    return paths;
}

QString folderSearchResultText(int found, int unlisted)
{
    const QString text = QString::number(found) + QStringLiteral(" Icon files found");
    return unlisted > 0 ? text + QStringLiteral("\r\n") + unlistedFoundText(unlisted) : text;
}

QString folderSearchResultTitle()
{
    return QStringLiteral("Maximum Limit 32,000");
}

} // namespace orv
