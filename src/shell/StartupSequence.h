#pragma once

#include "common/WriteFailuresTold.h"
#include "shell/CommandLine.h"

#include <QObject>
#include <QStringList>
#include <functional>

class QCoreApplication;

namespace orv {

// Where the start-up hands over once it is done: the splash (whose closing
// loads the main window) or, with a command line, the main window at once.
class StartupTargets {
  public:
    virtual ~StartupTargets() = default;
    virtual void showSplash() = 0;
    virtual void loadMainWindow(const CommandLine &commandLine) = 0;
    // Ends the program as File > Exit does, for a request from outside (a
    // signal) that no one is there to answer: no question is asked. Called
    // once, for the first request, from whatever the event loop was running
    // when it came: a yield of the start, a box's loop, the main window's load.
    virtual void endWithoutQuestions() = 0;
    // The start is through and the program's event loop runs next.
    virtual void startIsThrough() {}
};

// The numbers that the error log names for the start-up's steps that can fail.
enum StartupStep : int {
    StepProgramFolders = 52,
    StepPendingUpdate = 53,
};

// The start-up form of the program: never shown, it only runs the start-up
// sequence once the platform's services are in place.
class frmDeCdd {
  public:
    enum class Result { Running, EndProgram };

    explicit frmDeCdd(StartupTargets &targets);

    // Locates the help file, reads the system colours, runs the close steps
    // and hands over to the splash or the main window. EndProgram when the
    // updater took over and the program must end without any window.
    Result Form_Load(const QStringList &arguments);

  private:
    // Sounds off without a wave device, the sub-folders, the update
    // hand-off; the first error ends them.
    Result Form_Unload();

    StartupTargets &targets_;
    // The help pages and the cursor files lie in the program folder: a full
    // disk there is told once for all of them.
    WriteFailuresTold programFileFailures_;
    // Holds the work that waits for the event loop (the sound-device check,
    // the help pages); a start that ends first drops it.
    QObject laterWork_;
};

// The error log entry of a failed start-up step.
void logStartupError(int number, const QString &description, StartupStep step);

// The whole run of the program: a second copy ends at once and touches
// nothing, with status 0 without arguments and 1 with any; otherwise
// installServices puts the platform in place, the start-up runs and the
// event loop of app runs until the program ends. The settings and the
// registry are on disk when it returns, and a write of them that failed in
// the run is told (see SettingsWriteFailuresTold).
// SIGTERM, SIGINT and SIGHUP end it through targets' endWithoutQuestions,
// also one that came before (ExitSignals::watchFromNow), once the loop runs;
// its status is then 128 + the signal's number, as a shell gives for a
// program a signal ended, so a script sees that it did not end by itself. A
// second copy that got one ends with that status too.
int runProgram(QCoreApplication &app, const QStringList &arguments, StartupTargets &targets,
               const std::function<void()> &installServices);

} // namespace orv
