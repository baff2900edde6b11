#include "shell/ui/ProgramWindows.h"

#include "platform/NobodyAnswers.h"
#include "support/PlatformFixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

namespace orv::test {
namespace {

using ProgramWindowsTest = PlatformFixture;

// Ends the event loop with status -1 if nothing else has ended it by then;
// it goes with the test, also when the test fails first.
class NoEndGuard {
  public:
    explicit NoEndGuard(int ms)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        timer_.start(ms);
    }

  private:
    QTimer timer_;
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

} // namespace
} // namespace orv::test
