#pragma once

#include <QByteArrayView>
#include <QString>

namespace orv {

// Replaces the file at path with exactly these bytes, or leaves it as it was:
// the bytes go to a temporary file beside it, which takes the old file's place
// only once every byte has reached the disk. False on any failure (full disk,
// file-size limit, no permission, a missing folder that is not to be made).
// On failure, failure (when given) receives the runtime's error number for
// the reason (61 "Disk full", 76 "Path not found", ...) and its text.
enum class MissingFolder { Fail, Make };
struct FileWriteFailure {
    int number = 0;
    QString description;
};
bool writeFileAtomically(const QString &path, QByteArrayView bytes, MissingFolder folder = MissingFolder::Fail,
                         FileWriteFailure *failure = nullptr);

} // namespace orv
