#pragma once

namespace orv::platform {

// Whether the program was asked from outside to end (SIGTERM, SIGINT or
// SIGHUP under the watch of platform/ExitSignals). The signal's handler sets
// it itself, so it is true from the moment the signal came, also while a
// long step runs that lets no event loop run (one file's copy, an archive's
// write). A long job (a backup's copies, the design export) looks at it
// beside its own Cancel between files and between chunks, and stops as its
// Cancel does, without a question; the ordinary exit then runs from the
// event loop. Cheap (one lock-free atomic read) and safe from any thread.
// False again once the watch has ended.
bool endWasAsked();

} // namespace orv::platform
