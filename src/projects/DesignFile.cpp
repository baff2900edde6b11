#include "projects/DesignFile.h"

#include "platform/AtomicFile.h"
#include "platform/FileOfPath.h"
#include "platform/Images.h"
#include "platform/ProfileFile.h"
#include "platform/VbRuntime.h"

#include <QFileInfo>

namespace orv {
namespace {

int designWriteError(const QString &path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).isDir() ? vb::PathFileAccessError : vb::PathNotFound;
}

} // namespace

int writeDesignFile(const QString &path, DesignKind kind, const DesignRecord &record,
                    const std::array<QImage, 3> &pictures, std::optional<DesignKind> warningKind,
                    const std::array<QString, 3> *pictureFiles)
{
    // The file is found once, as the system finds it: the one read is the one replaced.
    FileWriteFailure failure;
    const std::optional<QString> file = fileOfPath(path, LinkAtEnd::Replace, &failure);
    if (!file)
        return failure.number;
    std::optional<QByteArray> existing;
    if (QFileInfo::exists(*file)) {
        // A file that is there but cannot be read is not replaced: its other
        // sections would be lost.
        existing = ProfileFile::readFileBytes(*file);
        if (!existing)
            return vb::PathFileAccessError;
    }
    ProfileFile design(existing.value_or(QByteArray()));
    writeDesignKeys(design, kind, record, warningKind);
    // The design file and its pictures are one design: all four are written
    // in full before any of them takes its place.
    std::vector<FileReplacement> files{{*file, design.bytes()}};
    for (size_t i = 0; i < 3; ++i) {
        const QString &picturePath = (pictureFiles ? *pictureFiles : record.picturePaths)[i];
        const std::optional<QByteArray> bytes = pictureFileBytes(pictures[i]);
        if (!bytes)
            return designWriteError(picturePath);
        files.push_back({picturePath, *bytes});
    }
    // The system's reason is kept: a full disk is "Disk full", not a refusal.
    if (replaceFilesTogether(files, &failure))
        return failure.number;
    return 0;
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
