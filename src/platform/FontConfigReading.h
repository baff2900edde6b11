#pragma once

namespace orv {

// The system's font configuration (some fifty files of rules) takes a few
// milliseconds to read, and the first text measured waits for it. The start
// reads it on a thread of its own while it connects to the display and sets
// up its folders, and waits for it only before its first window.
void startReadingFontConfig();

// Returns once the reading started above is done; at once when none was
// started. The font database then finds the configuration read.
void waitForFontConfig();

} // namespace orv
