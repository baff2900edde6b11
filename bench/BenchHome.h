#pragma once

#include "platform/ui/DesktopPlatform.h"

#include <QApplication>
#include <QTemporaryDir>

namespace orv::bench {

// The offscreen application, made once, and the desktop services over a
// throw-away folder: the program folder "home" with the settings and the
// registry files beside it. Set further variables of the platform first.
inline void startBenchHome(const QTemporaryDir &dir)
{
    static int argc = 1;
    static char name[] = "orvanta_bench";
    static char *argv[] = {name, nullptr};
    // A platform set by the caller (xcb under Xvfb) is kept, to time a real X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's own statics made after the application (its input
    // devices, the windows' surfaces) are gone by the time a static
    // application would be, and its destructor would reach into them.
    static const QApplication *app = new QApplication(argc, argv);
    Q_UNUSED(app);
    qputenv("ORVANTA_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("ORVANTA_SETTINGS", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
    qputenv("ORVANTA_REGISTRY", dir.filePath(QStringLiteral("registry.ini")).toUtf8());
    installDesktopPlatform();
}

} // namespace orv::bench
