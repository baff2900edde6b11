#include "platform/NobodyAnswers.h"

#include "platform/Dialogs.h"
#include "platform/ExitSignals.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/ui/Forms.h"
#include "platform/ui/NoWindowWhileNobodyAnswers.h"
#include "platform/ui/QtDialogs.h"
#include "support/PlatformFixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <csignal>
#include <functional>

namespace orv::test {
namespace {

QStringList &reported()
{
    static QStringList lines;
    return lines;
}

void report(const QString &what)
{
    reported().append(what);
}

// Nobody answers from the start of each test: every prompt that reaches the
// scripted dialogs or the modal handler fails the test.
class NobodyAnswersTest : public PlatformFixture {
  protected:
    NobodyAnswersTest()
    {
        reported().clear();
        platform::setNobodyAnswers(report);
        onModal([](QWidget *window) {
            ADD_FAILURE() << "shown: " << window->windowTitle().toStdString();
            window->close();
        });
    }
};

// A box takes the answer its Esc gives; one that cannot be dismissed takes
// its default, which never retries what failed: nobody could change a thing.
// A box without a title logs none, as every other prompt does.
TEST_F(NobodyAnswersTest, EveryBoxTakesItsEscapeOrDefaultAnswerUnseenAndIsLogged)
{
    const struct {
        int style;
        MsgBoxResult answer;
        const char *answerName;
    } cases[] = {
        {vbOKOnly + vbExclamation, vbOK, "OK"},
        {vbOKCancel, vbCancel, "Cancel"},
        {vbYesNoCancel + vbDefaultButton1, vbCancel, "Cancel"},
        {vbRetryCancel + vbDefaultButton1, vbCancel, "Cancel"},
        {vbYesNo + vbQuestion, vbYes, "Yes"},
        {vbYesNo + vbDefaultButton2, vbNo, "No"},
        {vbAbortRetryIgnore, vbAbort, "Abort"},
        {vbAbortRetryIgnore + vbDefaultButton3 + vbMsgBoxHelpButton, vbIgnore, "Ignore"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        reported().clear();
        EXPECT_EQ(platform::dialogs().msgBox(QStringLiteral("The file\rcould not be written"), c.style,
                                             QStringLiteral("Orvanta Error")),
                  c.answer);
        ASSERT_EQ(reported().size(), 1);
        EXPECT_EQ(reported().front(), QStringLiteral("Message box \"Orvanta Error\": The file\ncould not be written\n"
                                                     "Answered: ") +
                                          QLatin1String(c.answerName));
    }
    reported().clear();
    EXPECT_EQ(platform::dialogs().msgBox(QStringLiteral("Saved"), vbOKOnly, QString()), vbOK);
    EXPECT_EQ(reported(), QStringList{QStringLiteral("Message box: Saved\nAnswered: OK")});
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

// Every other prompt is cancelled and names itself in the log.
TEST_F(NobodyAnswersTest, EveryOtherPromptIsCancelledUnseenAndIsLogged)
{
    FileDialogRequest save;
    save.title = QStringLiteral("Save Design As");
    const struct {
        const char *name;
        std::function<bool()> cancelled;
        const char *logged;
    } cases[] = {
        {"input box",
         [] {
             return !platform::dialogs().inputBox(QStringLiteral("Name?"), QStringLiteral("Layout Name"),
                                                  QStringLiteral("x"));
         },
         "Input box \"Layout Name\": Name?\nAnswered: Cancel"},
        {"save dialog", [&] { return !platform::dialogs().saveFile(save); },
         "Save dialog \"Save Design As\"\nAnswered: Cancel"},
        {"print dialog",
         [] { return !platform::dialogs().printerDialog(platform::printer(), PrinterDialogKind::Print); },
         "Print dialog\nAnswered: Cancel"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reported().clear();
        EXPECT_TRUE(c.cancelled());
        EXPECT_EQ(reported(), QStringList{QLatin1String(c.logged)});
    }
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

// A window of the program's own shown modal after the end was asked is
// never shown: a dialog is rejected, any other window closed as its close
// box does, so that its own close handler still runs. Each is logged under
// the name it was loaded by, else its own.
TEST_F(NobodyAnswersTest, AModalWindowIsAnsweredAsItsCloseBoxDoesWithoutBeingShown)
{
    class Closing : public QWidget {
      public:
        int closes = 0;

      protected:
        void closeEvent(QCloseEvent *event) override
        {
            ++closes;
            event->accept();
        }
    };
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmTip"));
    dialog.setWindowTitle(QStringLiteral("Tip of the Day"));
    dialog.setResult(QDialog::Accepted);
    EXPECT_EQ(Forms::instance().showModal(&dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());

    Closing window;
    Forms::instance().load(&window, QStringLiteral("frmGradfrm"));
    EXPECT_EQ(Forms::instance().showModal(&window), 0);
    EXPECT_EQ(window.closes, 1);
    EXPECT_FALSE(window.isVisible());

    EXPECT_EQ(reported().join(u'|').toStdString(), "Window frmTip \"Tip of the Day\"\nAnswered: its close box|"
                                                   "Window frmGradfrm\nAnswered: its close box");
}

// Raises SIGTERM at the last moment before the first window comes on
// screen, its show event, ahead of the program's own look (installed later,
// so asked first), and notes every window that comes on screen then: Qt shows
// a window's native window after the widget's show event.
class SignalAsItComesUp : public QObject {
  public:
    SignalAsItComesUp() { qApp->installEventFilter(this); }

    QStringList mapped;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow() && !raised_) {
            raised_ = true;
            ::raise(SIGTERM);
        }
        if (watched->isWindowType())
            for (const QWidget *window : QApplication::topLevelWidgets())
                if (window->windowHandle() == watched)
                    mapped.append(window->objectName());
        return false;
    }

  private:
    bool raised_ = false;
};

// A box with a parent, shown after the signal: the question a window puts
// once the dialog it opened has gone.
bool aBoxWithAParentTakesItsEscapeAnswer()
{
    QWidget owner;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Orvanta"), QStringLiteral("Keep it?"),
                    QMessageBox::Yes | QMessageBox::No, &owner);
    box.setObjectName(QStringLiteral("box"));
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::No;
}

constexpr int kLeftWaitingMs = 3000;

// A window shown while the program is asked from outside to end, whichever
// way it is shown, never comes on screen, also where the signal comes after
// the look that comes before showing (Forms, the dialogs) and just before Qt
// maps the window. What holds a loop of its own (a modal window, a box's own
// exec, a popup menu) is answered as its close box does, which ends that
// loop; any other window is left for the end. Each is reported, but for a
// tooltip. Qt's count of modal windows stays whole: a colour or font dialog
// without an owner (none of the program's windows was active) is followed by
// a box with an owner, which Qt compares with the modal windows it counts.
TEST(NoWindowWhileNobodyAnswersTest, NoWindowComesOnScreenOnceASignalAsksToEnd)
{
    const NoWindowWhileNobodyAnswers guard;
    Forms::instance().setModalHandler({});
    const struct {
        const char *name;
        std::function<bool()> showIsOver; // shows the window; true when it has gone again
        const char *reported;
    } cases[] = {
        {"a dialog shown modal",
         [] {
             QDialog tip;
             tip.setObjectName(QStringLiteral("window"));
             tip.setWindowTitle(QStringLiteral("Tip of the Day"));
             tip.setResult(QDialog::Accepted);
             const int result = Forms::instance().showModal(&tip);
             Forms::instance().remove(&tip);
             return result == QDialog::Rejected && !tip.isVisible();
         },
         "Window window \"Tip of the Day\"\nAnswered: its close box"},
        {"a box's own exec",
         [] {
             QMessageBox box(QMessageBox::Warning, QStringLiteral("Orvanta"), QStringLiteral("Replace it?"),
                             QMessageBox::Yes | QMessageBox::No);
             box.setObjectName(QStringLiteral("window"));
             box.setTextFormat(Qt::PlainText);
             return box.exec() == QMessageBox::No && !box.isVisible();
         },
         "Window window \"Orvanta\"\nAnswered: its close box"},
        {"a popup menu",
         [] {
             QMenu menu;
             menu.setObjectName(QStringLiteral("window"));
             menu.addAction(QStringLiteral("Cut"));
             return menu.exec(QPoint(10, 10)) == nullptr && !menu.isVisible();
         },
         "Window window\nAnswered: its close box"},
        {"a window shown modeless",
         [] {
             QWidget window;
             window.setObjectName(QStringLiteral("window"));
             window.setWindowTitle(QStringLiteral("Gradients"));
             window.show();
             return true;
         },
         "Window window \"Gradients\"\nAnswered: nothing, it goes with the program"},
        {"a colour dialog, then a box",
         [] {
             return !QtDialogs().chooseColor(BgrColor{}, QStringLiteral("Background")) &&
                    aBoxWithAParentTakesItsEscapeAnswer();
         },
         "Window QColorDialog \"Background\"\nAnswered: its close box|"
         "Window box \"Orvanta\"\nAnswered: its close box"},
        {"a font dialog, then a box",
         [] {
             return !QtDialogs().chooseFont(FontChoice{}, QStringLiteral("Title Font")) &&
                    aBoxWithAParentTakesItsEscapeAnswer();
         },
         "Window QFontDialog \"Title Font\"\nAnswered: its close box|"
         "Window box \"Orvanta\"\nAnswered: its close box"},
        {"a tooltip",
         [] {
             QToolTip::showText(QPoint(10, 10), QStringLiteral("Cut"));
             const bool shown = QToolTip::isVisible();
             QToolTip::hideText();
             return shown && QTest::qWaitFor([] { return !QToolTip::isVisible(); });
         },
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reported().clear();
        bool leftWaiting = false;
        {
            const ExitSignals watch([](int) {});
            platform::setReportOnceEndIsAsked(report);
            SignalAsItComesUp signal;
            QObject waitEnds;
            QTimer::singleShot(kLeftWaitingMs, &waitEnds, [&] {
                leftWaiting = true;
                for (QWidget *window : QApplication::topLevelWidgets())
                    window->close();
            });
            EXPECT_TRUE(c.showIsOver());
            EXPECT_FALSE(leftWaiting) << "its loop waited for an answer";
            EXPECT_EQ(signal.mapped.join(u' ').toStdString(), "") << "on screen after the signal";
        }
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "Qt still counts a modal window";
        EXPECT_EQ(reported().join(u'|').toStdString(), c.reported);
        platform::clearNobodyAnswers();
    }
    Forms::instance().setModalHandler({});
}

} // namespace
} // namespace orv::test
