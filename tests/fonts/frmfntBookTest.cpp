/*
 * Tests for the font-book window's three-step printer test. Each press of Command1 runs one print
 * step and moves the window on. The first step shows the start text and frame 2, the second the
 * feed text and frame 1, the third the result text and frame 0, after which the window returns to
 * the start. The fixture supplies a recording print back end, a queue of dialog answers, and sound
 * and help recorders. The tests read these after driving the window with clicks and keys.
 */
#include "fonts/ui/frmfntBook.h"
#include "fonts/ui/FontBookOption.h"
#include "platform/Canvas.h"
#include "platform/PdfPrintBackEnd.h"
#include "platform/Printer.h"
#include "platform/Registry.h"
#include "support/PdfPages.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace orv::test {
namespace {

// Compared exactly against the instruction label, so these three strings must match the window's
// texts character for character, spelling included.
const QString kStartText =
    QStringLiteral("To make a book on your printer were going to explore how you need to turn your pages. When your "
                   "ready, Select from the options below that best describes your printer then hit the Start Print "
                   "Test button.");
const QString kFeedText =
    QStringLiteral("Next look at how the page goes in the printer, Then put the page back in the printer with the end "
                   "marked Page 1 in first and select the option how you put printed (Page 1) up or down then proceed "
                   "with Print Test 2");
const QString kResultText =
    QStringLiteral("Now look at the page that comes out of the printer, Select the option that describes the output "
                   "then Print your Instructions. Follow the Instructions when promted to turn your pages when "
                   "printing a book.");

// How the button that runs a step is worked: all three run and advance the step alike.
enum class Press { Mouse, Enter, Space };

class FontBookWindowTest : public PlatformFixture {
  protected:
    // Registers a wave file as the close sound so closing the window plays something
    // playedCloseSounds can count, then waits for exposure so later clicks and keys reach the
    // widgets.
    FontBookWindowTest()
    {
        const QString wave = writeFile(programPath(QStringLiteral("ASounds/CloseSecondary.wav")), "RIFF");
        registry().setValue(
            QStringLiteral("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta\\CloseSecondary\\.current"), {},
            wave);
        book->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(book));
    }
    // book is a QPointer, so if the window was already destroyed it reads as null and the delete
    // does nothing.
    ~FontBookWindowTest() override { delete book; }

    void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }
    // The keyboard paths give Command1 focus first, so Return or Space acts on it the way a
    // keyboard user's press would.
    void press(Press how)
    {
        if (how == Press::Mouse) {
            click(book->Command1);
            return;
        }
        book->Command1->setFocus();
        QTest::keyClick(book->Command1, how == Press::Enter ? Qt::Key_Return : Qt::Key_Space);
    }
    // The texts of the ended jobs, one list a job.
    QList<QStringList> jobTexts() const
    {
        QList<QStringList> texts;
        // printBackEnd() is not const, hence the cast. Only "text" calls are kept, and each one
        // contributes its second argument. A job without text still adds an empty list, so list
        // indexes line up with job indexes.
        for (const PrintJob &job : const_cast<FontBookWindowTest *>(this)->printBackEnd().jobs) {
            texts.append(QStringList());
            for (const PrintedPage &page : job.pages)
                for (const PrintedCall &c : page.calls)
                    if (c.call.op == QLatin1String("text"))
                        texts.last() << c.call.args[1].toString();
        }
        return texts;
    }
    // Gives the position argument of the first text call on the job's first page, or (0,0) when
    // there is none. The job must have at least one page.
    QPointF firstTextAt(int job)
    {
        for (const PrintedCall &c : printBackEnd().jobs[job].pages[0].calls)
            if (c.call.op == QLatin1String("text"))
                return c.call.args[0].toPointF();
        return {};
    }
    int playedCloseSounds()
    {
        int played = 0;
        for (const SoundCall &call : sound().calls())
            played += call.path.endsWith(QLatin1String("CloseSecondary.wav")) ? 1 : 0;
        return played;
    }

    // Built before the constructor body runs, so the constructor can show it.
    QPointer<frmfntBook> book = new frmfntBook();
};

