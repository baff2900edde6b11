#pragma once

#include <QStringList>

namespace orv {

// Moves the named files to the trash, each after the user confirmed it; only
// plain files go, never a folder or what a link points to, and a failed move
// is reported. 0 when every file went, else the number of those that did not.
int ShellDelete(const QStringList &fileNames);

} // namespace orv
