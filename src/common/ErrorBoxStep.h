#pragma once

#include <QString>

#include <functional>

namespace orv::vb {
class FileWriteError;
}

namespace orv {

// How a step that ran under an error box ended.
enum class StepOutcome { Done, Ignored, Aborted };

// Runs one step of a handler that puts every step under an error box: a
// failure asks (error number, description) and the answer decides: Retry runs
// the step again, Abort stops the handler, any other answer goes on with the
// next step. Running out of memory counts as the runtime's error 7. A file
// that could not be written goes into the error log as well; one whose print
// has ended (vb::FileWriteError::endsPrint) is told in a box with OK alone,
// as nothing is left to retry, and the handler stops as on Abort.
StepOutcome runStepUnderErrorBox(const std::function<void()> &step,
                                 const std::function<int(int number, const QString &description)> &ask);

// Tells of a file that could not be written where nothing is left to retry
// (a box with OK alone), and logs it; only logs it once nobody answers (an
// end asked from outside).
void tellFileWriteError(const vb::FileWriteError &error);

// The program's own error box: "Error n: description", titled "Orvanta Error",
// with Abort, Retry and Ignore. Returns the answer.
int askErrorBox(int number, const QString &description);

} // namespace orv
