#include "projects/DesignExport.h"

#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"
#include "projects/DesignFile.h"
#include "projects/ZipFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

namespace orv {
namespace {

bool isTemplateExport(ExportType type)
{
    return type == ExportType::Template || type == ExportType::TemplateZipped;
}

bool isZippedExport(ExportType type)
{
    return type == ExportType::ProjectZipped || type == ExportType::TemplateZipped;
}

QString exportExtension(ExportType type)
{
    return isZippedExport(type)
               ? QStringLiteral(".CTZ")
               : QLatin1String(
                     designFileKind(isTemplateExport(type) ? DesignKind::Template : DesignKind::Project).extension);
}

// The chosen name with the type's extension (".QLN", ".OVT" or ".CTZ") added
// when it lacks it in any letter case, as the export dialog gives it back. A
// choice that names no file ("dir/.") stays one, for the writer to refuse:
// an extension would make it a hidden file there.
QString withExportExtension(ExportType type, const QString &chosen)
{
    return namesNoFile(chosen, nullptr) ? chosen : withSaveExtension(chosen, exportExtension(type).mid(1));
}

} // namespace

QString exportDialogFilter()
{
    return QStringLiteral("QLN Label (*.QLN)|*.QLN|Orvanta Template file (*.OVT)|*.OVT|Case Zipped (*.CTZ)|*.CTZ|"
                          "Template Zipped (*.CTZ)|*.CTZ|");
}

ExportOutcome exportDesign(ExportType type, const QString &chosen, const DesignRecord &given,
                           const std::array<QImage, 3> &pictures)
{
    const DesignKind kind = isTemplateExport(type) ? DesignKind::Template : DesignKind::Project;
    const DesignFileKind &files = designFileKind(kind);
    const QString archive = withExportExtension(type, chosen);
    const QString base = QFileInfo(archive).completeBaseName();
    const QString exportFolder = platform::programFolder().path(QStringLiteral("Export"));

    // A zipped export writes its files where nobody else looks and drops them with the folder.
    errno = 0;
    QTemporaryDir staging;
    if (isZippedExport(type) && !staging.isValid()) {
        FileWriteFailure failure = fileFailure(QDir::tempPath(), errno);
        failure.cause = QStringLiteral("no folder could be made in %1 to gather the files (%2)")
                            .arg(QDir::toNativeSeparators(QDir::tempPath()), whyNotWritten(failure));
        return {failure, {}};
    }
    const QString pictureFolder = isZippedExport(type) ? staging.path() : exportFolder;
    const QString designPath = isZippedExport(type) ? staging.filePath(base + QLatin1String(files.extension)) : archive;

    DesignRecord record = given;
    std::array<QString, 3> written;
    for (size_t i = 0; i < 3; ++i) {
        const QString name = QLatin1String(files.picturePrefixes[i]) + base + QLatin1String(files.pictureExtension);
        record.picturePaths[i] = QDir(exportFolder).filePath(name);
        written[i] = QDir(pictureFolder).filePath(name);
    }
    if (!isZippedExport(type) && !QDir().mkpath(exportFolder))
        return {{vb::PathNotFound, vb::errorText(vb::PathNotFound), 0,
                 QStringLiteral("the folder %1 for its pictures could not be made")
                     .arg(QDir::toNativeSeparators(exportFolder))},
                {}};
    // Every export type names the case projects in crums0.
    const FileWriteFailure failure = writeDesignFile(designPath, kind, record, pictures, DesignKind::Project, &written);
    if (failure.number != 0)
        return {failure, {}};
    if (!isZippedExport(type))
        return {};
    const QString message = ZipFiles(
        staging.path(), archive, QStringList{designPath, written[0], written[1], written[2]}.join(QLatin1Char('!')));
    // The four files are named by path, so any message is of an archive not written.
    if (message.isEmpty())
        return {};
    // The zip puts its archive in place only when complete, so an archive
    // of that name is still the user's earlier one; a pipe or a device of
    // that name was never one.
    return {{},
            message + (QFileInfo(archive).isFile()
                           ? QStringLiteral("\nNo new archive was written; the earlier one is kept.")
                           : QStringLiteral("\nNo archive was written."))};
}

} // namespace orv
