#include "platform/NobodyAnswers.h"

#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/ui/Forms.h"
#include "support/PlatformFixture.h"

#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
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
// box does, so that its own close handler still runs.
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
    window.setObjectName(QStringLiteral("frmGradfrm"));
    EXPECT_EQ(Forms::instance().showModal(&window), 0);
    EXPECT_EQ(window.closes, 1);
    EXPECT_FALSE(window.isVisible());

    EXPECT_EQ(reported(), (QStringList{QStringLiteral("Window frmTip \"Tip of the Day\"\nAnswered: its close box"),
                                       QStringLiteral("Window frmGradfrm\nAnswered: its close box")}));
}

} // namespace
} // namespace orv::test
