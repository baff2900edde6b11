/*
 * Locates a CD's sample templates, checks that they can be listed, words the errors, and imports
 * the chosen templates. cdDriveChoice uses cdTemplatesFolder to pick a drive. cdFolderError turns
 * the state of the root and folder into a runtime error number, and the two text functions word it
 * with different spacing. importCdTemplates copies each template and its three pictures into
 * Import, then starts the importer.
 */
#include "projects/CdTemplates.h"

#include "platform/Drives.h"
#include "platform/FileCopy.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"
#include "platform/VbRuntime.h"
#include "projects/BrowsedDesigns.h"
#include "projects/DesignFileKind.h"
#include "projects/DesignPicturePaths.h"
#include "projects/SiblingPrograms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orv {
namespace {

// The message of a CD folder error; gap stands before the hint of 71 and 76
// and between the two lines of 71.
QString cdErrorText(int number, const QString &root, const QString &gap)
{
    // For 76 this gives "ERROR: 76\n" followed by the runtime's text and then the hint.
    const QString head = QStringLiteral("ERROR: %1\n%2").arg(number).arg(vb::errorText(number));
    switch (number) {
    case vb::PathNotFound:
        // root is joined directly to the folder names, so it must already end in a separator, as
        // cdRootOf's result does.
        return head + gap + root + QStringLiteral("Samples/Templates");
    case vb::DeviceUnavailable:
        return head + QStringLiteral("\nCheck the CD drive for a CD");
    case vb::DiskNotReady:
        return head + gap + QStringLiteral("The drive door of the specified drive is open.") + gap +
               QStringLiteral("Close the drive door and retry the operation.");
    default:
        return head;
    }
}

// Copies one file of the CD folder, found without regard to case, into Import under name.
void copyCdFileToImport(const QString &folder, const QString &name, const QString &import)
{
    const QString source = ProjectPicturePath(folder, name);
    // A name with no match on the CD and a copy that fails both give a beep; the caller carries on
    // with the next file either way.
    if (source.isEmpty() || !copyFileReplacing(source, QDir(import).filePath(name)))
        platform::sound().beep();
}

} // namespace

QString cdTemplatesFolder(const QString &root)
{
    // Each level is matched on its own without regard to case, so "SAMPLES/templates" is found
    // too.
    return folderIgnoringCase(folderIgnoringCase(root, QStringLiteral("Samples")), QStringLiteral("Templates"));
}

QString cdRootOf(const QString &folder)
{
    QDir dir(folder);
    // Two levels up from the templates folder: "/media/cd/Samples/Templates" gives "/media/cd",
    // which then gets its "/".
    dir.cdUp();
    dir.cdUp();
    const QString root = dir.path();
    return root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
}

CdDriveChoice cdDriveChoice(const QList<Drive> &drives)
{
    CdDriveChoice choice;
    choice.roots = driveRoots(drives, DriveType::CdRom);
    // The loop does not stop at the first hit, so when drives D and E both hold templates, E is
    // preselected.
    for (int i = 0; i < choice.roots.size(); ++i) {
        if (!cdTemplatesFolder(choice.roots[i]).isEmpty())
            choice.preselected = i;
    }
    if (choice.preselected < 0 && !choice.roots.isEmpty())
        choice.preselected = 0;
    return choice;
}

int cdFolderError(const QString &root, const QString &folder)
{
    const QFileInfo rootInfo(root);
    // The root is checked before the folder, so a disc taken out reports 68 rather than 76.
    if (root.isEmpty() || !rootInfo.isDir())
        return vb::DeviceUnavailable;
    // Listing a folder needs both read and execute (search) permission.
    if (!rootInfo.isReadable() || !rootInfo.isExecutable())
        return vb::DiskNotReady;
    const QFileInfo folderInfo(folder);
    if (folder.isEmpty() || !folderInfo.isDir())
        return vb::PathNotFound;
    if (!folderInfo.isReadable() || !folderInfo.isExecutable())
        return vb::PathFileAccessError;
    return 0;
}

QString cdChooserErrorText(int number, const QString &root)
{
    return cdErrorText(number, root, QStringLiteral("\n"));
}

QString cdBrowserErrorText(int number, const QString &root)
{
    return cdErrorText(number, root, QStringLiteral("\n\n"));
}

void importCdTemplates(const QString &folder, const QStringList &names)
{
    const QString import = platform::programFolder().path(QStringLiteral("Import"));
    const DesignFileKind &files = designFileKind(DesignKind::Template);
    for (const QString &listed : names) {
        const QString name = QFileInfo(listed).fileName();
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
            platform::sound().beep();
            continue;
        }
        copyCdFileToImport(folder, name, import);
        // base keeps the dot: "Box.OVT" gives "Box.", which is then joined to the picture
        // extension minus its dot, so "TplB_" + "Box." + "ovptmp" gives "TplB_Box.ovptmp". A name
        // with no dot gives an empty base.
        const QString base = name.left(name.lastIndexOf(QLatin1Char('.')) + 1);
        // The bottom picture first, as the importer has always received them.
        for (int picture : {1, 0, 2}) {
            const QString pictureName =
                QLatin1String(files.picturePrefixes[picture]) + base + QLatin1String(files.pictureExtension).mid(1);
            copyCdFileToImport(folder, pictureName, import);
        }
    }
    QCoreApplication::processEvents();
    // The importer is started once, after every copy, even when some copies beeped.
    startProjectImporter({QStringLiteral("/ta")});
}

} // namespace orv
