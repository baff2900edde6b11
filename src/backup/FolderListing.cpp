/*
 * Lists a folder's entries for a wildcard pattern, sorted by name, and returns nothing when the
 * folder is missing, is not a folder, or cannot be read or entered.
 */
#include "backup/FolderListing.h"

#include "platform/ProgramFolder.h"

#include <QDir>

namespace orv {

std::optional<FolderListing> listFolder(const QString &folder, const QString &pattern)
{
    const QDir dir(toSlashes(folder));
    const QFileInfo info(dir.path());
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return std::nullopt;
    // Qt's "*.*" matches only names that hold a dot, so it becomes "*" and names without one are
    // listed too.
    const QString filter = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
    FolderListing listing;
    listing.entries =
        dir.entryInfoList({filter}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    return listing;
}

} // namespace orv
