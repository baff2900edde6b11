/*
 * Runs a handler step inside a loop that turns each caught failure into a call to ask, with an
 * error number and a description. A failure whose print has ended is only told and logged. Other
 * file-write errors are logged, then asked about like runtime errors and out-of-memory. Retry runs
 * the step again, Abort stops, and any other answer goes on.
 */
#include "common/ErrorBoxStep.h"

#include "common/ErrorLog.h"
#include "platform/Dialogs.h"
#include "platform/NobodyAnswers.h"
#include "platform/Platform.h"
#include "platform/VbRuntime.h"

#include <new>

namespace orv {

StepOutcome runStepUnderErrorBox(const std::function<void()> &step,
                                 const std::function<int(int number, const QString &description)> &ask)
{
    for (;;) {
        int answer = vbIgnore;
        try {
            step();
            return StepOutcome::Done;
        } catch (const vb::FileWriteError &error) {
            // Trying again cannot bring back what such a failure lost: the
            // box only tells it, and the handler stops.
            if (error.endsPrint()) {
                tellFileWriteError(error);
                return StepOutcome::Aborted;
            }
            // Logged before asking, so the failure is recorded even when the answer is Ignore.
            LogFileWriteError(error);
            answer = ask(error.number(), error.description());
        } catch (const vb::VbError &error) {
            answer = ask(error.number(), error.description());
        } catch (const std::bad_alloc &) {
            // Out-of-memory gets the runtime's own error number and description.
            const vb::VbError error(vb::OutOfMemory);
            answer = ask(error.number(), error.description());
        }
        // Every answer other than Abort and Retry, whatever the box returns, counts as Ignored.
        if (answer == vbAbort)
            return StepOutcome::Aborted;
        if (answer != vbRetry)
            return StepOutcome::Ignored;
    }
}

void tellFileWriteError(const vb::FileWriteError &error)
{
    LogFileWriteError(error);
    // The box that nobody would see would only log the failure again.
    if (!platform::nobodyAnswers())
        platform::dialogs().msgBox(error.description(), vbOKOnly + vbExclamation, QStringLiteral("Orvanta"));
}

int askErrorBox(int number, const QString &description)
{
    // The number and description fill %1 and %2, for example "Error 7: " followed by the
    // description.
    return platform::dialogs().msgBox(QStringLiteral("Error %1: %2").arg(number).arg(description),
                                      vbAbortRetryIgnore + vbExclamation, QStringLiteral("Orvanta Error"));
}

} // namespace orv
