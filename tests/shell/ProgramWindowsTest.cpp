#include "shell/ui/ProgramWindows.h"

#include "backup/ui/frmBackup.h"
#include "platform/AtomicFileFaults.h"
#include "platform/ExitSignals.h"
#include "platform/NobodyAnswers.h"
#include "platform/Settings.h"
#include "platform/ui/Forms.h"
#include "shell/ui/frmQuillon.h"
#include "shell/ui/frmSplashqln.h"
#include "shell/ui/frmTip.h"
#include "support/PlatformFixture.h"
#include "support/PrivateRuntimeFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <csignal>
#include <optional>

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

enum class SignalAt {
    BeforeSplash,
    InSplashYields,
    SplashUp,
    BeforeMainWindow,
    AsTheMainWindowComesUp,
    WhileMainWindowLoads,
    AsTheTipComesUp,
    TipUp
};

// Up longer than a signal waits to be carried out (the signals' first
// instant), so that one raised with the splash up ends the program before it.
constexpr int kSplashUpMs = 4 * int(ExitSignals::sameInstant.count());
constexpr int kTipWatchMs = 20;
constexpr int kNoEndMs = 20000;
// An end asked from outside is through within a second.
constexpr int kEndWithinMs = 1000;

// The program's real windows; the splash closes after a moment instead of
// six seconds.
class QuickStart : public ProgramWindows {
  public:
    void showSplash() override
    {
        ProgramWindows::showSplash();
        if (auto *splash = qobject_cast<frmSplashqln *>(Forms::instance().find(QStringLiteral("frmSplashqln"))))
            splash->tmrTmit()->start(kSplashUpMs);
    }
};

// The platform's recorders that tell what the program does.
struct Recorded {
    const RecordingSound &sound;
    const ScriptedDialogs &dialogs;
};

// What the program shows, plays and asks from the moment of a signal on,
// also before the event loop has carried its end out, and whether a prompt
// would still be put to someone then.
class AfterTheSignal : public QObject {
  public:
    explicit AfterTheSignal(Recorded recorded)
        : stillAsks(!platform::nobodyAnswers()), recorded_(recorded), soundsBefore_(recorded.sound.calls().size()),
          promptsBefore_(recorded.dialogs.prompts().size())
    {
        qApp->installEventFilter(this);
        sinceSignal.start();
    }

    const bool stillAsks;
    QElapsedTimer sinceSignal;
    QStringList shown;
    qsizetype sounds() const { return recorded_.sound.calls().size() - soundsBefore_; }
    qsizetype prompts() const { return recorded_.dialogs.prompts().size() - promptsBefore_; }

  protected:
    // A window is on screen once Qt shows its native window, which comes
    // after the widget's own show event.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWindowType())
            for (const QWidget *window : QApplication::topLevelWidgets())
                if (window->windowHandle() == watched)
                    shown.append(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                                : window->objectName());
        return false;
    }

  private:
    Recorded recorded_;
    qsizetype soundsBefore_;
    qsizetype promptsBefore_;
};

// The same with a seam that raises SIGTERM at one step of the start, and
// watches the program from then on.
class SignalledStart : public QuickStart, public QObject {
  public:
    SignalledStart(SignalAt at, Recorded recorded) : at_(at), recorded_(recorded)
    {
        // At the last moment before a window comes on screen: its show
        // event, where the program's own look at it comes after this one.
        if (at_ == SignalAt::AsTheMainWindowComesUp || at_ == SignalAt::AsTheTipComesUp)
            qApp->installEventFilter(this);
        // The tip is up in its own modal loop when the signal comes.
        QObject::connect(&tipWatch_, &QTimer::timeout, [this] {
            if (qobject_cast<frmTip *>(QApplication::activeModalWidget())) {
                tipWatch_.stop();
                raiseNow();
            }
        });
    }

    void showSplash() override
    {
        raiseAt(SignalAt::BeforeSplash);
        // The splash's first yield runs it.
        if (at_ == SignalAt::InSplashYields)
            QTimer::singleShot(0, &tipWatch_, [this] { raiseNow(); });
        QuickStart::showSplash();
    }
    void loadMainWindow(const CommandLine &commandLine) override
    {
        raiseAt(SignalAt::BeforeMainWindow);
        if (at_ == SignalAt::TipUp)
            tipWatch_.start(kTipWatchMs);
        // The main window's first yield, before its tip of the day.
        if (at_ == SignalAt::WhileMainWindowLoads)
            QTimer::singleShot(0, &tipWatch_, [this] { raiseNow(); });
        ProgramWindows::loadMainWindow(commandLine);
    }
    void startIsThrough() override
    {
        raiseAt(SignalAt::SplashUp);
        ProgramWindows::startIsThrough();
    }

