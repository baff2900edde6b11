#pragma once

#include "platform/AtomicFile.h"

#include <QString>
#include <vector>

namespace orv {

// The button dropper's own pictures: a few of each category, drawn here and
// written into folder as JPEG files when folder holds no button picture at
// all, each whole or not at all. A picture that could not be written is
// skipped and the next one is tried; each is answered with its path and the
// reason, for the caller to tell.
struct SamplePicturesWritten {
    int written = 0;
    struct Failure {
        QString path;
        FileWriteFailure why;
    };
    std::vector<Failure> failed;
};
[[nodiscard]] SamplePicturesWritten writeSampleButtonPictures(const QString &folder);

} // namespace orv
