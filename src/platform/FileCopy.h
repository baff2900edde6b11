#pragma once

#include "platform/AtomicFile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace orv {

// Copies a file over target: the copy is written beside target under a
// hidden temporary name and takes its place only when complete, so a failed
// copy leaves an older target whole and a half copy never stands under the
// final name. The copy keeps the source's modification time, and an older
// target's permissions where the file system keeps any (not on vfat). Source
// and target naming the same file leave it as it is. A large file goes in
// chunks, and goOn (when given) runs after each megabyte, so that a window
// can stay painted while it copies, and answers whether the copy goes on:
// false stops it there as one that failed, target left as it was, with the
// runtime's 18 "User interrupt occurred". False when the source cannot be
// read or the target not written; failure (when given) then receives the
// runtime's error number for the reason (61 "Disk full", ...). Each copy
// reaches the disk before it takes its name. All this holds on every disk,
// FUSE mounts that rename as a disk should among them, but one known to put
// a rename elsewhere (fusefat, platform/MisplacingDisk): there the copy is
// written once, in order, under target's own name, and a copy that failed
// is removed, whole or not there. An older target goes first there, and so
// only once the copy can begin: not when goOn, asked once before, stops it
// (the same 18), nor when the disk tells too little room (61, the older
// target whole). Begun there, a copy is not stopped half way, which would lose
// both: a stop asked meanwhile lets it end whole, as copied. An older
// target lost all the same (a disk that tells no room and fills) is named
// in the failure's cause.
[[nodiscard]] bool copyFileReplacing(const QString &source, const QString &target,
                                     const std::function<bool()> &goOn = {}, FileWriteFailure *failure = nullptr);

// What a copy wrote: how many bytes, and their SHA-256, taken as they went
// by, so that the copy can be read back against what it was made of though
// its source changes after it.
// device and inode name the file the copy made, also one that failed and
// was removed: a FUSE disk may show that file a moment longer under a
// hidden name of its own.
struct CopiedBytes {
    qint64 size = 0;
    QByteArray sha256;
    quint64 device = 0;
    quint64 inode = 0;
};

// The same copy for one of many (a backup, a restore): it does not wait for
// the disk, so the caller ends the run with one syncFileSystemOf(target
// folder) before it counts the copies as made. Nothing on success, else the
// runtime's error number for the reason (61 "Disk full", ...) and its text.
// copied (when given) receives what a copy that succeeded wrote; its bytes
// then pass through memory, never copied by the file system alone. It names
// the file made for a copy that failed too.
[[nodiscard]] std::optional<FileWriteFailure> copyFileOfMany(const QString &source, const QString &target,
                                                             const std::function<bool()> &goOn = {},
                                                             CopiedBytes *copied = nullptr);

// Writes to the disk everything the file system that holds path was given
// and has not written yet (the copies of a run, renames included). Nothing
// on success, else the reason, as a full disk or a failing device that lost
// written data reports it.
[[nodiscard]] std::optional<FileWriteFailure> syncFileSystemOf(const QString &path);

} // namespace orv