// Options 0 and 6 start checked, but neither 8 nor 9 does, so Command1 stays disabled until one of
// those two is clicked.
TEST_F(FontBookWindowTest, StartsOnTheStartPicturesAndEitherEnablesTheTest)
{
    for (const int start : {8, 9}) {
        SCOPED_TRACE(start);
        frmfntBook fresh;
        fresh.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
        EXPECT_EQ(fresh.windowTitle(), QStringLiteral(" "));
        EXPECT_EQ(fresh.frameInView(), 2);
        EXPECT_FALSE(fresh.fraBox[0]->isVisible());
        EXPECT_FALSE(fresh.fraBox[1]->isVisible());
        EXPECT_EQ(fresh.lblINC->text(), kStartText);
        EXPECT_EQ(fresh.Command1->text(), QStringLiteral("Start Print Test"));
        EXPECT_FALSE(fresh.Command1->isEnabled());
        EXPECT_TRUE(fresh.optCollect[0]->isChecked());
        EXPECT_TRUE(fresh.optCollect[6]->isChecked());
        QTest::mouseClick(fresh.optCollect[start], Qt::LeftButton);
        EXPECT_TRUE(fresh.Command1->isEnabled());
    }
}

// Each press method runs the whole cycle. Step one uses option 8, step two option 3, and step
// three option 7. Jobs are cleared first so that the three jobs checked belong to this pass.
TEST_F(FontBookWindowTest, ThreeStepsPrintTheTwoTestPagesAndTheSheetForTheChosenAnswers)
{
    for (const Press how : {Press::Mouse, Press::Enter, Press::Space}) {
        SCOPED_TRACE(int(how));
        printBackEnd().jobs.clear();
        click(book->optCollect[8]);
        // Queued before the press, because the printer set-up dialog opens during it.
        dialogs().queue(Answer::enter());
        press(how);
        EXPECT_EQ(dialogs().last().printerKind, PrinterDialogKind::Setup);
        EXPECT_EQ(book->Command1->text(), QStringLiteral("Print Test 2"));
        EXPECT_EQ(book->lblINC->text(), kFeedText);
        EXPECT_EQ(book->frameInView(), 1);

        click(book->optCollect[3]);
        press(how);
        EXPECT_EQ(book->Command1->text(), QStringLiteral("Print Instructions"));
        EXPECT_EQ(book->lblINC->text(), kResultText);
        EXPECT_EQ(book->frameInView(), 0);

        click(book->optCollect[7]);
        press(how);
        const QList<QStringList> texts = jobTexts();
        ASSERT_EQ(texts.size(), 3);
        EXPECT_EQ(texts[0], QStringList{QStringLiteral("Page  1")});
        EXPECT_EQ(texts[1], QStringList{QStringLiteral("Page  2")});
        EXPECT_EQ(firstTextAt(0).y(), 0);
        // The second test page places its text 1000 twips down, at 1440 twips an inch, converted
        // to the job's dpi. At 1440 dpi that gives exactly 1000.
        EXPECT_EQ(firstTextAt(1).y(), 1000 * printBackEnd().jobs[1].dpi / 1440);
        EXPECT_TRUE(texts[2].contains(QStringLiteral("the text is turned over like the picture below.")));
        EXPECT_EQ(printBackEnd().jobs[2].pages[0].calls.size(), texts[2].size() + 2); // the stack and the feed

        // Back at the start, with the answers as the user left them.
        EXPECT_EQ(book->Command1->text(), QStringLiteral("Start Print Test"));
        EXPECT_EQ(book->lblINC->text(), kStartText);
        EXPECT_EQ(book->frameInView(), 2);
        EXPECT_FALSE(book->Command1->isEnabled());
        // With neither start option checked, Command1 is disabled again, as it is in a fresh
        // window. The later answers stay selected.
        EXPECT_FALSE(book->optCollect[8]->isChecked());
        EXPECT_FALSE(book->optCollect[9]->isChecked());
        EXPECT_TRUE(book->optCollect[3]->isChecked());
        EXPECT_TRUE(book->optCollect[7]->isChecked());
    }
}

