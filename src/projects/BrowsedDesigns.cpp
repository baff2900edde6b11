/*
 * Supplies the case-projects browser with its texts for each kind, and finds and deletes the
 * pictures that go with a listed design file. designTitle reads one key from the kind's section.
 * ProjectPicturePath reduces a stored path to its last part and looks that name up in the design's
 * own folder. listedDesignPictures runs it over the three stored picture paths and keeps only the
 * names that follow the kind's pattern. deleteListedDesign removes those pictures first and then
 * the design file.
 */
#include "projects/BrowsedDesigns.h"

#include "common/OSVersionInfo.h"
#include "platform/ProfileFile.h"
#include "projects/DesignFile.h"
#include "projects/DesignPicturePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv {

const BrowserMode &browserMode(DesignKind kind)
{
    // Both modes are static locals built on the first call, so the references and string pointers
    // returned stay valid for the rest of the run.
    static const BrowserMode projects{"CaseProjects",         "Delete Project",
                                      "*.QLN;*.qln",          "CaseProjects     -    ",
                                      "Delete QLN File?",     "You have selected to delete the QLN file: ",
                                      HelpTopic::CaseProjects};
    static const BrowserMode templates{"CaseTemplates",         "Delete Template",
                                       "*.OVT;*.ovt",           "CaseTemplates     -    ",
                                       "Delete Template File?", "You have selected to delete the Template file: ",
                                       HelpTopic::Templates};
    return kind == DesignKind::Project ? projects : templates;
}

QString designTitle(const QString &path, DesignKind kind)
{
    // A missing or unreadable file is read as an empty profile, so the read falls back to its
    // default.
    const ProfileFile file(ProfileFile::readFileBytes(path).value_or(QByteArray()));
    return file.read(QLatin1String(designFileKind(kind).section), QStringLiteral("crums1"), QStringLiteral(" "));
}

QString ProjectPicturePath(const QString &folder, const QString &stored)
{
    const QString whole = TrimAtNull(stored);
    // Both separators count, and -1 (no separator) makes cut + 1 zero, so the whole text is the
    // name; "C:\\Designs\\CasT_a.ovp" gives "CasT_a.ovp".
    const qsizetype cut = std::max(whole.lastIndexOf(QLatin1Char('\\')), whole.lastIndexOf(QLatin1Char('/')));
    const QString name = whole.mid(cut + 1);
    // A stored path that ends in a separator, or ends in "." or "..", names a folder rather than a
    // file.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    const QString found = fileIgnoringCase(folder, name);
    // When no file matches in any case, the plain joined path is still returned, so a non-empty
    // result may name a file that does not exist.
    return found.isEmpty() ? QDir(folder).filePath(name) : found;
}

std::array<QString, 3> listedDesignPictures(const QString &path, DesignKind kind)
{
    const DesignFileKind &files = designFileKind(kind);
    const QString folder = QFileInfo(path).path();
    const std::array<QString, 3> stored = storedPicturePaths(path, kind);
    std::array<QString, 3> pictures;
    for (size_t i = 0; i < 3; ++i) {
        const QString found = ProjectPicturePath(folder, stored[i]);
        const QString name = QFileInfo(found).fileName();
        // Only names with the kind's prefix and picture extension are kept, so a stored path to
        // some unrelated image is never deleted; for a project's top picture the name must start
        // with "CasT_" and end with ".ovp".
        if (name.startsWith(QLatin1String(files.picturePrefixes[i]), Qt::CaseInsensitive) &&
            name.endsWith(QLatin1String(files.pictureExtension), Qt::CaseInsensitive))
            pictures[i] = found;
    }
    return pictures;
}

bool deleteListedDesign(const QString &path, DesignKind kind)
{
    for (const QString &picture : listedDesignPictures(path, kind)) {
        if (!picture.isEmpty())
            QFile::remove(picture);
    }
    // The delete also counts as done when the file is already gone, for example when it was
    // removed between listing and deleting.
    return QFile::remove(path) || !QFileInfo::exists(path);
}

} // namespace orv
