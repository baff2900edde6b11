/*
 * Copies the plain files of one folder into another, reporting every step to a FolderCopyObserver.
 * CopyFolderFiles lists the source, then tells the observer the entry count, and passes each
 * regular file or link to copyOneFolderFile. The result is built from each file's OneFileCopy:
 * files copied, failures with reasons, the first error number, and any stop. The observer is
 * consulted before every file and during long copies, and a false goesOn ends the loop.
 */
#include "backup/FolderCopy.h"

#include "backup/FolderListing.h"
#include "platform/FileCopy.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFileInfo>

namespace orv {
namespace {

QString folderWithSlash(const QString &folder)
{
    QString path = toSlashes(folder);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// What became of one file: why it is not copied (empty when it was, when
// the observer kept it or when the observer stopped its copy), whether it
// was copied, whether the copy was stopped, and the number of the reason of
// a copy that failed.
struct OneFileCopy {
    // When why is empty, the caller reports the file as handled; this covers a file the observer
    // chose to keep.
    QString why = {};
    bool copied = false;
    bool stopped = false;
    int errorNumber = 0;
    CopiedBytes bytes = {};
};

OneFileCopy copyOneFolderFile(const QFileInfo &entry, const QString &target, FolderCopyObserver &observer)
{
    // The entry is checked as a link itself, so the link is never followed to its target.
    if (entry.isSymLink())
        return {QStringLiteral("a link, not followed")};
    const QFileInfo targetInfo(target);
    if (targetInfo.isSymLink())
        return {QStringLiteral("the file it would replace is a link")};
    // A file the observer declines gives an empty OneFileCopy: it is neither copied nor counted as
    // a failure.
    if (!observer.shouldCopy(entry.filePath(), target))
        return {};
    CopiedBytes bytes;
    const auto failure = copyFileOfMany(
        entry.filePath(), target,
        [&] {
            observer.copying();
            return observer.goesOn();
        },
        observer.digestsCopies() ? &bytes : nullptr);
    if (!failure)
        return {.copied = true, .bytes = bytes};
    // A user interrupt counts as a stop, not a failure, so it adds no line to failures.
    if (failure->number == vb::UserInterrupt)
        return {.stopped = true, .bytes = bytes};
    return {.why = notCopiedReason(*failure), .errorNumber = failure->number, .bytes = bytes};
}

} // namespace

QString notCopiedReason(const FileWriteFailure &failure)
{
    return QStringLiteral("could not be copied (%1)").arg(failureInWords(failure));
}

bool MakeFolderIfMissing(const QString &path)
{
    const QString folder = toSlashes(path);
    const QFileInfo info(folder);
    // Nothing is made over a dangling link, since such a link exists as a link even though
    // exists() says false.
    if (!info.exists() && !info.isSymLink())
        QDir().mkdir(folder);
    // Success means the path is a folder now, whether it was just made or was there already.
    return QFileInfo(folder).isDir();
}

FolderCopyResult CopyFolderFiles(const QString &source, const QString &target, const QString &pattern,
                                 FolderCopyObserver &observer)
{
    FolderCopyResult result;
    const QString targetFolder = folderWithSlash(target);
    const bool targetMade = MakeFolderIfMissing(targetFolder);
    // The trailing slash is dropped so that QFileInfo looks at the link itself, not at the folder
    // it points to.
    if (QFileInfo(folderWithSlash(source).chopped(1)).isSymLink()) {
        result.failures.append(QStringLiteral("%1: a link, not followed").arg(toSlashes(source)));
        return result;
    }
    const std::optional<FolderListing> listing = listFolder(source, pattern);
    // A folder that cannot be listed gives entries 0 and no failures.
    if (!listing)
        return result;
    result.entries = listing->count();
    observer.listed(result.entries);
    // When the target is unusable, each file is still reported, as PathNotFound, instead of the
    // whole copy being abandoned.
    const bool targetUsable = targetMade && !QFileInfo(targetFolder.chopped(1)).isSymLink();
    // "." and ".." come first in the listing and are only counted.
    for (qint64 i = 0; i < FolderListing::kDotEntries; ++i)
        observer.entryFinished();
    for (const QFileInfo &entry : listing->entries) {
        if (!observer.goesOn()) {
            result.stopped = true;
            break;
        }
        const QString name = entry.fileName();
        // Dot-named entries and sub-folders are passed over here, but they still reach
        // entryFinished, so the progress bar stays in step with entries.
        if (!name.startsWith(QLatin1Char('.')) && (entry.isFile() || entry.isSymLink())) {
            observer.entryStarted(name);
            const OneFileCopy one =
                targetUsable ? copyOneFolderFile(entry, targetFolder + name, observer)
                             : OneFileCopy{.why = QStringLiteral("the folder %1 cannot take it").arg(targetFolder),
                                           .errorNumber = vb::PathNotFound};
            // A nonzero inode on a copy that did not succeed marks a file that was made and then
            // removed.
            if (!one.copied && one.bytes.inode != 0)
                result.removedCopies.push_back(one.bytes);
            // A stop breaks out before entryFinished, so the file under way is not counted as
            // done.
            if (one.stopped) {
                result.stopped = true;
                break;
            }
            if (one.copied) {
                result.copied.append(name);
                if (observer.digestsCopies())
                    result.copiedBytes.push_back(one.bytes);
            }
            if (one.why.isEmpty())
                observer.fileHandled(entry.filePath());
            else
                result.failures.append(name + QLatin1String(": ") + one.why);
            // Only the first nonzero error number is kept; later failures add only their lines.
            if (result.errorNumber == 0)
                result.errorNumber = one.errorNumber;
        }
        observer.entryFinished();
    }
    return result;
}

FolderCopyResult CopyFolderWithProgress(const QString &source, const QString &target, const QString &pattern,
                                        FolderCopyObserver &observer)
{
    // The bar is reset before listing, so listed() sets its new maximum from 0.
    observer.progressReset();
    return CopyFolderFiles(source, target, pattern, observer);
}

FolderCopyResult CopyBackupSubFolder(const QString &source, const QString &target, FolderCopyObserver &observer)
{
    // A missing source is reported through sourceFound and not as a failure.
    if (!QFileInfo(toSlashes(source)).isDir()) {
        FolderCopyResult missing;
        missing.sourceFound = false;
        return missing;
    }
    return CopyFolderWithProgress(folderWithSlash(source), target, QStringLiteral("*.*"), observer);
}

} // namespace orv
