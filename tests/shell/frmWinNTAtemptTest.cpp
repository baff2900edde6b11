/*
 * Tests the prompt shown before the program writes registry keys. adminRightsLine is checked on
 * its own for each OS class and rights value. The window is then built in two ways. loaded() sets
 * Wn_NT_Type and Wn_NT_chkbox and calls Form_Load. ask() runs the static frmWinNTAtempt::ask
 * modally while the onModal callback clicks or sends keys. The tests cover line highlighting,
 * texts, fixed layout, how the two boxes interact, the answer returned and stored in
 * NTPromptAnswer together with the HNTP and DNTE keys, help requests, and the override cursor kept
 * while the prompt is up.
 */
#include "shell/ui/frmWinNTAtempt.h"

#include "common/OSVersionInfo.h"
#include "platform/Colors.h"
#include "platform/Settings.h"
#include "shell/AdminCheck.h"
#include "support/PlatformFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace orv {
namespace {

// Indices into cmdAtempt and chkNT: the buttons run Yes, No, Attempt to write, Help; the lower box
// is index 0 and the upper box index 1.
constexpr int kYes = 0, kNo = 1, kAttempt = 2, kHelp = 3;
constexpr int kLowerBox = 0, kUpperBox = 1;

// Classes 2 and 4 with rights get the has-rights text, and 3 and 4 without rights get the
// no-rights text. Class 9 gets the undeterminable text ending "-->" plus the OS name, whatever the
// rights value. Class 0 gets an empty string.
TEST(AdminRightsLine, TextPerClassAndRights)
{
    const QString hasRights = QStringLiteral("A systems check says you have administrative rights? Please verify.");
    const QString noRights = QStringLiteral("A systems check says that you do not have administrative rights?");
    const QString unknown = QStringLiteral("A systems check for administrative rights is undeterminable for this OS "
                                           "system? Please report the following line so this program can be "
                                           "updated-->Haiku R1");
    struct Case {
        quint8 osClass;
        bool admin;
        QString text;
    } cases[] = {{2, true, hasRights}, {3, false, noRights}, {4, true, hasRights}, {4, false, noRights},
                 {9, true, unknown},   {9, false, unknown},  {0, true, QString()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.osClass));
        EXPECT_EQ(adminRightsLine(c.osClass, c.admin, QStringLiteral("Haiku R1")), c.text);
    }
}

class NTPromptTest : public test::PlatformFixture {
  protected:
    // Both fields are set before Form_Load reads them. Passing 0 as chkbox leaves the boxes and
    // the explanation label empty.
    std::unique_ptr<frmWinNTAtempt> loaded(quint8 type, quint8 chkbox = 1)
    {
        auto prompt = std::make_unique<frmWinNTAtempt>();
        prompt->Wn_NT_Type = type;
        prompt->Wn_NT_chkbox = chkbox;
        prompt->Form_Load();
        return prompt;
    }

    // Shows the prompt modally and lets act work it while it is up.
    quint8 ask(const std::function<void(frmWinNTAtempt &)> &act, quint8 type = 2)
    {
        onModal([&](QWidget *window) {
            auto *prompt = qobject_cast<frmWinNTAtempt *>(window);
            ASSERT_NE(prompt, nullptr);
            // Shown explicitly so that, after a click, isVisible tells whether the answer closed
            // the prompt.
            prompt->show();
            act(*prompt);
        });
        return frmWinNTAtempt::ask(type, 1);
    }

    static bool highlighted(const QLabel *label)
    {
        // A label counts as highlighted when it fills its background and uses system colours 2 and
        // 9 for the window and text roles.
        return label->autoFillBackground() && label->palette().color(QPalette::Window) == systemColor(2).toQColor() &&
               label->palette().color(QPalette::WindowText) == systemColor(9).toQColor();
    }

    static void pressF1(QWidget *target)
    {
        // Only a key release is sent; the three help requests counted later include the two from
        // these releases.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
};

TEST_F(NTPromptTest, HighlightsTheDetectedSystemLine)
{
    const struct {
        quint8 type;
        int line;
    } cases[] = {{3, 1}, {4, 2}, {2, 3}, {9, 4}, {0, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.type));
        const auto prompt = loaded(c.type);
        for (int line = 0; line <= 6; ++line)
            EXPECT_EQ(highlighted(prompt->lblMess[line]), line == c.line) << "line " << line;
    }
}

TEST_F(NTPromptTest, AdminLineForUnknownSystemNamesIt)
{
    EXPECT_EQ(loaded(9)->lblMess[6]->text(), adminRightsLine(9, false, GetOSName()));
    EXPECT_TRUE(loaded(9)->lblMess[6]->text().endsWith(QStringLiteral("-->") + GetOSName()));
    EXPECT_EQ(loaded(4)->lblMess[6]->text(), adminRightsLine(4, IsUserAdmin(), {}));
}

