#pragma once

#include "platform/FileErrorNumbers.h"
#include "platform/NoFileNamed.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace orv {

// Replaces the file at path with exactly these bytes, or leaves it as it was:
// the bytes go to a temporary file beside it, which takes the old file's place
// only once every byte has reached the disk. The path is taken as the
// system takes it (platform/FileOfPath): a link is followed, and the file it
// leads to is replaced in its own folder, so the link stays; a path that is
// or leads to anything but a regular file is refused (a device or a pipe is
// never replaced by a file). False on any failure (full disk,
// file-size limit, no permission, a missing folder that is not to be made).
// On failure, failure (when given) receives the runtime's error number for
// the reason (61 "Disk full", 76 "Path not found", ...) and its text.
enum class MissingFolder { Fail, Make };
// What becomes of a link that a path ends in: followed to the file it names
// (a file that is replaced in place, the link staying a link), or taken as
// the file itself (the writers of paths read from files replace the link).
enum class LinkAtEnd { Follow, Replace };
struct FileWriteFailure {
    int number = 0;
    QString description;
    int systemError = 0; // the system's code (errno) of the reason, where one was given
    // The reason in plain words where the system's code would mislead, or
    // what the failure cost beside (an earlier copy lost); else empty.
    QString cause = {};
};
// The reason an operation on path failed with the system's code (errno), as
// the writers here give it; a file refused for its name's characters is 52
// "Bad file name or number" and says so in the cause.
FileWriteFailure fileFailure(const QString &path, int systemError, vb::FileAccess access = vb::FileAccess::Write);
// The reason's text and, where there is one, its cause in words after it.
QString failureInWords(const FileWriteFailure &failure);
// Why a write failed, in words: the cause where one was given, else the
// system's words for its code; empty when neither was given.
QString whyNotWritten(const FileWriteFailure &failure);
// A box's text about a file that could not be written at path, followed on a
// line of its own by why (as withWhyNoFileIsNamed tells it for a path that
// names no file).
QString withWhyNotWritten(const QString &text, const QString &path, const FileWriteFailure &failure);
// Whether path names no file to write (platform/NoFileNamed), which every
// writer refuses; failure (when given) then receives the reason (52 "Bad
// file name or number").
bool namesNoFile(const QString &path, FileWriteFailure *failure);
[[nodiscard]] bool writeFileAtomically(const QString &path, QByteArrayView bytes,
                                       MissingFolder folder = MissingFolder::Fail, FileWriteFailure *failure = nullptr);
// The same with the new file's permission bits given (as chmod takes them)
// in place of the old file's, for a file whose use needs them: a program
// copied in stays runnable.
[[nodiscard]] bool writeFileAtomically(const QString &path, QByteArrayView bytes, unsigned permissionBits,
                                       MissingFolder folder = MissingFolder::Fail, FileWriteFailure *failure = nullptr);

// The same for a file written piece by piece, as a PDF grows page by page or
// a zip archive entry by entry (whose writer seeks back to fill in a header
// once its entry's data is written): the pieces go to a temporary file beside
// the file path leads to (one
// without a name where the file system has them, so that not even a killed
// program leaves it behind), and commit() puts it in that file's place once every byte has reached the
// disk. Until then the old file stays byte for byte; a writer dropped
// without a commit, or whose commit failed, takes its temporary file with
// it. Every write is checked, and the first that fails makes the commit
// fail, so that a writer that ignores what write() returns (a PDF engine)
// never leaves a short file. Failures are told as writeFileAtomically tells
// them.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(QString path, MissingFolder folder = MissingFolder::Fail);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // The permission bits the file gets (as chmod takes them) in place of
    // the old file's; set before open().
    void setPermissionBits(unsigned bits) { permissionBits_ = bits; }

    // Makes the temporary file; false when it could not be made.
    [[nodiscard]] bool open(FileWriteFailure *failure = nullptr);
    // Where the bytes go, open for writing between open() and commit(); it
    // can seek within what was written.
    QIODevice &device();
    // Whether a write has failed so far; failure then receives the reason.
    bool failed(FileWriteFailure *failure = nullptr) const;
    [[nodiscard]] bool commit(FileWriteFailure *failure = nullptr);
    // The file replaced, path or where its links lead, as the first open()
    // found it (fileOfPath): its temporary file lies in this file's folder,
    // so the bytes land on that folder's disk, whatever disk the path's own
    // folder lies on.
    const QFileInfo &target() const { return target_; }

  private:
    class TemporaryFile;
    QString path_;
    MissingFolder folder_;
    QFileInfo target_;      // the file replaced: path, or where its links lead
    QByteArray targetFile_; // the same as the file system holds its name
    std::optional<unsigned> permissionBits_;
    std::unique_ptr<TemporaryFile> file_;
};

