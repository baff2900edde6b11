#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orv {

// The names of a folder's sub-folders as a folder list offers them, in name
// order (letter case aside): folders beginning with "." and links stay out,
// and so do folders whose path cannot be written so that it opens them again,
// as the disk searches leave out such names. Nothing when the folder cannot
// be read.
std::optional<QStringList> listableSubFolders(const QString &folder);

} // namespace orv
