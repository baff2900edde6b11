#include "shell/ui/ProgramWindows.h"

#include "platform/FontConfigReading.h"
#include "shell/ui/frmQuillon.h"
#include "shell/ui/frmSplashqln.h"

#include <QCoreApplication>

namespace orv {

ProgramWindows::ProgramWindows() = default;
ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::showSplash()
{
    waitForFontConfig();
    frmSplashqln::showSplash([this] { loadMainWindow(CommandLine{}); });
}

void ProgramWindows::loadMainWindow(const CommandLine &commandLine)
{
    waitForFontConfig();
    main_ = std::make_unique<frmQuillon>(commandLine, neighbours_);
    neighbours_.setDesign(main_.get());
    neighbours_.attach(main_->projects.get());
    QObject::connect(
        main_.get(), &frmQuillon::unloaded, qApp, [this] { QCoreApplication::exit(main_->exitCode()); },
        Qt::QueuedConnection);
    main_->Load();
}

} // namespace orv
