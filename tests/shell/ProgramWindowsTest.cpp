#include "shell/ui/ProgramWindows.h"

#include "platform/NobodyAnswers.h"
#include "platform/Settings.h"
#include "platform/ui/Forms.h"
#include "shell/ui/frmSplashqln.h"
#include "shell/ui/frmTip.h"
#include "support/PlatformFixture.h"
#include "support/PrivateRuntimeFolder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

#include <csignal>

namespace orv::test {
namespace {

using ProgramWindowsTest = PlatformFixture;

// Ends the event loop with status -1 if nothing else has ended it by then,
// and notes that it did: a caller may give the loop's status its own meaning
// (a received signal's), so the status alone does not tell a lost end. It
// goes with the test, also when the test fails first.
class NoEndGuard {
  public:
    explicit NoEndGuard(int ms)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            fired_ = true;
            QCoreApplication::exit(-1);
        });
        timer_.start(ms);
    }

    bool fired() const { return fired_; }

  private:
    QTimer timer_;
    bool fired_ = false;
};

// A modal window that refuses its close while it works.
class BusyWindow : public QWidget {
  public:
    int closesAsked = 0;
    bool busy = true;

  protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closesAsked;
        event->setAccepted(!busy);
    }
};

// An end asked from outside while a modal window is busy asks that window
// again at a calm pace (not at every turn of the event loop, which keeps a
// core busy) until it lets go, and the program then ends.
TEST_F(ProgramWindowsTest, AnEndWaitsCalmlyForABusyModalWindowToLetGo)
{
    BusyWindow busy;
    busy.setWindowModality(Qt::ApplicationModal);
    busy.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &busy);
    ProgramWindows windows;
    windows.startIsThrough();
    int askedWhileBusy = 0;
    QTimer::singleShot(0, &busy, [&] { windows.endWithoutQuestions(); });
    QTimer::singleShot(1000, &busy, [&] {
        askedWhileBusy = busy.closesAsked;
        busy.busy = false;
    });
    const NoEndGuard noEnd(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the program did not end once the window let go";
    EXPECT_GE(askedWhileBusy, 2);
    EXPECT_LE(askedWhileBusy, 6);
    EXPECT_FALSE(busy.isVisible());
    EXPECT_TRUE(platform::nobodyAnswers()) << "the windows are not told that nobody answers";
}

enum class SignalAt { BeforeSplash, SplashUp, BeforeMainWindow, TipUp };

constexpr int kSplashUpMs = 50;
constexpr int kTipWatchMs = 20;
constexpr int kNoEndMs = 20000;

// The program's real windows, with a seam that raises SIGTERM at one step of
// the start; the splash closes after a moment instead of six seconds.
class SignalledStart : public ProgramWindows {
  public:
    explicit SignalledStart(SignalAt at) : at_(at)
    {
        // The tip is up in its own modal loop when the signal comes.
        QObject::connect(&tipWatch_, &QTimer::timeout, [this] {
            if (qobject_cast<frmTip *>(QApplication::activeModalWidget())) {
                tipWatch_.stop();
                ::raise(SIGTERM);
            }
        });
    }

    void showSplash() override
    {
        raiseAt(SignalAt::BeforeSplash);
        ProgramWindows::showSplash();
        if (auto *splash = qobject_cast<frmSplashqln *>(Forms::instance().find(QStringLiteral("frmSplashqln"))))
            splash->tmrTmit()->start(kSplashUpMs);
    }
    void loadMainWindow(const CommandLine &commandLine) override
    {
        raiseAt(SignalAt::BeforeMainWindow);
        if (at_ == SignalAt::TipUp)
            tipWatch_.start(kTipWatchMs);
        ProgramWindows::loadMainWindow(commandLine);
    }
    void startIsThrough() override
    {
        raiseAt(SignalAt::SplashUp);
        ProgramWindows::startIsThrough();
    }

  private:
    void raiseAt(SignalAt step)
    {
        if (step == at_)
            ::raise(SIGTERM);
    }

    SignalAt at_;
    QTimer tipWatch_;
};

// A signal at any step of the start is carried out from the program's event
// loop once that step is through: the splash is not freed inside its own
// yield, an exit is not asked before the loop runs (where it is lost and the
// program stays up with no window), the tip of the day does not come up
// after the signal and one already up goes. The program ends with
// 128 + the signal, no window left, the main window's exit run where it had
// started.
TEST_F(ProgramWindowsTest, ASignalAtAnyStepOfTheStartEndsTheProgram)
{
    const PrivateRuntimeFolder runtime;
    const struct {
        const char *name;
        SignalAt at;
        bool mainWindow;
    } cases[] = {
        {"in the splash's yields, before the event loop runs", SignalAt::BeforeSplash, false},
        {"with the splash up", SignalAt::SplashUp, false},
        {"while the main window loads, its tip of the day to come", SignalAt::BeforeMainWindow, true},
        {"with the tip of the day up", SignalAt::TipUp, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("1"));
        settings().remove(QStringLiteral("CColors"), QStringLiteral("dfPath"));
        QStringList modalShown;
        if (c.at == SignalAt::TipUp)
            Forms::instance().setModalHandler({});
        else
            onModal([&](QWidget *window) {
                modalShown.append(Forms::instance().nameOf(window));
                window->close();
            });
        {
            SignalledStart windows(c.at);
            const NoEndGuard noEnd(kNoEndMs);
            EXPECT_EQ(runProgram(*QCoreApplication::instance(), {}, windows, [] {}), 128 + SIGTERM);
            EXPECT_FALSE(noEnd.fired()) << "the program did not end by itself";
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Forms::instance().names().join(u' ').toStdString(), "") << "windows left";
        EXPECT_EQ(modalShown.join(u' ').toStdString(), "") << "shown after the signal";
        EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("dfPath")).isEmpty(), !c.mainWindow);
        platform::clearNobodyAnswers();
    }
}

} // namespace
} // namespace orv::test
