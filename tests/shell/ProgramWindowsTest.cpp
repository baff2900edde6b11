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
#include <QPushButton>
#include <QRadioButton>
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

// Up longer than a signal waits to be carried out (the signals' first
// instant), so that one raised with the splash up ends the program before it.
constexpr int kSplashUpMs = 4 * int(ExitSignals::sameInstant.count());
constexpr int kTipWatchMs = 20;
constexpr int kNoEndMs = 20000;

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

// The same with a seam that raises SIGTERM at one step of the start.
class SignalledStart : public QuickStart {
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
        QuickStart::showSplash();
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

// SIGTERM while a backup copies a folder onto a slow disk (a stick through
// FUSE) stops the copy there, between two files or between two chunks of a
// large one, as the backup's Cancel does but without its question, and the
// program then ends through its ordinary exit with 128 + the signal. What
// was copied is whole; the file under way is left neither under its name
// nor under a temporary one.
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
