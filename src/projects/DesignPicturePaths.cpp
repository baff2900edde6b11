/*
 * Works out where a design's pictures are written and where stored picture paths are read from. A
 * new picture path joins the kind's picture folder, the kind's prefix for that picture, the design
 * name and the kind's picture extension. A stored path is reused for writing only when it passes
 * the checks in picturePathToWrite. A stored Windows path that does not exist is searched for by
 * its file name, letter case aside, through entryIgnoringCase.
 */
#include "projects/DesignPicturePaths.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace orv {
namespace {

QString cleanFolderOf(const QString &path)
{
    // absolutePath resolves a relative path against the current folder, and cleanPath makes
    // "a/./b/" and "a/b" compare equal in picturePathToWrite.
    return QDir::cleanPath(QFileInfo(path).absolutePath());
}

bool isWindowsPath(const QString &path)
{
    // A drive letter such as "C:" or any backslash marks a Windows path; "/home/x/Disc.ovp" is
    // neither, so locateStoredPicture leaves it as stored.
    const bool driveLetter = path.size() >= 2 && path[0].isLetter() && path[1] == QLatin1Char(':');
    return driveLetter || path.contains(QLatin1Char('\\'));
}

QString entryIgnoringCase(const QString &folder, const QString &name, QDir::Filters kind)
{
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    // Hidden and System are added so such entries match too; the first entry equal to name in any
    // case wins, so when "a.ovp" and "A.OVP" both exist the listing order decides.
    const QStringList entries = dir.entryList(kind | QDir::Hidden | QDir::System);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

} // namespace

QString fileIgnoringCase(const QString &folder, const QString &name)
{
    return entryIgnoringCase(folder, name, QDir::Files);
}

QString folderIgnoringCase(const QString &folder, const QString &name)
{
    return entryIgnoringCase(folder, name, QDir::Dirs | QDir::NoDotAndDotDot);
}

QString designName(const QString &designFile)
{
    return QFileInfo(toSlashes(designFile)).completeBaseName();
}

QString newPicturePath(DesignKind kind, DesignPicture picture, const QString &designFile)
{
    const DesignFileKind &k = designFileKind(kind);
    return designFolder(kind) + QLatin1Char('/') + QLatin1String(k.picturePrefixes[picture]) + designName(designFile) +
           QLatin1String(k.pictureExtension);
}

QString picturePathToWrite(DesignKind kind, DesignPicture picture, const QString &stored, const QString &designFile)
{
    const DesignFileKind &k = designFileKind(kind);
    const QString path = toSlashes(stored);
    const QString fileName = QFileInfo(path).fileName();
    // Both the prefix and the extension are compared without regard to case.
    const bool namedAsPicture = fileName.startsWith(QLatin1String(k.picturePrefixes[picture]), Qt::CaseInsensitive) &&
                                fileName.endsWith(QLatin1String(k.pictureExtension), Qt::CaseInsensitive);
    const bool absolute = QFileInfo(path).isAbsolute();
    const QString folder = cleanFolderOf(path);
    // Both sides go through cleanPath, so a trailing slash or "." in either folder does not stop
    // the match.
    const bool inPlace = folder == QDir::cleanPath(designFolder(kind)) || folder == cleanFolderOf(designFile);
    // All three checks must hold, so a relative stored path gets the new picture path even when
    // its name and folder fit.
    if (absolute && namedAsPicture && inPlace)
        return QDir::cleanPath(path);
    return newPicturePath(kind, picture, designFile);
}

QString locateStoredPicture(DesignKind kind, const QString &stored, const QString &designFile)
{
    // Empty paths, paths that exist here and non-Windows paths are returned unchanged, with no
    // search.
    if (stored.isEmpty() || QFileInfo::exists(stored) || !isWindowsPath(stored))
        return stored;
    // Only the text after the last slash is looked for.
    const QString fileName = toSlashes(stored).section(QLatin1Char('/'), -1);
    // The design file's folder is searched first, so a picture beside the design wins over one of
    // the same name in the kind's picture folder.
    for (const QString &folder : {QFileInfo(designFile).absolutePath(), designFolder(kind)}) {
        const QString found = fileIgnoringCase(folder, fileName);
        if (!found.isEmpty())
            return found;
    }
    return stored;
}

} // namespace orv
