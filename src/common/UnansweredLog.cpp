/*
 * Adds the prompt's text after a fixed "not shown" sentence and writes it to the error log file,
 * under the source "NotAsked".
 */
#include "common/UnansweredLog.h"

#include "common/ErrorLog.h"

namespace orv {

void LogUnanswered(const QString &what)
{
    LogError(QStringLiteral("NotAsked"), QStringLiteral("Ended from outside, so not shown: ") + what, QString(),
             errorLogFileName());
}

} // namespace orv