TEST_F(NTPromptTest, TextsFromTheStringTable)
{
    const auto prompt = loaded(2);
    EXPECT_EQ(prompt->windowTitle(),
              QStringLiteral(" Please press F1 for more Help <---------------------------------Help"));
    const char *buttons[] = {"Yes", "No", "Attempt to write", "Help"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(prompt->cmdAtempt[i]->text(), QString::fromLatin1(buttons[i]));
    EXPECT_EQ(prompt->lblMess[0]->text(),
              QStringLiteral("The program has detected you are running one of the following systems."));
    EXPECT_EQ(prompt->lblMess[3]->text(), QStringLiteral("3.   Windows 2000 (NT 5.0)"));
    EXPECT_EQ(prompt->lblMess[4]->text(), QStringLiteral("4.   An unknown Windows OS version?"));
    EXPECT_EQ(prompt->chkNT[kLowerBox]->text(),
              QStringLiteral("Do not display this dialog any more, I do not care about opening files from explorer."));
    EXPECT_EQ(prompt->chkNT[kUpperBox]->text(), QStringLiteral("Do not display this dialog any more,"));

    const QStringList lines = prompt->lblMess[5]->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("The program is about to write to the registry to set the keys for the "
                                       "associated icons"));
    EXPECT_EQ(lines[3], QStringLiteral("set so the program can write to your system registry keys."));
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[7], QStringLiteral("If you are sure or not sure you are running an NT system then choose - "
                                       "Attempt to write"));
}

TEST_F(NTPromptTest, WithoutCheckBoxModeTheBoxesAndExplanationStayEmpty)
{
    const auto prompt = loaded(2, 0);
    EXPECT_TRUE(prompt->chkNT[kLowerBox]->text().isEmpty());
    EXPECT_TRUE(prompt->chkNT[kUpperBox]->text().isEmpty());
    EXPECT_TRUE(prompt->lblMess[5]->text().isEmpty());
}

TEST_F(NTPromptTest, FixedToolWindowWithControlsInPlace)
{
    // loaded() sets chkbox to 1, so the check boxes and explanation text are filled in for the
    // layout checks.
    const auto prompt = loaded(2);
    // At least the twips' size; wider where our fonts need it.
    EXPECT_GE(prompt->width(), 534);
    EXPECT_GE(prompt->height(), 281);
    // Equal minimum and maximum sizes fix the window size; as a tool window it shows no close or
    // min/max buttons.
    EXPECT_EQ(prompt->minimumSize(), prompt->maximumSize());
    const Qt::WindowFlags flags = prompt->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Tool));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinMaxButtonsHint));

    EXPECT_EQ(prompt->cmdAtempt[0]->size(), QSize(123, 27));
    EXPECT_EQ(prompt->cmdAtempt[0]->x(), 12);
    EXPECT_EQ(prompt->cmdAtempt[3]->x(), 400);
    EXPECT_EQ(prompt->chkNT[kUpperBox]->x(), 57);
    EXPECT_LT(prompt->chkNT[kUpperBox]->y(), prompt->chkNT[kLowerBox]->y());
    EXPECT_LT(prompt->chkNT[kLowerBox]->geometry().bottom(), prompt->cmdAtempt[0]->y());
    EXPECT_EQ(prompt->imgIco[2]->geometry(), QRect(8, 173, 32, 32));
    EXPECT_FALSE(prompt->imgIco[1]->pixmap().isNull());
    EXPECT_EQ(prompt->lblMess[6]->pos(), QPoint(58, 2));
    EXPECT_GE(prompt->lblMess[6]->width(), 469);
    EXPECT_EQ(prompt->lblMess[2]->pos(), QPoint(58, 60));
    EXPECT_EQ(prompt->lblMess[5]->pos(), QPoint(58, 108));
}

TEST_F(NTPromptTest, LowerBoxDisablesTheWritingAnswers)
{
    const auto prompt = loaded(2);
    const auto writable = [&] {
        return std::array<bool, 4>{prompt->cmdAtempt[0]->isEnabled(), prompt->cmdAtempt[1]->isEnabled(),
                                   prompt->cmdAtempt[2]->isEnabled(), prompt->cmdAtempt[3]->isEnabled()};
    };
    // The upper box leaves every button enabled. While the lower box is checked, Yes and Attempt
    // to write are disabled, whatever the upper box's state, and unchecking it enables them again.
    prompt->chkNT[kUpperBox]->click();
    EXPECT_EQ(writable(), (std::array<bool, 4>{true, true, true, true}));
    prompt->chkNT[kLowerBox]->click();
    EXPECT_EQ(writable(), (std::array<bool, 4>{false, true, false, true}));
    prompt->chkNT[kUpperBox]->click();
    EXPECT_EQ(writable(), (std::array<bool, 4>{false, true, false, true}));
    prompt->chkNT[kLowerBox]->click();
    EXPECT_EQ(writable(), (std::array<bool, 4>{true, true, true, true}));
}

