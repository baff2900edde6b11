#include "platform/ui/DesktopPlatform.h"
#include "platform/ui/ProgramFont.h"
#include "shell/StartupSequence.h"
#include "shell/ui/ProgramWindows.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION));
    orv::installProgramFont();
    // The main window's own shut-down ends the program, also when it was never shown.
    QApplication::setQuitOnLastWindowClosed(false);
    orv::ProgramWindows windows;
    return orv::runProgram(app, app.arguments().mid(1), windows, orv::installDesktopPlatform);
}
