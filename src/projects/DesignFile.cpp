#include "projects/DesignFile.h"

#include "platform/AtomicFile.h"
#include "platform/FileOfPath.h"
#include "platform/Images.h"
#include "platform/ProfileFile.h"
#include "platform/VbRuntime.h"

#include <QFileInfo>

namespace orv {

FileWriteFailure writeDesignFile(const QString &path, DesignKind kind, const DesignRecord &record,
                                 const std::array<QImage, 3> &pictures, std::optional<DesignKind> warningKind,
                                 const std::array<QString, 3> *pictureFiles)
{
    // The file is found once, as the system finds it and as the save dialog
    // asked about it: the one read is the one replaced, through a link to it.
    FileWriteFailure failure;
    const std::optional<QString> file = fileOfPath(path, LinkAtEnd::Follow, &failure);
    if (!file)
        return failure;
    std::optional<QByteArray> existing;
    if (QFileInfo::exists(*file)) {
        // A file that is there but cannot be read is not replaced: its other
        // sections would be lost.
        existing = ProfileFile::readFileBytes(*file);
        if (!existing)
            return {vb::PathFileAccessError, vb::errorText(vb::PathFileAccessError), 0,
                    QStringLiteral("the file there cannot be read, and what else it holds would be lost")};
    }
    ProfileFile design(existing.value_or(QByteArray()));
    writeDesignKeys(design, kind, record, warningKind);
    // The design file and its pictures are one design: all four are written
    // in full before any of them takes its place.
    std::vector<FileReplacement> files{{*file, design.bytes(), LinkAtEnd::Follow}};
    for (size_t i = 0; i < 3; ++i) {
        const QString &picturePath = (pictureFiles ? *pictureFiles : record.picturePaths)[i];
        const std::optional<QByteArray> bytes = pictureFileBytes(pictures[i]);
        if (!bytes) {
            const int number =
                QFileInfo(QFileInfo(picturePath).absolutePath()).isDir() ? vb::PathFileAccessError : vb::PathNotFound;
            return {number, vb::errorText(number), 0, QStringLiteral("a picture of the design could not be made")};
        }
        files.push_back({picturePath, *bytes});
    }
    // The system's reason is kept: a full disk is "Disk full", not a refusal.
    if (replaceFilesTogether(files, &failure))
        return failure;
    return {};
}

DesignReading readDesignFile(const QString &path, DesignKind kind)
{
    DesignReading reading;
    // A killed save leaves its temporary files beside the design it saved;
    // a design that is only opened in a run is cleaned of them too.
    removeStaleTemporariesOf(path);
    if (!QFileInfo(path).isFile()) {
        reading.errorNumber = vb::FileNotFound;
        return reading;
    }
    const std::optional<QByteArray> bytes = ProfileFile::readFileBytes(path);
    if (!bytes) {
        reading.errorNumber = vb::PathFileAccessError;
        return reading;
    }
    reading.keys = readDesignKeys(ProfileFile(*bytes), kind);
    return reading;
}

std::array<QString, 3> storedPicturePaths(const QString &path, DesignKind kind)
{
    const ProfileFile file(ProfileFile::readFileBytes(path).value_or(QByteArray()));
    std::array<QString, 3> paths;
    for (int i = 0; i < 3; ++i)
        paths[size_t(i)] = file.read(QLatin1String(designFileKind(kind).section),
                                     QLatin1String(pictureKey(DesignPicture(i))), QString());
    return paths;
}

} // namespace orv
