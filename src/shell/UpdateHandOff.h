#pragma once

namespace orv {

enum class UpdateOutcome {
    NoneStarted,    // nothing waiting, or no updater to hand it to: run on
    UpdaterStarted, // the program must end at once, before any window
    UpdaterFailed,  // the updater would not start: run on, the update stays waiting
};

// Hands a waiting update (UpdtTemp in the program folder) to the updater
// DOzuda.exe. A new updater waiting there replaces the program folder's one
// first; a copy that fails leaves the old updater in place. A waiting program
// or help file is never run or copied by this program: only the updater in the
// program folder is started, with "/C". Runs at start-up and again at exit.
UpdateOutcome ApplyPendingUpdate();

} // namespace orv
