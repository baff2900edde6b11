#pragma once

#include <memory>

namespace orv {

class ProgramFolder;
class Settings;
class Registry;
class Dialogs;
class SoundDevice;
class HelpViewer;
class Shell;
class FontCatalog;
class Printer;
class Clipboard;
class Drives;

// The services that stand in for the Windows platform. The program reaches
// them only through platform(), so a test installs its own set (temporary
// folder, scripted dialogs, recorders) and the desktop installs the real one.
struct PlatformServices {
    std::unique_ptr<ProgramFolder> programFolder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Registry> registry;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<SoundDevice> sound;
    std::unique_ptr<HelpViewer> help;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<FontCatalog> fonts;
    std::unique_ptr<Printer> printer;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<Drives> drives;

    PlatformServices();
    PlatformServices(PlatformServices &&) noexcept;
    PlatformServices &operator=(PlatformServices &&) noexcept;
    ~PlatformServices();
};

namespace platform {

// Replaces the current set of services and returns the previous one. Every
// member must be set, or none (which leaves no services installed, as before
// the first install).
PlatformServices install(PlatformServices services);
bool installed();

ProgramFolder &programFolder();
Settings &settings();
Registry &registry();
Dialogs &dialogs();
SoundDevice &sound();
HelpViewer &help();
Shell &shell();
FontCatalog &fonts();
Printer &printer();
Clipboard &clipboard();
Drives &drives();

} // namespace platform
} // namespace orv
