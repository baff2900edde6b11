#pragma once

#include "platform/AtomicFile.h"

#include <QString>
#include <optional>

namespace orv {

// What becomes of a link that a path ends in: followed to the file it names
// (a file that is replaced in place, the link staying a link), or taken as
// the file itself (the writers of paths read from files replace the link).
enum class LinkAtEnd { Follow, Replace };

// The file that path names, found once as the system finds it when it opens
// the path: its folder by where the folder's links lead, so that a ".."
// after a link goes up from the link's target, not from the link; then a
// link at its end, as asked, followed link after link, a relative one from
// the folder the link really lies in. The file is absolute, its folder holds
// no link, no "." and no "..", and (with Follow) it is no link itself: it is
// there, or is to be made there. The question before a file is replaced, the
// look at its disk and the write all take this one file. Nothing when path
// names no file (namesNoFile), a link at its end names a folder ("newdir/",
// ".."), its folder or a link's cannot be reached (76 "Path not found" for
// one that is missing), or the links run in a loop; failure (when given)
// then receives the reason.
std::optional<QString> fileOfPath(const QString &path, LinkAtEnd atEnd, FileWriteFailure *failure = nullptr);

} // namespace orv
