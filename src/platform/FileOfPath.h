#pragma once

#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace orv {

// The file that path (as the file system holds it) names, found once as the
// system finds it when it opens the path: its folder by where the folder's
// links lead, so that a ".." after a link goes up from the link's target,
// not from the link; then a link at its end, as asked, followed link after
// link, a relative one from the folder the link really lies in. The file is
// absolute, its folder holds no link, no "." and no "..", and (with Follow)
// it is no link itself: it is there, or is to be made there. The question
// before a file is replaced, the look at its disk and the write all take
// this one file. Nothing when path names no file (namesNoFile), it leads to
// a folder (52 for a link to "newdir/", to "..", to an existing folder; 75
// for a folder itself), its folder or a link's cannot be reached (76 "Path
// not found" for one that is missing, or for a link to "y/" where y is a
// file), its name is longer than its folder's disk takes (longestNameIn,
// asked of every disk alike) or its path longer than the system takes, or
// its links run in a loop or on past the 40 the system follows, each told
// apart; failure (when given) then receives the reason, in words.
std::optional<QByteArray> fileOfPathBytes(const QByteArray &path, LinkAtEnd atEnd, FileWriteFailure *failure = nullptr);

// The same for a path as the program holds names. Where the file's path
// cannot be held as such a name without losing bytes (a folder on the way
// or the file a link names has a name that is no UTF-8), the answer is path
// itself, which the system takes to the same file: the question is asked
// about that, and each writer finds the file again in bytes, so that no
// file of a name with a replaced character is ever made.
std::optional<QString> fileOfPath(const QString &path, LinkAtEnd atEnd, FileWriteFailure *failure = nullptr);

} // namespace orv