    std::optional<AfterTheSignal> after;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool comesUp = at_ == SignalAt::AsTheTipComesUp ? qobject_cast<frmTip *>(watched) != nullptr
                                                              : qobject_cast<frmQuillon *>(watched) != nullptr;
        if (event->type() == QEvent::Show && comesUp && !after)
            raiseNow();
        return false;
    }

  private:
    void raiseAt(SignalAt step)
    {
        if (step == at_)
            raiseNow();
    }
    void raiseNow()
    {
        ::raise(SIGTERM);
        after.emplace(recorded_);
    }

    SignalAt at_;
    Recorded recorded_;
    QTimer tipWatch_;
};

// A signal at any step of the start is carried out from the program's event
// loop once that step is through: the splash is not freed inside its own
// yield, an exit is not asked before the loop runs (where it is lost and the
// program stays up with no window), and one window already up goes. From the
// signal on, though its end waits for the signals' first instant, nothing
// new comes: no splash, no step of one, no main window, no tip of the day,
// no prompt, also where the signal comes as the window is about to come on
// screen, which the error log then says. The program ends with 128 + the
// signal within a second, no window left, the main window's exit run where
// it had started.
TEST_F(ProgramWindowsTest, ASignalAtAnyStepOfTheStartEndsTheProgram)
{
    const PrivateRuntimeFolder runtime;
    const struct {
        const char *name;
        SignalAt at;
        bool mainWindow;
        const char *loggedUnseen; // what the error log says was not shown
    } cases[] = {
        {"before the splash, before the event loop runs", SignalAt::BeforeSplash, false, nullptr},
        {"in the splash's yields", SignalAt::InSplashYields, false, nullptr},
        {"with the splash up", SignalAt::SplashUp, false, nullptr},
        {"before the main window loads", SignalAt::BeforeMainWindow, false, nullptr},
        {"as the main window comes up", SignalAt::AsTheMainWindowComesUp, true,
         "Ended from outside, so not shown: Window frmQuillon"},
        {"while the main window loads, its tip of the day to come", SignalAt::WhileMainWindowLoads, true,
         "Ended from outside, so not shown: Window frmTip"},
        {"as the tip of the day comes up", SignalAt::AsTheTipComesUp, true,
         "Ended from outside, so not shown: Window frmTip"},
        {"with the tip of the day up", SignalAt::TipUp, true, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("1"));
        settings().remove(QStringLiteral("CColors"), QStringLiteral("dfPath"));
        // What the log says is this case's.
        QFile::remove(programPath(QStringLiteral("Errorlog.dat")));
        QStringList modalShown;
        if (c.at == SignalAt::TipUp || c.at == SignalAt::AsTheTipComesUp)
            Forms::instance().setModalHandler({});
        else
            onModal([&](QWidget *window) {
                modalShown.append(Forms::instance().nameOf(window));
                window->close();
            });
        {
            SignalledStart windows(c.at, {sound(), dialogs()});
            const NoEndGuard noEnd(kNoEndMs);
            EXPECT_EQ(runProgram(*QCoreApplication::instance(), {}, windows, [] {}), 128 + SIGTERM);
            EXPECT_FALSE(noEnd.fired()) << "the program did not end by itself";
            ASSERT_TRUE(windows.after) << "no signal came";
            // Nor does the start wait for a window it kept off the screen.
            EXPECT_LT(windows.after->sinceSignal.elapsed(), kEndWithinMs) << "the end waited";
            EXPECT_FALSE(windows.after->stillAsks) << "prompts are put to someone after the signal";
            EXPECT_EQ(windows.after->shown.join(u' ').toStdString(), "") << "shown after the signal";
            // The tip up then sounds as it goes.
            if (c.at != SignalAt::TipUp) {
                EXPECT_EQ(windows.after->sounds(), 0) << "heard after the signal";
            }
            EXPECT_EQ(windows.after->prompts(), 0) << "asked after the signal";
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Forms::instance().names().join(u' ').toStdString(), "") << "windows left";
        EXPECT_EQ(modalShown.join(u' ').toStdString(), "") << "shown after the signal";
        EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("dfPath")).isEmpty(), !c.mainWindow);
        if (c.loggedUnseen) {
            QFile log(programPath(QStringLiteral("Errorlog.dat")));
            EXPECT_TRUE(log.open(QIODevice::ReadOnly) && log.readAll().contains(c.loggedUnseen));
        }
        platform::clearNobodyAnswers();
    }
}

// The main window, once loaded, opens the backup window as its menu does.
class BackupStart : public QuickStart {
  public:
    void loadMainWindow(const CommandLine &commandLine) override
    {
        QuickStart::loadMainWindow(commandLine);
        QTimer::singleShot(0, mainWindow(), [this] { mainWindow()->mnuAssembly[0]->trigger(); });
    }
};

