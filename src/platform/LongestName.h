#pragma once

#include <QByteArray>

namespace orv {

// The longest name, in bytes, that a file in folder (as the file system holds
// its name) may have, as the folder's file system tells it; the system's own
// limit where it tells none (a folder missing or out of reach). A FUSE disk
// may take longer names than it keeps, and answers one past its limit with
// its own refusal, not as a name too long: asking first makes the answer the
// same on every disk.
qsizetype longestNameIn(const QByteArray &folder);

// Whether the last name of path is longer than its folder takes.
bool nameTooLongForItsFolder(const QByteArray &path);

} // namespace orv
