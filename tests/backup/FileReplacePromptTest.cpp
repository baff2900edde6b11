/*
 * Tests the prompt that asks whether a backup copy of a file should replace the current one during
 * a restore. Each fixture run writes a 1000-byte backup file and a 1536-byte current file,
 * registers a modal callback that activates the shown prompt and runs the test's actions on it,
 * and then calls frmFileReplace::ask. The tests read the outcome back from the answer state and
 * the in-progress flag that the host hands to the prompt by reference. A counter records each call
 * of the host's third callback. The last test checks the icon number DrawFileTypeIcon returns for
 * each extension.
 */
#include "backup/ui/FileTypeIcons.h"
#include "backup/ui/frmFileReplace.h"
#include "platform/ui/VbShape.h"
#include "support/PlatformFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace orv::test {
namespace {

class FileReplacePromptTest : public PlatformFixture {
  protected:
    // The host holds references to answers and inProg, so whatever the prompt sets there is what
    // the tests read back. Its callback only increments neverReplaceCalls.
    RestorePromptHost host()
    {
        return {answers, inProg, [this] { ++neverReplaceCalls; }};
    }
    // Shows the prompt for one file; act runs on the shown prompt.
    void ask(const std::function<void(frmFileReplace &)> &act)
    {
        // The two sizes drive the size labels checked later: 1000 bytes shows as "1,000 bytes" and
        // 1536 bytes shows as "1.50 KB" (1536 / 1024 = 1.5).
        const QString backup = writeFile(tempPath("backup/Pictures/a.ovp"), QByteArray(1000, 'b'));
        const QString current = writeFile(programPath("Pictures/a.ovp"), QByteArray(1536, 'c'));
        // The callback runs while frmFileReplace::ask below shows the prompt, so it must be
        // registered before that call.
        onModal([&act](QWidget *window) {
            // An action may close the prompt. The QPointer becomes null if the window is deleted,
            // so the hide below only touches a window that still exists.
            const QPointer<QWidget> shown = window;
            window->show();
            QApplication::setActiveWindow(window);
            // A failed ASSERT here returns only from this lambda, which skips the act call.
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            act(*static_cast<frmFileReplace *>(window));
            if (shown)
                shown->hide();
        });
        frmFileReplace::ask(host(), QStringLiteral("a.ovp"), backup, current);
    }

    RestoreAnswerState answers;
    // The prompt leaves -1 in place for every answer except a cancel, which sets it to 0.
    qint16 inProg = -1;
    int neverReplaceCalls = 0;
};

TEST_F(FileReplacePromptTest, LeftAloneItCountsDownTwoMinutesAndAnswersNoToAll)
{
    QString clock;
    std::array<frmFileReplace::CountdownLine, 2> lines;
    ask([&](frmFileReplace &prompt) {
        EXPECT_EQ(prompt.lblBFTR[7]->text(), QLatin1String("2:00"));
        EXPECT_FALSE(prompt.lnCt[0].visible || prompt.lnCt[1].visible);
        // A 1 ms interval runs the two-minute countdown in well under the 10 s wait.
        prompt.tmrTimesUp.setInterval(1);
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.isVisible(), 10000);
        clock = prompt.lblBFTR[7]->text();
        lines = prompt.lnCt;
    });
    EXPECT_EQ(clock, QLatin1String("0:00"));
    EXPECT_EQ(answers.iTpyeofBKRespon, kRestoreNoToAll);
    EXPECT_EQ(inProg, -1);
    EXPECT_EQ(lines[0].line.p1(), QPointF(464, 17));
    EXPECT_NEAR(lines[0].line.p2().x(), 464 - 2.4 * 35, 1e-9);
    EXPECT_EQ(lines[1].line.p1(), QPointF(379, 17));
    EXPECT_NEAR(lines[1].line.p2().y(), 17 + 2.4 * 85, 1e-9);
}

TEST_F(FileReplacePromptTest, TheClockAndTheLinesFollowTheTicks)
{
    RestoreAnswerState state;
    qint16 running = -1;
    frmFileReplace prompt({state, running, {}});
    prompt.tmrTimesUp.stop();
    const struct {
        int ticks;
        const char *clock;
        bool line1;
        double end; // line 0's left end, or line 1's lower end
    } cases[] = {{1, "1:59", false, 464 - 2.4},
                 {35, "1:25", false, 464 - 2.4 * 35},
                 {36, "1:24", true, 17 + 2.4},
                 {119, "0:01", true, 17 + 2.4 * 84}};
    // The done counter carries over between cases, so each case's tick count is a running total.
    int done = 0;
    for (const auto &c : cases) {
        for (; done < c.ticks; ++done)
            prompt.tmrTimesUp_Timer();
        EXPECT_EQ(prompt.lblBFTR[7]->text(), QLatin1String(c.clock)) << c.ticks;
        EXPECT_EQ(prompt.lnCt[1].visible, c.line1) << c.ticks;
        const QLineF &line = prompt.lnCt[c.line1 ? 1 : 0].line;
        EXPECT_NEAR(c.line1 ? line.p2().y() : line.p2().x(), c.end, 1e-9) << c.ticks;
    }
    EXPECT_EQ(state.iTpyeofBKRespon, kRestoreAsk);
}

