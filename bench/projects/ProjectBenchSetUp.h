#pragma once

#include "BenchHome.h"

namespace orv::bench {

// The benchmark's own program folder. The first member of a benchmark's
// set-up, so that the windows made after it have their application.
struct ProjectBenchHome {
    QTemporaryDir dir;

    ProjectBenchHome() { startBenchHome(dir); }

    // A path inside the program folder.
    QString path(const QString &relative) const { return dir.filePath(QStringLiteral("home/") + relative); }
};

} // namespace orv::bench
