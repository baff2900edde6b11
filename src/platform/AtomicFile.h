#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace orv {

// Replaces the file at path with exactly these bytes, or leaves it as it was:
// the bytes go to a temporary file beside it, which takes the old file's place
// only once every byte has reached the disk. A link is followed, and the file
// it leads to is replaced in its own folder, so the link stays; a path that is
// or leads to anything but a regular file is refused (a device or a pipe is
// never replaced by a file). False on any failure (full disk,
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

// Replaces several files together: each file's bytes go to a new temporary
// file beside it, and only once every one of them is on the disk do they
// take their files' places, a rename each. A failure before that leaves
// every file as it was and no temporary behind. A link at a path is replaced
// itself and the file it names is never written: paths read from files may
// point anywhere. The old file's permissions carry over. Nothing when every
// file was replaced, else the index of the file that failed; failure (when
// given) then receives the reason as writeFileAtomically gives it.
struct FileReplacement {
    QString path;
    QByteArray bytes;
};
std::optional<size_t> replaceFilesTogether(const std::vector<FileReplacement> &files,
                                           FileWriteFailure *failure = nullptr);

// A save that was killed leaves its temporary files (".<name>.<8 hex
// digits>.tmp", full-size, beside the files it replaced). Removes from folder
// those that are stale: regular files of exactly that naming, unchanged for
// ten minutes (a save still writing one changes it all the time), and
// not a second name of a file still in place (which a save keeps of the file
// it replaces, and which takes no room of its own).
inline constexpr qint64 kStaleTemporaryAgeSeconds = 10 * 60;
void removeStaleTemporaries(const QString &folder);

} // namespace orv
