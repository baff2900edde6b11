#include "shell/SettingsWriteNotice.h"

#include "common/ErrorBoxStep.h"
#include "common/ErrorLog.h"
#include "platform/AtomicFile.h"
#include "platform/DeferredWrite.h"
#include "platform/Platform.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "platform/VbRuntime.h"

#include <utility>

namespace orv {

SettingsWriteFailuresTold::SettingsWriteFailuresTold()
{
    setStoreWriteFailureReport([this](const QString &path, const FileWriteFailure &why) {
        const vb::FileWriteError error(why.number, path);
        if (std::exchange(told_, true))
            LogFileWriteError(error);
        else
            tellFileWriteError(error);
    });
}

SettingsWriteFailuresTold::~SettingsWriteFailuresTold()
{
    platform::settings().flush();
    platform::registry().flush();
    setStoreWriteFailureReport({});
}

} // namespace orv
