#pragma once

#include <QString>

namespace orv::test {

// A test or fuzz process can end past its destructors: killed at CTest's
// time limit, ended by libFuzzer's (_Exit), a crash, a death test's child.
// Its temporary folders would stay. A watcher process of their own removes
// them once this process, and every child that inherited its end of the
// watcher's socket, has ended; it belongs to no process group of theirs, so
// neither a kill of the test's process tree nor a terminal's Ctrl+C ends it
// first. It kills the process when the process's parent ends (CTest, stopped
// by Ctrl+C, or the whole-binary runner at CTest's time limit), and, when
// $ORVANTA_TEST_RUN_FOLDER names the whole-binary runner's folder, when the
// runner's parent ends; it then removes that folder too, and every other
// only once the runner has ended.
//
// Starts the watcher; it forks, so call it first in main, while the process
// has one thread. Later calls do nothing.
void startFolderWatch();

// Names a folder for the watcher to remove when the process has ended, if it
// still stands then (started here when it is not yet).
void removeAtProcessEnd(const QString &folder);

} // namespace orv::test