// Option 9 stays checked throughout, so after each cancel Command1 is still enabled. Only the
// final accepted dialog prints Page 1 and moves on.
TEST_F(FontBookWindowTest, ACancelledPrinterDialogStaysOnTheFirstStep)
{
    click(book->optCollect[9]);
    for (const Press how : {Press::Mouse, Press::Enter, Press::Space}) {
        SCOPED_TRACE(int(how));
        dialogs().queue(Answer::cancel());
        press(how);
        EXPECT_TRUE(printBackEnd().jobs.isEmpty());
        EXPECT_EQ(book->Command1->text(), QStringLiteral("Start Print Test"));
        EXPECT_EQ(book->lblINC->text(), kStartText);
        EXPECT_EQ(book->frameInView(), 2);
        EXPECT_TRUE(book->Command1->isEnabled());
    }
    dialogs().queue(Answer::enter());
    press(Press::Mouse);
    EXPECT_EQ(jobTexts(), QList<QStringList>{{QStringLiteral("Page  1")}});
    EXPECT_EQ(book->Command1->text(), QStringLiteral("Print Test 2"));
}

// Step one runs first and its job is cleared, so only steps two and three are tested for failures.
TEST_F(FontBookWindowTest, APrinterErrorInTheLaterStepsAsksAndStaysUnlessItPrinted)
{
    click(book->optCollect[8]);
    dialogs().queue(Answer::enter());
    press(Press::Mouse);
    printBackEnd().jobs.clear();
    for (const int step : {2, 3}) {
        SCOPED_TRACE(step);
        const QString caption = book->Command1->text();
        for (const MsgBoxResult answer : {vbAbort, vbIgnore}) {
            // The back end fails every render with this number until it is reset to 0. Both the
            // Abort and Ignore answers leave the step where it was.
            printBackEnd().renderError = 482;
            dialogs().queue(Answer::button(answer));
            press(Press::Mouse);
            EXPECT_EQ(dialogs().last().title, QStringLiteral("Orvanta Error"));
            EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("Error 482: ")));
            EXPECT_EQ(dialogs().last().style, vbAbortRetryIgnore + vbExclamation);
            EXPECT_EQ(book->Command1->text(), caption);
            EXPECT_TRUE(printBackEnd().jobs.isEmpty());
            EXPECT_TRUE(platform::printer().pages().isEmpty()); // the failed job is dropped
        }
        // With the error cleared, the press prints without any queued answer and advances the
        // caption.
        printBackEnd().renderError = 0;
        press(Press::Mouse);
        EXPECT_EQ(printBackEnd().jobs.size(), 1);
        EXPECT_NE(book->Command1->text(), caption);
        printBackEnd().jobs.clear();
    }
}

// Both the Command3 click and F1 send help context 20023 to the window's topic. Both Command2 and
// Escape hide the window and play the close sound exactly once.
TEST_F(FontBookWindowTest, HelpAndF1OpenTheTopicAndExitAndEscapeClose)
{
    click(book->Command3);
    // Sent to the focus widget, where a user's F1 would land.
    QTest::keyClick(book->focusWidget(), Qt::Key_F1);
    ASSERT_EQ(help().requests().size(), 2);
    for (const HelpRequest &request : help().requests()) {
        EXPECT_EQ(request.data, 20023);
        EXPECT_TRUE(request.address.endsWith(QLatin1String(">MyWindow")));
    }

    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        sound().clear();
        frmfntBook closing;
        closing.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&closing));
        // Falls back to the window itself when nothing inside it has focus.
        if (escape)
            QTest::keyClick(closing.focusWidget() ? closing.focusWidget() : &closing, Qt::Key_Escape);
        else
            QTest::mouseClick(closing.Command2, Qt::LeftButton);
        EXPECT_FALSE(closing.isVisible());
        EXPECT_EQ(playedCloseSounds(), 1);
    }
}

