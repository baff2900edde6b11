#pragma once

namespace orv {

// Puts the busy, application-starting, progress and drop cursors the program
// carries into the Anicon folder wherever a file of that name is missing, so
// the cursor hand-over finds them from the first start on.
void InstallCursorFiles();

} // namespace orv
