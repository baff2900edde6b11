#pragma once

#include <QByteArrayView>
#include <QString>

namespace orv {

struct FileWriteFailure;

// Adds bytes at the end of the file at path, made when missing, for a file
// that grows entry by entry and is no one's document (a log): a cut entry is
// still a log, so it is not replaced whole as the atomic writer replaces a
// file. A link is followed to the regular file it names; anything else there
// (a pipe, a device, a folder, or a link to one) is refused without waiting
// and without a byte written, since anyone may put one in the file's place.
// False when not every byte was written; failure (when given) then receives
// the reason, as writeFileAtomically gives it.
[[nodiscard]] bool appendToFile(const QString &path, QByteArrayView bytes, FileWriteFailure *failure = nullptr);

} // namespace orv
