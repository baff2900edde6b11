#include "shell/ui/ProgramWindows.h"

#include "common/ui/ExitAll.h"
#include "platform/FontConfigReading.h"
#include "platform/NobodyAnswers.h"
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

bool ProgramWindows::endIsAsked() const
{
    // A signal is carried out only once its first instant is over, and the
    // start goes on meanwhile; from the signal on, it shows nothing new.
    return ending_ || platform::nobodyAnswers();
}

void ProgramWindows::showSplash()
{
    if (endIsAsked())
        return;
    waitForFontConfig();
    frmSplashqln::showSplash([this] { loadMainWindow(CommandLine{}); });
}

void ProgramWindows::loadMainWindow(const CommandLine &commandLine)
{
    if (endIsAsked())
        return;
    waitForFontConfig();
    main_ = std::make_unique<frmQuillon>(commandLine, neighbours_);
    neighbours_.setDesign(main_.get());
    neighbours_.attach(main_->projects.get());
    QObject::connect(
        main_.get(), &frmQuillon::unloaded, qApp, [this] { QCoreApplication::exit(main_->exitCode()); },
        Qt::QueuedConnection);
    // The splash whose closing started the main window is still in its close
    // handler here, and the load yields (the font list's progress).
    ++startSteps_;
    main_->Load();
    startStepDone();
}

void ProgramWindows::startIsThrough()
{
    startStepDone();
}

void ProgramWindows::startStepDone()
{
    if (--startSteps_ == 0 && ending_)
        endLater(0);
}

void ProgramWindows::endWithoutQuestions()
{
    // Set by the main window where there is one, which notes its design first.
    if (main_)
        main_->noQuestionsFromNowOn();
    else
        ExitWithoutQuestionsFromNowOn();
    ending_ = true;
    endLater(0);
}

void ProgramWindows::endLater(int delayMs)
{
    QTimer::singleShot(delayMs, &endSteps_, [this] { carryOutEnd(); });
}

void ProgramWindows::carryOutEnd()
{
    // A modal window's question goes as its close box sends it away, also
    // one the start put up (a box, the tip of the day): the start then goes
    // on without asking anything more. The exit runs once the loop that
    // waited for the answer has returned. A window that refuses its close
    // while busy (a backup copying) is asked again a little later rather
    // than at once, which would keep a core busy until it lets go.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        const bool refused = !modal->close();
        endLater(refused ? kRefusedCloseRetryMs : 0);
        return;
    }
    // The step under way asks again when it is through.
    if (startSteps_ > 0)
        return;
    if (main_) {
        main_->closeWithoutQuestions();
        return;
    }
    Forms::instance().unloadAll();
    QCoreApplication::exit();
}

} // namespace orv
