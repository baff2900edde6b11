#pragma once

#include "platform/ui/DesktopPlatform.h"

#include <QApplication>
#include <QTemporaryDir>

namespace orv::bench {

// The desktop services over a throw-away program folder. The first member of
// a benchmark's set-up, so that the windows made after it have their application.
struct ProjectBenchHome {
    QTemporaryDir dir;

    ProjectBenchHome()
    {
        static int argc = 1;
        static char name[] = "bench_projects";
        static char *argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
        qputenv("ORVANTA_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
        qputenv("ORVANTA_SETTINGS", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
        qputenv("ORVANTA_REGISTRY", dir.filePath(QStringLiteral("registry.ini")).toUtf8());
        installDesktopPlatform();
    }

    // A path inside the program folder.
    QString path(const QString &relative) const { return dir.filePath(QStringLiteral("home/") + relative); }
};

} // namespace orv::bench