constexpr int kPicturesCategory = 9;
constexpr int kSlowChunkMs = 25;

// Whether the main window, minimised under the backup window, was put back
// or activated from the signal on.
class MainWindowComesBack : public QObject {
  public:
    MainWindowComesBack() { qApp->installEventFilter(this); }

    bool signalled = false;
    QStringList seen;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *main = qobject_cast<frmQuillon *>(watched);
        if (!signalled || !main)
            return false;
        if (event->type() == QEvent::WindowStateChange && !main->isMinimized())
            seen.append(QStringLiteral("put back"));
        if (event->type() == QEvent::WindowActivate)
            seen.append(QStringLiteral("activated"));
        return false;
    }
};

// SIGTERM while a backup copies a folder onto a slow disk (a stick through
// FUSE) stops the copy there, between two files or between two chunks of a
// large one, as the backup's Cancel does but without its question, and the
// program then ends through its ordinary exit with 128 + the signal, the
// main window left minimised as it was under the backup window. What was
// copied is whole; the file under way is left neither under its name nor
// under a temporary one.
TEST_F(ProgramWindowsTest, ASignalDuringABackupStopsItsCopyAndEndsTheProgram)
{
    const PrivateRuntimeFolder runtime;
    const PlantedAtomicFileFaults slowDisk(AtomicFileFaults{.chunkDelayMs = kSlowChunkMs});
    const struct {
        const char *name;
        int files;
        int size;
    } cases[] = {
        {"many small files", 40, 64 * 1024},
        {"one large file", 1, 8 << 20},
    };
    int run = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
        settings().remove(QStringLiteral("CColors"), QStringLiteral("dfPath"));
        const QString pictures = programPath(QStringLiteral("Pictures"));
        QDir(pictures).removeRecursively();
        for (int i = 0; i < c.files; ++i)
            writeFile(pictures + QStringLiteral("/%1.bmp").arg(i), QByteArray(c.size, char('a' + i % 26)));
        const QString disk = tempPath(QStringLiteral("disk%1").arg(++run));
        ASSERT_TRUE(QDir().mkpath(disk));
        const QString copies = disk + QStringLiteral("/OrvantaBackUp/Pictures");
        // The folder the backup goes to, then the path's confirmation.
        dialogs().queue({Answer::text(disk), Answer::button(vbYes)});
        Forms::instance().setModalHandler({});

        QTimer starter;
        QTimer signaller;
        MainWindowComesBack comesBack;
        QObject::connect(&starter, &QTimer::timeout, [&] {
            auto *backup = qobject_cast<frmBackup *>(QApplication::activeModalWidget());
            if (!backup)
                return;
            starter.stop();
            backup->optDisktype[3]->click();
            for (int i = 1; i <= 10; ++i)
                backup->chkReg[size_t(i)]->setChecked(i == kPicturesCategory);
            signaller.start(0);
            backup->cmd->click();
        });
        // The signal comes once the first copy into the folder has begun.
        QObject::connect(&signaller, &QTimer::timeout, [&] {
            if (!QDir(copies).entryList(QDir::Files | QDir::Hidden).isEmpty()) {
                signaller.stop();
                comesBack.signalled = true;
                ::raise(SIGTERM);
            }
        });
        starter.start(kTipWatchMs);
        {
            BackupStart windows;
            const NoEndGuard noEnd(kNoEndMs);
            EXPECT_EQ(runProgram(*QCoreApplication::instance(), {}, windows, [] {}), 128 + SIGTERM);
            EXPECT_FALSE(noEnd.fired()) << "the program did not end by itself";
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(starter.isActive()) << "the backup window never came";
        EXPECT_FALSE(settings().get(QStringLiteral("CColors"), QStringLiteral("dfPath")).isEmpty())
            << "the exit's settings were not written";
        for (const Prompt &prompt : dialogs().prompts())
            EXPECT_NE(prompt.title, QLatin1String("Abort or Continue?"));
        EXPECT_EQ(comesBack.seen.join(u' ').toStdString(), "") << "the main window came back after the signal";

        const QFileInfoList copied = QDir(copies).entryInfoList(QDir::Files | QDir::Hidden);
        EXPECT_LT(copied.size(), c.files) << "the copy did not stop";
        for (const QFileInfo &copy : copied) {
            EXPECT_FALSE(copy.fileName().startsWith(u'.')) << "a temporary copy was left";
            QFile file(copy.filePath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), QByteArray(c.size, char('a' + copy.baseName().toInt() % 26)))
                << copy.fileName().toStdString() << " is not a whole copy";
        }
        platform::clearNobodyAnswers();
    }
}

} // namespace
} // namespace orv::test
