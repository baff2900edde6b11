#include "platform/EndWithoutStaticTeardown.h"
#include "platform/ExitSignals.h"
#include "platform/FontConfigReading.h"
#include "platform/Platform.h"
#include "platform/ui/DesktopPlatform.h"
#include "platform/ui/ProgramFont.h"
#include "platform/ui/SessionBusConnecting.h"
#include "shell/StartupSequence.h"
#include "shell/ui/ProgramWindows.h"

#include <QApplication>

namespace {

int run(int argc, char **argv)
{
    // Read while the display connection and the folders are set up.
    orv::startReadingFontConfig();
    QApplication app(argc, argv);
    const orv::SessionBusConnecting sessionBus;
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION));
    orv::installProgramFont();
    // The main window's own shut-down ends the program, also when it was never shown.
    QApplication::setQuitOnLastWindowClosed(false);
    // What ends at exit ends in the reverse order: the windows (whose last
    // steps still use the services), the services, the bus, the application.
    const orv::PlatformServicesScope services;
    orv::ProgramWindows windows;
    return orv::runProgram(app, app.arguments().mid(1), windows, orv::installDesktopPlatform);
}

} // namespace

int main(int argc, char **argv)
{
    // First of all: a desktop that ends its session, or a Ctrl+C, while the
    // program still starts ends it through its ordinary exit too.
    orv::ExitSignals::watchFromNow();
    // Everything of the program has ended by now, while the application
    // object lived; Qt Multimedia's own teardown is not safe to run after it.
    orv::endWithoutStaticTeardown(run(argc, argv));
}
