#pragma once

#include <QString>
#include <functional>

namespace orv {

// Copies a file over target: the copy is written beside target under a
// temporary name and takes its place only when complete, so a failed copy
// leaves an older target whole. The copy keeps the source's modification
// time. Source and target naming the same file leave it as it is. A large
// file goes in chunks, and betweenChunks (when given) runs after each
// megabyte, so that a window can stay painted while it copies. False when
// the source cannot be read or the target not written.
bool copyFileReplacing(const QString &source, const QString &target, const std::function<void()> &betweenChunks = {});

} // namespace orv