// Replaces several files together: each file's bytes go to a new temporary
// file beside it, and only once every one of them is on the disk do they
// take their files' places, a rename each. A failure before that leaves
// every file as it was and no temporary behind. A link at the end of a path
// is replaced itself and the file it names is never written (paths read
// from files may point anywhere), but where the file is marked to be
// followed through it, as a file the user chose and was asked about; the
// folders on the way are taken as the system takes them
// (platform/FileOfPath). The old file's permissions carry over. Nothing when every file was replaced, else the index of
// the file that failed; failure (when given) then receives the reason as writeFileAtomically gives it.
struct FileReplacement {
    QString path;
    QByteArray bytes;
    LinkAtEnd atEnd = LinkAtEnd::Replace;
};
[[nodiscard]] std::optional<size_t> replaceFilesTogether(const std::vector<FileReplacement> &files,
                                                         FileWriteFailure *failure = nullptr);

// A write that was killed leaves its temporary file (".<name>.<8 hex
// digits>.tmp" as platform/HiddenTemporaryName makes it, full-size, beside
// the file it was to replace). Removes those of the file at path that are
// stale: regular files of exactly that naming, unchanged for ten minutes (a
// write still filling one changes it all the time) when its folder was first
// looked at in the run and still when it goes, however many names they
// have, and never the file in place itself (replaceFilesTogether keeps a
// second hidden name of a file it replaces until its renames are done;
// a killed one leaves them, and the old file has hidden names alone once a
// later write replaced it). A file of the same form made for another name
// (another program's) is never touched. Every writer here calls it before it writes a
// file, so the leftovers of every file the program writes go at its first
// write in a run; a reader of a file written only at the end of a run (the
// settings) calls it at start.
inline constexpr qint64 kStaleTemporaryAgeSeconds = 10 * 60;
void removeStaleTemporariesOf(const QString &path);

// A fresh file to fill before it takes target's place, with the permissions
// of old (the file it replaces) where that is a regular file. Where asked and
// where the file system has them, a file without a name in target's folder,
// which a killed program leaves nowhere (it is named through /proc); else one
// of a hidden name beside target, where an existing file or a link is never
// opened. -1, with errno set, when none could be made; name stays empty for
// a file without one. A failed setting of the permissions leaves the file
// made: modeError (when given) receives its system code, else 0.
[[nodiscard]] int createFileBeside(const QFileInfo &target, QByteArray &name, const struct stat *old, bool unnamed,
                                   int *modeError = nullptr);
// The same for a target given as the file system holds its name, absolute.
[[nodiscard]] int createFileBeside(const QByteArray &target, QByteArray &name, const struct stat *old, bool unnamed,
                                   int *modeError = nullptr);

// Writes all of bytes at fd's position, again after an interruption or a
// short write. False with errno set when it stopped: ENOSPC for a write that
// took nothing without a reason, and for one refused with EPERM on a disk
// that tells no room for what remained (a full vfat disk through fusefat).
[[nodiscard]] bool writeWhole(int fd, QByteArrayView bytes);

} // namespace orv
