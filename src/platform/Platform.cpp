/*
 * Holds one process-wide set of platform services and hands out a reference to each service.
 * install() swaps in a whole set and gives back the one it replaced, end() resets the members one
 * by one in a fixed order, and installed() tells whether a set is in place. Each accessor asserts
 * that its service was installed, and dialogs() alone can bypass the installed set while
 * nobodyAnswers() holds.
 */
#include "platform/Platform.h"

#include "platform/Clipboard.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/Fonts.h"
#include "platform/Help.h"
#include "platform/NobodyAnswers.h"
#include "platform/Printer.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "platform/UnansweredDialogs.h"

#include <QtGlobal>
#include <algorithm>
#include <initializer_list>

namespace orv {

PlatformServices::PlatformServices() = default;
PlatformServices::PlatformServices(PlatformServices &&) noexcept = default;
PlatformServices &PlatformServices::operator=(PlatformServices &&) noexcept = default;
PlatformServices::~PlatformServices() = default;

namespace platform {
namespace {
// The set lives in a function-local static, so it is built on first use with every member null,
// and it is never reached through static initialisation order.
PlatformServices &current()
{
    static PlatformServices services;
    return services;
}

// Only Q_ASSERT_X guards the dereference, so in a build without asserts a missing service is
// dereferenced unchecked.
template <typename T> T &checked(const std::unique_ptr<T> &service)
{
    Q_ASSERT_X(service, "platform", "service used before platform::install()");
    return *service;
}
} // namespace

PlatformServices install(PlatformServices services)
{
    // With eleven services, a count of 0 (an empty set, which uninstalls) or 11 passes; a set
    // with, say, 5 members trips the assertion.
    const std::initializer_list<bool> present{
        bool(services.programFolder), bool(services.settings),  bool(services.registry), bool(services.dialogs),
        bool(services.sound),         bool(services.help),      bool(services.shell),    bool(services.fonts),
        bool(services.printer),       bool(services.clipboard), bool(services.drives)};
    const auto count = std::count(present.begin(), present.end(), true);
    Q_ASSERT_X(count == 0 || count == qsizetype(present.size()), "platform::install", "a service is missing");
    // Keeps the count from drawing an unused-variable warning where the assertion compiles away.
    Q_UNUSED(count);
    // Moving out of current() first empties it before the new set moves in; the caller gets the
    // old set back to restore later, as a test does.
    PlatformServices previous = std::move(current());
    current() = std::move(services);
    return previous;
}

void end()
{
    PlatformServices &services = current();
    services.sound.reset();
    services.printer.reset();
    services.clipboard.reset();
    // The cursors are not part of the set, but they are restored here, among the services that
    // hold toolkit objects and before the dialogs.
    Cursors::instance().restore();
    services.dialogs.reset();
    services.help.reset();
    services.shell.reset();
    services.fonts.reset();
    services.drives.reset();
    services.registry.reset();
    services.settings.reset();
    services.programFolder.reset();
}

bool installed()
{
    // Checking programFolder alone is enough because install() allows only a full or an empty set.
    return current().programFolder != nullptr;
}

ProgramFolder &programFolder()
{
    return checked(current().programFolder);
}
Settings &settings()
{
    return checked(current().settings);
}
Registry &registry()
{
    return checked(current().registry);
}
Dialogs &dialogs()
{
    // Holds nothing, so its static end is harmless.
    static UnansweredDialogs unanswered;
    // The check is made on every call, so prompts switch between the silent and the installed
    // dialogs as nobodyAnswers() changes.
    if (nobodyAnswers())
        return unanswered;
    return checked(current().dialogs);
}
Printer &printer()
{
    return checked(current().printer);
}
SoundDevice &sound()
{
    return checked(current().sound);
}
HelpViewer &help()
{
    return checked(current().help);
}
Shell &shell()
{
    return checked(current().shell);
}
FontCatalog &fonts()
{
    return checked(current().fonts);
}
Clipboard &clipboard()
{
    return checked(current().clipboard);
}
Drives &drives()
{
    return checked(current().drives);
}

} // namespace platform
} // namespace orv
