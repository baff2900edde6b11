/*
 * Copies a cursor file into a folder under the last part of its own path, and asks the caller's
 * callback before replacing a different file of that name. copyTargetName drops every folder part
 * of the source, so the target is always directly inside the folder. matchingFiles lists the
 * regular files that match the patterns. The two text functions give the title and wording for the
 * callback's replace dialog.
 */
#include "options/CursorFileCopy.h"

#include "platform/FileCopy.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

QString copyTargetName(const QString &source)
{
    QString name = source;
    // Backslashes become slashes first, so "C:\cur\a.ani" gives "a.ani"; a trailing separator
    // leaves an empty last part, which callers treat as no name.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    // These would name the folder itself or its parent, not a file.
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

QStringList matchingFiles(const QString &folder, const QString &patterns)
{
    const QDir dir(folder);
    QStringList files;
    // Empty pieces are dropped, so "*.ani;;*.cur" gives two filters.
    for (const QString &name :
         dir.entryList(patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts), QDir::Files, QDir::Name))
        // A pipe or a device is no cursor file, nor a link to one.
        if (const QString path = dir.filePath(name); QFileInfo(path).isFile())
            files << path;
    return files;
}

CopyOutcome copyIntoFolder(const QString &source, const QString &folder, const ReplaceQuestion &ask)
{
    const QString name = copyTargetName(source);
    if (name.isEmpty() || !QFileInfo(source).isFile())
        return CopyOutcome::Failed;
    const QString target = QDir(folder).filePath(name);
    const QFileInfo existing(target);
    // isSymLink catches a dangling link, for which exists() is false, so it still goes through the
    // question.
    if (existing.exists() || existing.isSymLink()) {
        // Equal canonical paths mean the source already is the target, or a link to it, so nothing
        // is copied.
        if (existing.canonicalFilePath() == QFileInfo(source).canonicalFilePath())
            return CopyOutcome::Kept;
        switch (ask(target)) {
        case ReplaceAnswer::Yes:
            break;
        case ReplaceAnswer::No:
            return CopyOutcome::Kept;
        case ReplaceAnswer::Cancel:
            return CopyOutcome::Stopped;
        }
    }
    // Reached when no file of that name was there, or the answer was Yes.
    return copyFileReplacing(source, target) ? CopyOutcome::Copied : CopyOutcome::Failed;
}

QString replaceQuestionTitle()
{
    return QStringLiteral("Confirm File Replace");
}

QString replaceQuestionText(const QString &target)
{
    // The path is shown with the platform's own separators.
    return QStringLiteral("This folder already contains a file named\n\"%1\".\n\nDo you want to replace it?")
        .arg(QDir::toNativeSeparators(target));
}

} // namespace orv
