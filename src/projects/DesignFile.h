#pragma once

#include "platform/AtomicFile.h"
#include "projects/DesignRecord.h"

#include <QImage>
#include <array>

namespace orv {

// Writes the design file and its three pictures to the record's picture
// paths, all four together or none: a failure leaves the old files as they
// were. The design's path is taken by the one rule the save dialog asked by
// (platform/FileOfPath): a link at its end is followed to the file it names,
// and one that names no file (a link to a folder, a loop) is refused. A
// picture path that is a link gets a file of its own in the link's place.
// Saving over an existing file keeps its other sections and keys. Number 0
// when everything was written, else the runtime's error number of the
// failure (75 a file that could not be written, 76 a folder that does not
// exist) and why. warningKind chooses crums0's text; pictureFiles, when
// given, are where the pictures go instead of the paths the keys name.
[[nodiscard]] FileWriteFailure writeDesignFile(const QString &path, DesignKind kind, const DesignRecord &record,
                                               const std::array<QImage, 3> &pictures,
                                               std::optional<DesignKind> warningKind = std::nullopt,
                                               const std::array<QString, 3> *pictureFiles = nullptr);

struct DesignReading {
    int errorNumber = 0; // 53 a missing file, 75 one that cannot be read; nothing else is then valid
    DesignKeys keys;
};

// Reads the keys of a design file of that kind.
DesignReading readDesignFile(const QString &path, DesignKind kind);

// The picture paths a design file names, as stored; empty texts for keys it lacks.
std::array<QString, 3> storedPicturePaths(const QString &path, DesignKind kind);

} // namespace orv
