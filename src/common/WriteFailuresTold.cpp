/*
 * Builds a file-write error from each failure's number and path, and sends it either to the box or
 * to the log alone.
 */
#include "common/WriteFailuresTold.h"

#include "common/ErrorBoxStep.h"
#include "common/ErrorLog.h"
#include "platform/AtomicFile.h"
#include "platform/VbRuntime.h"

#include <utility>

namespace orv {

void WriteFailuresTold::tell(const QString &path, const FileWriteFailure &why)
{
    const vb::FileWriteError error(why.number, path);
    // std::exchange sets the flag and returns its old value, so only the first call shows the box,
    // and none does after logOnly.
    if (std::exchange(boxShown_, true))
        LogFileWriteError(error);
    else
        tellFileWriteError(error);
}

} // namespace orv
