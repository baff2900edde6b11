#include "icons/SubFolderList.h"

namespace orv {

std::optional<QStringList> listableSubFolders(const QString &folder, const WalkStatusReader &status)
{
    FolderWalker walker(QStringLiteral("*.*"), status);
    if (!walker.start(folder, false))
        return std::nullopt;
    const qsizetype folderLength = withTrailingSlash(folder).size();
    QStringList names;
    QString path;
    for (FolderWalker::Step step = walker.next(path); step != FolderWalker::Step::End; step = walker.next(path))
        if (step == FolderWalker::Step::Match && walker.matchIsFolder())
            names << path.mid(folderLength);
    return names;
}

} // namespace orv
