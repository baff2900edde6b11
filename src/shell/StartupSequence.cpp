#include "shell/StartupSequence.h"

#include "common/CommonSettingsKeys.h"
#include "common/ErrorLog.h"
#include "common/HelpLauncher.h"
#include "common/ProgramFolders.h"
#include "common/SystemColors.h"
#include "common/UnansweredLog.h"
#include "platform/ExitSignals.h"
#include "platform/LoadedLibrary.h"
#include "platform/NobodyAnswers.h"
#include "platform/Platform.h"
#include "platform/Sound.h"
#include "platform/VbRuntime.h"
#include "shell/CursorFiles.h"
#include "shell/HelpFileLocator.h"
#include "shell/SettingsWriteNotice.h"
#include "shell/SingleInstance.h"
#include "shell/UnreadSettingsNotice.h"
#include "shell/UpdateHandOff.h"

#include <QCoreApplication>
#include <QTimer>

namespace orv {
namespace {

void turnSoundsOff()
{
    for (const commonkeys::Key &key : {commonkeys::evtsnds, commonkeys::funws})
        commonkeys::writeText(key, QStringLiteral("0"));
}

// Asking for the sound devices starts the audio system (a sound server
// connection, perhaps a session bus launched), which is slow; the answer only
// matters to the sound settings, so it is asked once the event loop runs,
// after the first window is shown. Nothing sounds without a device either way.
// A sound system that could not be loaded tells nothing of the devices: the
// user's sound settings stay as they are.
void turnSoundsOffWithoutDeviceLater(QObject *context)
{
    QTimer::singleShot(0, context, [] {
        if (platform::sound().outputDeviceCount() == 0)
            turnSoundsOff();
    });
}

// The help file is looked for next, so a first start puts the pages in
// place at once. Later starts compare the pages with the program's own
// copies, and replace those that differ, once the event loop runs: that reads
// every page, and nothing asks for help before the window is up. Whether the
// page the help opens at is in place now.
bool installHelpPages(QObject *context, WriteFailuresTold &failures)
{
    if (DefaultHelpFileInPlace()) {
        QTimer::singleShot(0, context, [&failures] { InstallDefaultHelpFile(failures); });
        return true;
    }
    InstallDefaultHelpFile(failures);
    return DefaultHelpFileInPlace();
}

// The program's modules are loaded on first use, long after the start, and
// what is left without them (no sound, a picture that cannot be read) tells
// nothing of why: the reason goes to the error log while the program runs.
class ModuleFailuresLogged {
  public:
    ModuleFailuresLogged()
    {
        setModuleFailureReport(
            [](const QString &why) { LogError(QStringLiteral("LoadModule"), why, QString(), errorLogFileName()); });
    }
    ~ModuleFailuresLogged() { setModuleFailureReport({}); }
    ModuleFailuresLogged(const ModuleFailuresLogged &) = delete;
    ModuleFailuresLogged &operator=(const ModuleFailuresLogged &) = delete;
};

} // namespace

void logStartupError(int number, const QString &description, StartupStep step)
{
    const QString message = QStringLiteral("Error number: %1\n%2\nError line: %3")
                                .arg(QString::number(number), description, QString::number(int(step)));
    LogError(QStringLiteral("MainSub"), message, QString(), errorLogFileName());
}

frmDeCdd::frmDeCdd(StartupTargets &targets) : targets_(targets) {}

frmDeCdd::Result frmDeCdd::Form_Load(const QStringList &arguments)
{
    // A help page the start could not write was told with its cause (a full
    // disk, a read-only folder): the user is not sent looking for it, nor
    // told to reinstall what the program itself could not put in place.
    const MissingHelpFile missingHelp = installHelpPages(&laterWork_, programFileFailures_)
                                            ? MissingHelpFile::AskTheUser
                                            : MissingHelpFile::TakeTheDefault;
    setApplicationHelpFile(SetHTMLHelpStrings(1, missingHelp) + QString::fromLatin1(kPopupTopicSuffix));
    LoadSystemColors();
    if (Form_Unload() == Result::EndProgram)
        return Result::EndProgram;
    TellOfUnreadSettings();

    const CommandLine commandLine = CommandLine::parse(arguments);
    if (commandLine.isEmpty())
        targets_.showSplash();
    else
        targets_.loadMainWindow(commandLine);
    return Result::Running;
}

frmDeCdd::Result frmDeCdd::Form_Unload()
{
    turnSoundsOffWithoutDeviceLater(&laterWork_);

    if (CreateProgramFolders()) {
        logStartupError(vb::PathFileAccessError, vb::errorText(vb::PathFileAccessError), StepProgramFolders);
        return Result::Running;
    }
    InstallCursorFiles(programFileFailures_);

    switch (ApplyPendingUpdate()) {
    case UpdateOutcome::UpdaterStarted:
        return Result::EndProgram;
    case UpdateOutcome::UpdaterFailed:
        logStartupError(vb::FileNotFound, vb::errorText(vb::FileNotFound), StepPendingUpdate);
        break;
    case UpdateOutcome::NoneStarted:
        break;
    }
    return Result::Running;
}

int runProgram(QCoreApplication &app, const QStringList &arguments, StartupTargets &targets,
               const std::function<void()> &installServices)
{
    SingleInstance instance(SingleInstance::defaultLockPath());
    const SingleInstance::Lock lock = instance.acquire();
    // A signal that came before the watch is told the same way.
    const auto statusOf = [](int ordinary) {
        const int signal = ExitSignals::requested();
        return signal != 0 ? 128 + signal : ordinary;
    };
    // The second copy does nothing; what it was asked for (a print, a
    // preview, a design to open) must not read as done to its caller.
    if (lock == SingleInstance::Lock::HeldByAnotherCopy)
        return statusOf(CommandLine::parse(arguments).isEmpty() ? 0 : 1);
    installServices();
    const ModuleFailuresLogged moduleFailures;
    SettingsWriteFailuresTold settingsWriteFailures;
    if (lock == SingleInstance::Lock::Unavailable)
        LogError(QStringLiteral("MainSub"),
                 QStringLiteral("Started without the check for another running copy: ") + instance.failure(), QString(),
                 errorLogFileName());
    // From the signal on nothing asks, though the end waits for the loop.
    platform::setReportOnceEndIsAsked(LogUnanswered);
    const ExitSignals exitSignals([&](int) {
        settingsWriteFailures.logOnly();
        targets.endWithoutQuestions();
    });
    if (!exitSignals.failure().isEmpty())
        LogError(QStringLiteral("MainSub"),
                 QStringLiteral("Started without the watch for the signals that end the program: ") +
                     exitSignals.failure(),
                 QString(), errorLogFileName());
    frmDeCdd startup(targets);
    if (startup.Form_Load(arguments) == frmDeCdd::Result::EndProgram)
        return statusOf(0);
    targets.startIsThrough();
    const int status = statusOf(app.exec());
    // A signal in the instant the program ended by itself came before its
    // end was carried out: the last writes' failures are not asked of anyone
    // either, though the watch is over when they are written.
    if (ExitSignals::requested() != 0)
        settingsWriteFailures.logOnly();
    return status;
}

} // namespace orv
