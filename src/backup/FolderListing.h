#pragma once

#include <QFileInfoList>
#include <QString>
#include <optional>

namespace orv {

// What a folder's listing returns for a pattern of the older program ("*.*"
// takes every name, as it did there), sorted by name. The listing of a
// folder also returned "." and "..": the sizes and the progress count those
// two as entries.
struct FolderListing {
    QFileInfoList entries; // without "." and ".."
    qint64 count() const { return entries.size() + kDotEntries; }
    static constexpr qint64 kDotEntries = 2;
};

// Nothing when the folder cannot be listed (missing, not a folder, no access).
std::optional<FolderListing> listFolder(const QString &folder, const QString &pattern);

} // namespace orv
