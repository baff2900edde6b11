#include "icons/SubFolderList.h"

namespace orv {

std::optional<QStringList> listableSubFolders(const QString &folder, const WalkStatusReader &status)
{
    // A folder list is for going places: a folder mounted below this one is
    // offered too, though a search stays on the device it started on.
    const WalkStatusReader anyDevice = [&status](const WalkEntryAt &entry) {
        std::optional<WalkEntryStatus> read = status(entry);
        if (read)
            read->device = 0;
        return read;
    };
    FolderWalker walker(QStringLiteral("*.*"), anyDevice);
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
