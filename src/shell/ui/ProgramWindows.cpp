#include "shell/ui/ProgramWindows.h"

#include "common/ui/ExitAll.h"
#include "platform/FontConfigReading.h"
#include "platform/ui/Forms.h"
#include "shell/ui/frmQuillon.h"
#include "shell/ui/frmSplashqln.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace orv {
namespace {

constexpr int kRefusedCloseRetryMs = 250;

} // namespace

ProgramWindows::ProgramWindows() = default;
ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::showSplash()
{
    waitForFontConfig();
    frmSplashqln::showSplash([this] { loadMainWindow(CommandLine{}); });
}

void ProgramWindows::loadMainWindow(const CommandLine &commandLine)
{
    if (ending_)
        return;
    waitForFontConfig();
    main_ = std::make_unique<frmQuillon>(commandLine, neighbours_);
    neighbours_.setDesign(main_.get());
    neighbours_.attach(main_->projects.get());
    QObject::connect(
        main_.get(), &frmQuillon::unloaded, qApp, [this] { QCoreApplication::exit(main_->exitCode()); },
        Qt::QueuedConnection);
    // A signal that comes while the start still runs (a box of its own, the
    // font list's progress) ends the program once the start is through, from
    // the event loop: the splash whose closing started the main window is
    // still in its close handler here.
    loading_ = true;
    main_->Load();
    loading_ = false;
    if (ending_)
        QTimer::singleShot(0, qApp, [this] { endWithoutQuestions(); });
}

void ProgramWindows::endWithoutQuestions()
{
    // Set by the main window where there is one, which notes its design first.
    if (main_)
        main_->noQuestionsFromNowOn();
    ExitWithoutQuestionsFromNowOn();
    ending_ = true;
    // A modal window's question goes as its close box sends it away; the exit
    // runs once the loop that waited for the answer has returned. A window
    // that refuses its close while busy (a backup copying) is asked again a
    // little later rather than at once, which would keep a core busy until
    // it lets go.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        const bool refused = !modal->close();
        QTimer::singleShot(refused ? kRefusedCloseRetryMs : 0, qApp, [this] { endWithoutQuestions(); });
        return;
    }
    if (loading_)
        return;
    if (main_) {
        main_->closeWithoutQuestions();
        return;
    }
    Forms::instance().unloadAll();
    QCoreApplication::exit();
}

} // namespace orv