// "Yes to all" leaves the mode at "ask" and sets bDoDateCompares to 0 instead. Only Cancel writes
// 0 to the in-progress flag. No button calls the host callback.
TEST_F(FileReplacePromptTest, EachButtonSetsTheAnswerMode)
{
    const struct {
        int button;
        qint16 mode;
        qint16 compares;
        qint16 inProg;
    } cases[] = {
        {frmFileReplace::kYes, kRestoreYes, -1, -1},         {frmFileReplace::kNo, kRestoreNo, -1, -1},
        {frmFileReplace::kNoToAll, kRestoreNoToAll, -1, -1}, {frmFileReplace::kYesToAll, kRestoreAsk, 0, -1},
        {frmFileReplace::kCancel, kRestoreCancel, -1, 0},
    };
    for (const auto &c : cases) {
        // Answers and inProg are cleared so each button is judged from the same starting state.
        answers = {};
        inProg = -1;
        ask([&c](frmFileReplace &prompt) { QTest::mouseClick(prompt.cmdORFS[size_t(c.button)], Qt::LeftButton); });
        EXPECT_EQ(answers.iTpyeofBKRespon, c.mode) << c.button;
        EXPECT_EQ(answers.bDoDateCompares, c.compares) << c.button;
        EXPECT_EQ(inProg, c.inProg) << c.button;
    }
    EXPECT_EQ(neverReplaceCalls, 0);
}

TEST_F(FileReplacePromptTest, EscapeAndTheCloseBoxCancelTheRestore)
{
    for (bool closeBox : {false, true}) {
        answers = {};
        inProg = -1;
        ask([closeBox](frmFileReplace &prompt) {
            if (closeBox) {
                // The close event is sent to the window handle, the path a title-bar close box
                // takes.
                QCloseEvent close;
                QApplication::sendEvent(prompt.windowHandle(), &close);
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
            EXPECT_FALSE(prompt.isVisible());
        });
        EXPECT_EQ(answers.iTpyeofBKRespon, kRestoreCancel) << closeBox;
        EXPECT_EQ(inProg, 0) << closeBox;
    }
}

// Checking the box disables Yes, Yes to all and No. It also hides Shape1[1] and moves Shape1[0] to
// 303,252 with a 98×36 size. Return then presses the default button, which answers "no to all" and
// makes exactly one call of the host callback.
TEST_F(FileReplacePromptTest, TheCheckBoxLeavesOnlyNoToAllAndCancelAndEndsTheQuestions)
{
    ask([](frmFileReplace &prompt) {
        // The click lands 6 px from the box's left edge, on the check indicator rather than on the
        // label text.
        QTest::mouseClick(prompt.WLchkDNS, Qt::LeftButton, {}, QPoint(6, prompt.WLchkDNS->height() / 2));
        ASSERT_TRUE(prompt.WLchkDNS->isChecked());
        for (int i : {frmFileReplace::kYes, frmFileReplace::kYesToAll, frmFileReplace::kNo})
            EXPECT_FALSE(prompt.cmdORFS[size_t(i)]->isEnabled()) << i;
        EXPECT_TRUE(prompt.cmdORFS[frmFileReplace::kNoToAll]->isEnabled());
        EXPECT_TRUE(prompt.cmdORFS[frmFileReplace::kCancel]->isEnabled());
        EXPECT_FALSE(prompt.Shape1[1]->isVisible());
        EXPECT_EQ(prompt.Shape1[0]->geometry(), QRect(303, 252, 98, 36));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the default button
    });
    EXPECT_EQ(answers.iTpyeofBKRespon, kRestoreNoToAll);
    EXPECT_EQ(neverReplaceCalls, 1);
}

// Both icons are expected to equal icon 80, the number the next test gives for "ovp". After F1,
// clicking No closes the prompt.
TEST_F(FileReplacePromptTest, ItShowsBothFilesAndOpensItsHelpOnF1)
{
    ask([](frmFileReplace &prompt) {
        EXPECT_EQ(prompt.lblBFTR[5]->text(), QLatin1String("a.ovp"));
        EXPECT_TRUE(prompt.lblBFTR[1]->text().startsWith(QLatin1String("1,000 bytes\n\nDated:  ")));
        EXPECT_TRUE(prompt.lblBFTR[3]->text().startsWith(QLatin1String("1.50 KB\n\nDated:  ")));
        EXPECT_EQ(prompt.picGDI[0]->pixmap().toImage(), ownFileTypeIcon(80).toImage());
        EXPECT_EQ(prompt.picGDI[1]->pixmap().toImage(), ownFileTypeIcon(80).toImage());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTest::mouseClick(prompt.cmdORFS[frmFileReplace::kNo], Qt::LeftButton);
    });
    ASSERT_EQ(help().requests().size(), 1);
    EXPECT_EQ(help().requests()[0].address, programPath("Help/index.html") + QLatin1String(">QLNHelp"));
    EXPECT_EQ(help().requests()[0].data, 20038);
}

// ".qln" and ".ovt" give the same number in either letter case. "ovp" without a dot gives 80,
// ".OVP" gives no positive number, and an empty extension gives 0.
TEST(FileTypeIcon, OurTypesGiveTheirIconNumberWithTheirLetterCase)
{
    const struct {
        const char *extension;
        int code;
    } cases[] = {{".qln", 111},   {".QLN", 111},  {"ovp", 80},    {".ovptmp", 123}, {".ovrbu", 88},
                 {".ovrbf", 87},  {".ovfts", 86}, {".ovrfl", 84}, {".ovgfl", 84},   {".ovcp", 81},
                 {".ovilst", 82}, {".ovt", 101},  {".OVT", 101},  {"", 0}};
    for (const auto &c : cases) {
        QPixmap picture;
        EXPECT_EQ(DrawFileTypeIcon(QLatin1String(c.extension), picture), c.code) << c.extension;
    }
    QPixmap picture;
    EXPECT_LE(DrawFileTypeIcon(QStringLiteral(".OVP"), picture), 0);
    EXPECT_FALSE(ownFileTypeIcon(80).toImage() == ownFileTypeIcon(111).toImage());
}

} // namespace
} // namespace orv::test
