#pragma once

#include "icons/FolderWalker.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orv {

// The names of a folder's sub-folders as a folder list offers them, read by
// the disk searches' walker (FolderWalker, its own entries alone), in the
// walk's name order. Folders beginning with "." and links stay out, and so do
// folders whose path cannot be written so that it opens them again; folders
// mounted from another device are offered. Nothing when the folder cannot be
// read.
std::optional<QStringList> listableSubFolders(const QString &folder,
                                              const WalkStatusReader &status = readWalkEntryStatus);

} // namespace orv