// The onModal hook receives the window the forms collection shows modally. Clicking Command2
// closes it so that showFontBookTest can return.
TEST_F(FontBookWindowTest, OpensModalThroughTheFormsCollection)
{
    QString shown;
    onModal([&](QWidget *window) {
        shown = window->objectName();
        window->show();
        QTest::mouseClick(static_cast<frmfntBook *>(window)->Command2, Qt::LeftButton);
    });
    showFontBookTest(nullptr);
    EXPECT_EQ(shown, QStringLiteral("frmfntBook"));
    EXPECT_EQ(playedCloseSounds(), 1);
}

// Wrapped texts are measured here: each must fit its label's room.
TEST_F(FontBookWindowTest, WrappedTextsFitTheirControls)
{
    // Lays the text out at the label's content width with a height of 10000, far more than any
    // label needs, so the height it reports is the wrapped height. The text fits when both
    // dimensions stay within the content rect.
    const auto fits = [](const QLabel *label) {
        const QFontMetrics metrics(label->font());
        const QRect needed = metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 10000),
                                                  int(label->alignment()) | Qt::TextWordWrap, label->text());
        return needed.height() <= label->contentsRect().height() && needed.width() <= label->contentsRect().width();
    };
    for (int option = 0; option < 8; ++option) {
        const QLabel *caption = book->optCollect[option]->captionLabel();
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(fits(caption)) << caption->text().toStdString();
    }
    for (const QString &text : {kStartText, kFeedText, kResultText}) {
        book->lblINC->setText(text);
        EXPECT_TRUE(fits(book->lblINC)) << text.toStdString();
    }
    // Each frame's title may take at most half of the frame's width.
    for (const QGroupBox *frame : book->fraBox)
        EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(frame->title()), frame->width() / 2);
}

// The PDF back end writes one file per job, and the files are read in name order so that the texts
// follow the steps.
TEST_F(FontBookWindowTest, TheThreeStepsWriteThreePdfs)
{
    const QString folder = tempPath(QStringLiteral("pdf"));
    platform::printer().setBackEnd(std::make_unique<PdfPrintBackEnd>(folder));
    click(book->optCollect[9]);
    dialogs().queue(Answer::enter());
    // One queued answer is enough, because only the first step's press opens the set-up dialog.
    for (int step = 0; step < 3; ++step)
        press(Press::Mouse);
    QStringList pdfs = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs.size(), 3);
    QStringList texts;
    for (const QString &pdf : pdfs)
        texts << pdfPageTexts(QDir(folder).filePath(pdf)).join(QString()).simplified();
    EXPECT_EQ(texts[0], QStringLiteral("Page 1"));
    EXPECT_EQ(texts[1], QStringLiteral("Page 2"));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("with the printed side facing up.")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("Printer")));
}

// Without a printer, all three steps go into a single PDF named once through a save-as answer. No
// job reaches the recording back end.
TEST_F(FontBookWindowTest, WithoutAPrinterTheThreeStepsGoIntoOnePdfFileAskedForOnce)
{
    useNoPrinter();
    const QString pdf = tempPath(QStringLiteral("book.pdf"));
    click(book->optCollect[9]);
    dialogs().queue({Answer::enter(), Answer::saveAs(pdf, 1)});
    for (int step = 0; step < 3; ++step)
        press(Press::Mouse);
    // The existing comment names two prompts, so neither the second nor the third step asks again.
    EXPECT_EQ(dialogs().prompts().size(), 2); // the set-up dialog and the file
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());

    // Closing the test ends its file: later jobs go to the printer's back end again.
    book->close();
    platform::printer().canvas().pset(QPointF(1, 1));
    platform::printer().endDoc();
    EXPECT_EQ(printBackEnd().jobs.size(), 1);
    // Read after the close has ended the file, which must hold exactly the three step pages.
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].simplified(), QStringLiteral("Page 1"));
    EXPECT_EQ(pages[1].simplified(), QStringLiteral("Page 2"));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Printer")));
}

} // namespace
} // namespace orv::test