// The two No cases check the lower box; No stays enabled then, while Yes and Attempt to write do
// not.
TEST_F(NTPromptTest, EachAnswerClosesAndWritesTheBoxes)
{
    const struct {
        int button;
        bool upper;
        bool lower;
        const char *hntp;
        const char *dnte;
    } cases[] = {{kYes, false, false, "0", "0"},
                 {kAttempt, true, false, "1", "0"},
                 {kNo, false, true, "0", "1"},
                 {kNo, true, true, "1", "1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        // 7 lies outside the button range 0 to 3, so a match afterwards proves that the click
        // wrote NTPromptAnswer.
        NTPromptAnswer = 7;
        bool closed = false;
        // ask returns the index of the button clicked. HNTP and DNTE store "1" or "0" from the
        // upper and lower boxes respectively.
        const quint8 answer = ask([&](frmWinNTAtempt &prompt) {
            if (c.upper)
                prompt.chkNT[kUpperBox]->click();
            if (c.lower)
                prompt.chkNT[kLowerBox]->click();
            prompt.cmdAtempt[c.button]->click();
            closed = !prompt.isVisible();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(answer, c.button);
        EXPECT_EQ(NTPromptAnswer, c.button);
        EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("HNTP")), QString::fromLatin1(c.hntp));
        EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("DNTE")), QString::fromLatin1(c.dnte));
    }
}

TEST_F(NTPromptTest, HelpButtonAndF1KeepThePromptOpen)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("dfHlpF"), QStringLiteral("/opt/help/index.html"));
    NTPromptAnswer = 1;
    // Help, F1 on a check box and F1 on the window each add one request. Escape does not close the
    // prompt, and HNTP stays unwritten until an answer button is clicked.
    ask([&](frmWinNTAtempt &prompt) {
        prompt.cmdAtempt[kHelp]->click();
        pressF1(prompt.chkNT[kLowerBox]);
        pressF1(&prompt);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&prompt, &escape);
        EXPECT_TRUE(prompt.isVisible());
        EXPECT_FALSE(settings().contains(QStringLiteral("CColors"), QStringLiteral("HNTP")));
        prompt.cmdAtempt[kYes]->click();
    });
    ASSERT_EQ(help().requests().size(), 3);
    for (const HelpRequest &request : help().requests()) {
        // All three requests are the same: the help file from dfHlpF with ">QLNHelp" appended, and
        // the same command and data values.
        EXPECT_EQ(request.address, QStringLiteral("/opt/help/index.html>QLNHelp"));
        EXPECT_EQ(request.command, 15);
        EXPECT_EQ(request.data, 20033);
    }
    EXPECT_EQ(NTPromptAnswer, kYes);
}

TEST_F(NTPromptTest, HelpFileDefaultsToTheProgramFolder)
{
    // With dfHlpF unset, the help file is Help/index.html in the program folder.
    loaded(2)->cmdAtempt[kHelp]->click();
    ASSERT_EQ(help().requests().size(), 1);
    EXPECT_EQ(help().requests()[0].address,
              programPath(QStringLiteral("Help/index.html")) + QStringLiteral(">QLNHelp"));
}

// While the prompt is up, the override cursor is the arrow. Afterwards the wait cursor is on top
// again, and one restore empties the stack, so the prompt popped whatever it pushed.
TEST_F(NTPromptTest, ShowsTheArrowAndGivesBackTheBusyCursor)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Qt::CursorShape during = Qt::BlankCursor;
    ask([&](frmWinNTAtempt &prompt) {
        during = QGuiApplication::overrideCursor()->shape();
        prompt.cmdAtempt[kNo]->click();
    });
    EXPECT_EQ(during, Qt::ArrowCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(NTPromptTest, EveryLineStandsWholeAndApartFromTheOthers)
{
    // The unknown system's line is the longest: it wraps and must not run into the lines below.
    const auto prompt = loaded(9);
    const QRect window = prompt->rect();
    EXPECT_LT(prompt->lblMess[6]->geometry().bottom(), prompt->lblMess[0]->y());
    for (int i = 0; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(window.contains(prompt->lblMess[i]->geometry()));
        if (i < 6) { // the wrapped line is as wide as the window allows, the others as wide as their text
            EXPECT_GE(prompt->lblMess[i]->width(), prompt->lblMess[i]->sizeHint().width());
        }
    }
    for (const QCheckBox *box : prompt->chkNT) {
        EXPECT_TRUE(window.contains(box->geometry()));
        EXPECT_GE(box->width(), box->sizeHint().width());
    }
    // The explanation label must end above the upper check box, chkNT[1].
    EXPECT_LT(prompt->lblMess[5]->geometry().bottom(), prompt->chkNT[1]->y());
}

} // namespace
} // namespace orv
