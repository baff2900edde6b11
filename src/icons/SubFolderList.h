#pragma once

#include "icons/FolderWalker.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orv {

// The names of a folder's sub-folders as a folder list offers them: those the
// disk searches would enter from it (FolderWalker, its own entries alone), in
// the walk's name order. Folders beginning with "." and links stay out, and so
// do folders on another device (each mount is a drive of its own) and folders
// whose path cannot be written so that it opens them again. Nothing when the
// folder cannot be read.
std::optional<QStringList> listableSubFolders(const QString &folder,
                                              const WalkStatusReader &status = readWalkEntryStatus);

} // namespace orv
