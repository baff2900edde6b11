#pragma once

#include <QByteArray>

#include <sys/stat.h>

namespace orv {

// A FUSE file system hears of a file's close only a moment after the close,
// and a file removed or replaced by a rename before it hears is kept under a
// hidden name (".fuse_hidden" and hex digits) until then. These wait, a few
// seconds at most, for that name to go too, so that a step that removed or
// replaced a file leaves nothing of it beside; on any other disk they wait
// for nothing.

// Removes the file name (one the program has closed, or another program's);
// false, with errno set, when it could not be removed.
[[nodiscard]] bool removeFileAndItsRemains(const QByteArray &name);

// Waits for what a FUSE file system keeps of gone (lstat's word on a file of
// folder before a rename put another in its place) to go.
void waitForRemainsOf(const QByteArray &folder, const struct stat &gone);

} // namespace orv
