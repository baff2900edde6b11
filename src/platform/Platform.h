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
// Ends the installed services, if any, one by one in the order an exit
// needs: those that hold the toolkit's objects first (the sound player, the
// print run, the clipboard, the custom cursor), those that write the user's
// files last, and the program folder, which the others may ask for, at the
// very end.
void end();

ProgramFolder &programFolder();
Settings &settings();
Registry &registry();
// While nobody answers (platform/NobodyAnswers), prompts answer themselves
// unseen instead of going to the installed dialogs.
Dialogs &dialogs();
SoundDevice &sound();
HelpViewer &help();
Shell &shell();
FontCatalog &fonts();
Printer &printer();
Clipboard &clipboard();
Drives &drives();

} // namespace platform

// Ends the platform's services when it goes. A program makes one after its
// application object and before its first window, so that the services
// outlive every window that uses them and end while the toolkit still lives:
// never by static destruction, when the application object and the engines
// it started (sound, printing, the display) are gone.
class PlatformServicesScope {
  public:
    PlatformServicesScope() = default;
    ~PlatformServicesScope() { platform::end(); }
    PlatformServicesScope(const PlatformServicesScope &) = delete;
    PlatformServicesScope &operator=(const PlatformServicesScope &) = delete;
};

} // namespace orv
