#pragma once

#include <QString>

namespace orv {

// Copies a file over target: the copy is written beside target under a
// temporary name and takes its place only when complete, so a failed copy
// leaves an older target whole. The copy keeps the source's modification
// time. False when the source cannot be read or the target not written.
bool copyFileReplacing(const QString &source, const QString &target);

} // namespace orv
