/*
 * Routes each settings-store write failure into failures_ while this object lives, and writes what
 * is still pending before unhooking.
 */
#include "shell/SettingsWriteNotice.h"

#include "platform/DeferredWrite.h"
#include "platform/Platform.h"
#include "platform/Registry.h"
#include "platform/Settings.h"

namespace orv {

SettingsWriteFailuresTold::SettingsWriteFailuresTold()
{
    setStoreWriteFailureReport([this](const QString &path, const FileWriteFailure &why) { failures_.tell(path, why); });
}

SettingsWriteFailuresTold::~SettingsWriteFailuresTold()
{
    // The writes come before the report is cleared, so their failures still reach failures_.
    platform::settings().writePending();
    platform::registry().writePending();
    setStoreWriteFailureReport({});
}

} // namespace orv
