#pragma once

namespace orv {

class WriteFailuresTold;

// Puts the busy, application-starting, progress and drop cursors the program
// carries into the Anicon folder wherever a file of that name is missing, so
// the cursor hand-over finds them from the first start on. A file that could
// not be written is told to failures.
void InstallCursorFiles(WriteFailuresTold &failures);

} // namespace orv
