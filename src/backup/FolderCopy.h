#pragma once

#include "platform/AtomicFile.h"
#include "platform/FileCopy.h"

#include <QString>
#include <QStringList>

namespace orv {

// What the window does while a folder is copied: the progress bar, the status
// line, the busy banner's timer, and for a restore the date comparison.
class FolderCopyObserver {
  public:
    virtual ~FolderCopyObserver() = default;
    // The bar starts again from 0.
    virtual void progressReset() {}
    // The listing has entries entries ("." and ".." included): the bar's maximum.
    virtual void listed(qint64 entries) { (void)entries; }
    virtual void entryStarted(const QString &name) { (void)name; }
    // Whether the file is copied over target; a backup copies every file, a
    // restore decides by the files' dates.
    virtual bool shouldCopy(const QString &source, const QString &target)
    {
        (void)source;
        (void)target;
        return true;
    }
    // A file was copied or kept.
    virtual void fileHandled(const QString &sourcePath) { (void)sourcePath; }
    // One more entry is done.
    virtual void entryFinished() {}
    // Runs while a large file copies, after each chunk.
    virtual void copying() {}
    // Whether the copy goes on; asked before each file and after each chunk
    // of one. False (a Cancel, an end asked from outside) stops the copy
    // there: the file under way is dropped, those before it stay whole.
    virtual bool goesOn() { return true; }
    // Whether what each copy wrote is counted and digested as it goes by
    // (FolderCopyResult::copiedBytes), for a copy read back afterwards.
    virtual bool digestsCopies() { return false; }
};

// The outcome of a folder copy: the listing's entries ("." and ".." counted,
// 0 when the folder could not be listed), the names of the files copied, and
// one line for each entry that was not copied although it should have been,
// naming it and the reason.
// errorNumber is the runtime's number of the first copy that failed (a full
// disk gives 61); 0 when every failure was a link left alone by the rule.
// stopped tells a copy the observer stopped before its last file.
// copiedBytes, where the observer digests copies, tells what each file of
// copied was copied with, in the same order; removedCopies then names the
// files made for copies that failed, since removed.
struct FolderCopyResult {
    bool sourceFound = true;
    qint64 entries = 0;
    QStringList copied;
    std::vector<CopiedBytes> copiedBytes;
    std::vector<CopiedBytes> removedCopies;
    QStringList failures;
    int errorNumber = 0;
    bool stopped = false;
};

// A failed copy as a line of the files not copied tells it, after the
// file's name: "could not be copied (" the reason in words (failureInWords:
// its text, then its cause, such as an earlier copy of the file lost), ")".
QString notCopiedReason(const FileWriteFailure &failure);

// Creates the folder when nothing of that path exists; false when it is
// still not a folder afterwards.
[[nodiscard]] bool MakeFolderIfMissing(const QString &path);

// Copies every file (no sub-folder) that source + pattern lists into target
// (both folders end in "/"), each keeping its modification time. The copies
// do not wait for the disk: the caller syncs the target's file system once
// at the end (syncFileSystemOf). Names that
// begin with "." are only counted. A link is never followed: neither one in
// the source nor one that stands at the target's place of a file, nor a
// target folder that is itself a link. A file that fails is reported and the
// copy goes on with the next; one the observer stops is not reported, and
// nothing after it is copied: the result tells the stop. (On a disk where
// a copy is written in place, platform/FileCopy ends the file under way
// whole first.)
[[nodiscard]] FolderCopyResult CopyFolderFiles(const QString &source, const QString &target, const QString &pattern,
                                               FolderCopyObserver &observer);

// The same, with the progress bar started from 0.
[[nodiscard]] FolderCopyResult CopyFolderWithProgress(const QString &source, const QString &target,
                                                      const QString &pattern, FolderCopyObserver &observer);

// A data folder of a backup or of the program folder: source without a
// trailing "/", target with one. A source that is no folder copies nothing
// and gives sourceFound false.
[[nodiscard]] FolderCopyResult CopyBackupSubFolder(const QString &source, const QString &target,
                                                   FolderCopyObserver &observer);

} // namespace orv
