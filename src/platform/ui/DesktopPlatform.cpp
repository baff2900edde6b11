#include "platform/ui/DesktopPlatform.h"

#include "platform/DesktopServices.h"
#include "platform/DesktopSound.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "platform/ui/QtDialogs.h"

#include <QDir>

namespace orv {

void installDesktopPlatform()
{
    PlatformServices services;
    const QString root = ProgramFolder::defaultRoot();
    QDir().mkpath(root);
    services.programFolder = std::make_unique<ProgramFolder>(root);
    services.settings = std::make_unique<Settings>(Settings::defaultFilePath());
    services.registry = std::make_unique<Registry>(Registry::defaultFilePath());
    services.dialogs = std::make_unique<QtDialogs>();
    services.sound = std::make_unique<QtSoundDevice>();
    services.help = std::make_unique<DesktopHelp>();
    services.shell = std::make_unique<DesktopShell>();
    services.fonts = std::make_unique<SystemFontCatalog>();
    platform::install(std::move(services));
}

} // namespace orv
