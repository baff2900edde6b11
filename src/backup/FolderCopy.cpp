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

// Why one file is not copied; empty when it was or when the observer
// stopped its copy, which sets stopped. A copy that failed sets errorNumber
// to the reason's number.
QString copyOneFolderFile(const QFileInfo &entry, const QString &target, FolderCopyObserver &observer, int &errorNumber,
                          bool &stopped)
{
    if (entry.isSymLink())
        return QStringLiteral("a link, not followed");
    const QFileInfo targetInfo(target);
    if (targetInfo.isSymLink())
        return QStringLiteral("the file it would replace is a link");
    if (!observer.shouldCopy(entry.filePath(), target))
        return {};
    const auto failure = copyFileOfMany(entry.filePath(), target, [&] {
        observer.copying();
        return observer.goesOn();
    });
    stopped = failure && failure->number == vb::UserInterrupt;
    if (failure && !stopped) {
        errorNumber = failure->number;
        return notCopiedReason(*failure);
    }
    return {};
}

} // namespace

QString notCopiedReason(const FileWriteFailure &failure)
{
    const QString words =
        failure.cause.isEmpty() ? failure.description : failure.description + QLatin1String("; ") + failure.cause;
    return QStringLiteral("could not be copied (%1)").arg(words);
}

bool MakeFolderIfMissing(const QString &path)
{
    const QString folder = toSlashes(path);
    const QFileInfo info(folder);
    if (!info.exists() && !info.isSymLink())
        QDir().mkdir(folder);
    return QFileInfo(folder).isDir();
}

FolderCopyResult CopyFolderFiles(const QString &source, const QString &target, const QString &pattern,
                                 FolderCopyObserver &observer)
{
    FolderCopyResult result;
    const QString targetFolder = folderWithSlash(target);
    const bool targetMade = MakeFolderIfMissing(targetFolder);
    if (QFileInfo(folderWithSlash(source).chopped(1)).isSymLink()) {
        result.failures.append(QStringLiteral("%1: a link, not followed").arg(toSlashes(source)));
        return result;
    }
    const std::optional<FolderListing> listing = listFolder(source, pattern);
    if (!listing)
        return result;
    result.entries = listing->count();
    observer.listed(result.entries);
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
        if (!name.startsWith(QLatin1Char('.')) && (entry.isFile() || entry.isSymLink())) {
            observer.entryStarted(name);
            int errorNumber = 0;
            bool stopped = false;
            const QString why = targetUsable
                                    ? copyOneFolderFile(entry, targetFolder + name, observer, errorNumber, stopped)
                                    : QStringLiteral("the folder %1 cannot take it").arg(targetFolder);
            if (stopped) {
                result.stopped = true;
                break;
            }
            if (why.isEmpty())
                observer.fileHandled(entry.filePath());
            else
                result.failures.append(name + QLatin1String(": ") + why);
            if (!targetUsable)
                errorNumber = vb::PathNotFound;
            if (result.errorNumber == 0)
                result.errorNumber = errorNumber;
        }
        observer.entryFinished();
    }
    return result;
}

FolderCopyResult CopyFolderWithProgress(const QString &source, const QString &target, const QString &pattern,
                                        FolderCopyObserver &observer)
{
    observer.progressReset();
    return CopyFolderFiles(source, target, pattern, observer);
}

FolderCopyResult CopyBackupSubFolder(const QString &source, const QString &target, FolderCopyObserver &observer)
{
    if (!QFileInfo(toSlashes(source)).isDir()) {
        FolderCopyResult missing;
        missing.sourceFound = false;
        return missing;
    }
    return CopyFolderWithProgress(folderWithSlash(source), target, QStringLiteral("*.*"), observer);
}

} // namespace orv
