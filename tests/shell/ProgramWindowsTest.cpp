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
    QTimer::singleShot(0, qApp, [&] { windows.endWithoutQuestions(); });
    QTimer::singleShot(1000, qApp, [&] {
        askedWhileBusy = busy.closesAsked;
        busy.busy = false;
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the program did not end once the window let go";
    EXPECT_GE(askedWhileBusy, 2);
    EXPECT_LE(askedWhileBusy, 6);
    EXPECT_FALSE(busy.isVisible());
    EXPECT_TRUE(platform::nobodyAnswers()) << "the windows are not told that nobody answers";
}

} // namespace
} // namespace orv::test
