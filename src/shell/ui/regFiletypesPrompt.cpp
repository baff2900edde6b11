#include "shell/ui/regFiletypesPrompt.h"

#include "common/OSVersionInfo.h"
#include "shell/regFiletypes.h"
#include "shell/ui/frmWinNTAtempt.h"

namespace orv {

namespace {
// Selects the prompt's check-box texts of the registration.
constexpr quint8 kRegistrationCheckBoxes = 1;
} // namespace

void RegisterAtStartup(const std::function<quint8()> &osClass)
{
    RegistrationHooks hooks;
    hooks.osClass = osClass ? osClass : [] { return GetOSClass(); };
    hooks.askAdministrator = [](quint8 type) { return frmWinNTAtempt::ask(type, kRegistrationCheckBoxes); };
    RegisterAtStartup(hooks);
}

} // namespace orv
