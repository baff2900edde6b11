/*
 * Runs the picture print commands against recorded dialogs, message boxes, status calls and a
 * print back end, then checks what each command leaves behind: the jobs it sends, the printer
 * settings it forces, the progress it reports and the error box a refused property raises. Answers
 * are queued on dialogs() before each command, in the order the command is expected to ask for
 * them. Print codes and stored values switch single setup steps off or keep the error box from
 * showing.
 */
#include "PrintJobFixture.h"
#include "designer/PaintTools.h"
#include "platform/VbRuntime.h"
#include "printing/PrintCodes.h"

namespace orv::test {
namespace {

using PrintCommand = void (*)(PrintCommandHost &);

class InsertSetPrintTest : public PrintJobFixture {
  protected:
    // Runs a menu command with the printer dialog accepted.
    void printAccepted(PrintCommand command)
    {
        // The Enter answer is queued before the call so that it is waiting when the command opens
        // its printer dialog.
        dialogs().queue(Answer::enter());
        command(host);
    }
    // Keeps only message-box texts, so printer dialogs are left out and an empty list means no box
    // was shown; the const_cast lets this const helper reach the non-const dialogs().
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const Prompt &p : const_cast<InsertSetPrintTest *>(this)->dialogs().prompts())
            if (p.kind == Prompt::MsgBox)
                texts << p.text;
        return texts;
    }
};

TEST_F(InsertSetPrintTest, EachPageSetsThePrinterUpAndShowsItsProgress)
{
    struct Case {
        const char *name;
        PrintCommand command;
        TitleBackground background;
        bool bottomExists;
        QList<int> progress;
        int orientation;
    };
    // The progress lists differ by case: with TitleBackground::None the 35 step drops out of the
    // all-pictures list, and a bottom print without a bottom picture stops at 75 and never reports
    // 100.
    const Case cases[] = {
        {"print", PrintAllPictures, TitleBackground::Transparent, true, {4, 35, 33, 47, 95, 100}, kLandscape},
        {"print, no text background", PrintAllPictures, TitleBackground::None, true, {4, 33, 47, 95, 100}, kLandscape},
        {"bottom", PrintBottomPicture, TitleBackground::Opaque, true, {4, 35, 33, 42, 75, 100}, kPortrait},
        {"bottom, no picture", PrintBottomPicture, TitleBackground::Opaque, false, {4, 35, 33, 42, 75}, kPortrait},
        {"top", PrintTopPicture, TitleBackground::Transparent, true, {4, 75, 100}, kPortrait},
    };
    // Every print code at 0 leaves every setup step switched on.
    for (int n = 0; n < kPrintCodeCount; ++n)
        writePrintCode(n, 0);
    for (const Case &c : cases) {
        // Each setting is preset away from what the print must leave: 3 copies, monochrome, width
        // 4 and dotted, against the 1, colour, 1 and solid checked below.
        printer().setOrientation(kPortrait);
        printer().setCopies(3);
        printer().setColorMode(kColorModeMonochrome);
        printer().setDrawWidth(4);
        printer().setDrawStyle(DrawStyle::Dot);
        // Always the opposite of what the case expects: Opaque presets true and expects false,
        // Transparent presets false and expects true, so the check can only pass if the command
        // sets it.
        printer().setFontTransparent(c.background == TitleBackground::Opaque);
        host.design.background = c.background;
        host.design.bottomExists = c.bottomExists;
        // Status calls, jobs and PopupPending are reset per case so that each case's checks see
        // only its own run; -1 shows that the command itself sets PopupPending back to 0.
        host.status->clearCalls();
        printBackEnd().jobs.clear();
        paintToolState().PopupPending = -1;

        printAccepted(c.command);

        ASSERT_EQ(jobs().size(), 1) << c.name;
        const PrintJob &job = jobs()[0];
        EXPECT_EQ(job.pages.size(), 1) << c.name;
        EXPECT_EQ(job.orientation, c.orientation) << c.name;
        EXPECT_EQ(job.copies, 1) << c.name;
        EXPECT_EQ(job.colorMode, kColorModeColor) << c.name;
        EXPECT_EQ(printer().canvas().drawWidth(), 1) << c.name;
        EXPECT_EQ(printer().canvas().drawStyle(), DrawStyle::Solid) << c.name;
        // Font transparency is checked only when a background is drawn and the command is not the
        // top print.
        if (c.background != TitleBackground::None && c.command != PrintTopPicture) {
            EXPECT_EQ(printer().canvas().fontTransparent(), c.background == TitleBackground::Transparent) << c.name;
        }
        EXPECT_EQ(host.progress(), c.progress) << c.name;
        EXPECT_EQ(paintToolState().PopupPending, 0) << c.name;
        EXPECT_EQ(boxTexts(), QStringList{}) << c.name;
        // The printer dialog is the last prompt, so no box followed it.
        EXPECT_EQ(dialogs().last().kind, Prompt::PrinterDialog);
    }
}

// A printer that refuses a property names the step in the error box, unless
// the step's print code is on, which leaves the property alone.
TEST_F(InsertSetPrintTest, PrintCodesSwitchTheirStepsOffAndTagTheOthers)
{
    struct Case {
        PrinterProperty property;
        int code; // -1: no code switches it off
        const char *tag;
    };
    const Case cases[] = {
        {PrinterProperty::Copies, 1, "PEC - 98001"},          {PrinterProperty::Orientation, 2, "PEC - 98002"},
        {PrinterProperty::ColorMode, 3, "PEC - 98003"},       {PrinterProperty::DrawStyle, 4, "PEC - 98004"},
        {PrinterProperty::FontTransparent, 5, "PEC - 98005"}, {PrinterProperty::BackgroundMode, 6, "PEC - 98006"},
        {PrinterProperty::DrawWidth, 7, "PEC - 98007"},       {PrinterProperty::ScaleMode, -1, "ScaleMode"},
    };
    // Copies start at 2, not the 1 the print sets.
    printer().setCopies(2);
    for (const Case &c : cases) {
        for (const bool codeOn : {false, true}) {
            // ScaleMode has no code, so it runs only with the code off: 7 properties times 2
            // passes plus 1 gives 15 runs.
            if (c.code < 0 && codeOn)
                continue;
            for (int n = 0; n < kPrintCodeCount; ++n)
                writePrintCode(n, n == c.code && codeOn ? 1 : 0);
            printBackEnd().refused = {c.property};
            printBackEnd().jobs.clear();
            dialogs().clear();
            // With the code off, the refused step raises a box, answered Ignore after the Enter
            // for the printer dialog; with it on, only the dialog is answered.
            if (!codeOn)
                dialogs().queue({Answer::enter(), Answer::button(vbIgnore)});
            else
                dialogs().queue(Answer::enter());

            PrintAllPictures(host);

            const QStringList texts = boxTexts();
            if (codeOn) {
                EXPECT_EQ(texts, QStringList{}) << c.tag;
            } else {
                ASSERT_EQ(texts.size(), 1) << c.tag;
                EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Error 482: Printer error\r\n"))) << c.tag;
                EXPECT_TRUE(texts[0].contains(QStringLiteral("\r\nProblem line = %1\r\n").arg(c.tag))) << c.tag;
                // Index 0 is the printer dialog, so the box is at 1.
                const Prompt &box = dialogs().prompts()[1];
                EXPECT_EQ(box.title, QStringLiteral("Orvanta Printing Error"));
                EXPECT_EQ(box.style, vbAbortRetryIgnore + vbExclamation + vbDefaultButton3 + vbMsgBoxHelpButton);
                EXPECT_EQ(box.help.data, 20026);
                EXPECT_TRUE(box.help.address.endsWith(QStringLiteral("Help/index.html")));
            }
            // Whether the step was ignored or switched off, the print still ends in one job.
            EXPECT_EQ(jobs().size(), 1) << c.tag;
        }
    }
}

TEST_F(InsertSetPrintTest, RefusedOrientationIgnoredRetriedOrAborted)
{
    printer().setOrientation(kPortrait);
    printBackEnd().refused = {PrinterProperty::Orientation};

    dialogs().queue({Answer::enter(), Answer::button(vbIgnore)});
    PrintAllPictures(host);
    ASSERT_EQ(jobs().size(), 1);
    // The refused orientation is left as it was.
    EXPECT_EQ(jobs()[0].orientation, kPortrait);

    // Retry asks again; Abort then drops the job and leaves the status box clear.
    host.status->clearCalls();
    paintToolState().PopupPending = -1;
    // Retry runs the refused step again, which raises a second box, and Abort ends the print.
    dialogs().queue({Answer::enter(), Answer::button(vbRetry), Answer::button(vbAbort)});
    PrintAllPictures(host);
    // Still the one job from the first run, with no pages left on the printer.
    EXPECT_EQ(jobs().size(), 1);
    EXPECT_TRUE(printer().pages().isEmpty());
    EXPECT_EQ(paintToolState().PopupPending, 0);
    EXPECT_EQ(host.box->backColor(), host.windowBackColor());
    EXPECT_EQ(host.status->calls().last().op, QStringLiteral("clear"));

    // Only a silent-errors code of exactly 1 skips the box.
    store(QStringLiteral("PEC11"), QStringLiteral("2"));
    dialogs().queue({Answer::enter(), Answer::button(vbIgnore)});
    PrintAllPictures(host);
    // A value of 2 still shows the box, so the queued Ignore is used and a second job prints.
    EXPECT_EQ(jobs().size(), 2);
    store(QStringLiteral("PEC11"), QStringLiteral("1"));
    // Clearing the prompts lets boxTexts() below see only this run.
    dialogs().clear();
    dialogs().queue(Answer::enter());
    PrintAllPictures(host);
    EXPECT_EQ(jobs().size(), 3);
    EXPECT_EQ(boxTexts(), QStringList{});
}

TEST_F(InsertSetPrintTest, AJobThePrinterRefusedAndTheUserLetGoIsDropped)
{
    printBackEnd().renderError = vb::PrinterError;
    // Retry meets the same render error again, so two boxes are shown and the second names the end
    // step.
    dialogs().queue({Answer::enter(), Answer::button(vbRetry), Answer::button(vbIgnore)});
    PrintTopPicture(host);
    EXPECT_EQ(boxTexts().size(), 2);
    EXPECT_TRUE(boxTexts()[1].contains(QStringLiteral("Problem line = End Line Error")));

    printBackEnd().renderError = 0;
    // With the error gone, a job count of exactly 1 shows that the ignored job sent nothing.
    printAccepted(PrintTopPicture);
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_EQ(jobs()[0].pages.size(), 1);
}

TEST_F(InsertSetPrintTest, CancelledDialogPrintsNothingSilently)
{
    paintToolState().PopupPending = -1;
    dialogs().queue(Answer::cancel());
    PrintAllPictures(host);
    EXPECT_TRUE(jobs().isEmpty());
    // Only the printer dialog was shown, with no box after the cancel.
    EXPECT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(paintToolState().PopupPending, 0);
    EXPECT_EQ(host.status->calls().last().op, QStringLiteral("clear"));
}

TEST_F(InsertSetPrintTest, EmptyTitleRefusesThePagesWithEndLabelsOnly)
{
    host.design.titleText.clear();
    struct Case {
        PrintCommand command;
        const char *refusalTitle;
    };
    // Each label-printing command refuses with its own box title; asPrtunld is wrapped in a
    // captureless lambda, which converts to the PrintCommand pointer.
    for (const Case &c :
         {Case{PrintAllPictures, " Need some Label text"}, Case{PrintBottomPicture, " Enter some Label text"},
          Case{[](PrintCommandHost &h) { asPrtunld(h); }, " Need some Label text"}}) {
        dialogs().clear();
        dialogs().queue(Answer::enter());
        c.command(host);
        ASSERT_EQ(dialogs().prompts().size(), 1);
        EXPECT_EQ(dialogs().last().text, QStringLiteral("No Label Text to print !"));
        EXPECT_EQ(dialogs().last().title, QString::fromLatin1(c.refusalTitle));
        EXPECT_EQ(dialogs().last().style, vbOKOnly + vbExclamation);
    }
    EXPECT_TRUE(jobs().isEmpty());

    // The top print needs no label text and still prints.
    printAccepted(PrintTopPicture);
    ASSERT_EQ(jobs().size(), 1);
    const QStringList ops = opsOf(jobs()[0].pages[0]);
    EXPECT_TRUE(ops[0].startsWith(QStringLiteral("box (100,100) (6975,11100)"))) << ops[0].toStdString();
    EXPECT_TRUE(hasOp(jobs()[0].pages[0], QStringLiteral("picture 270x270 (110,2165) 6865x6885")));
}

TEST_F(InsertSetPrintTest, KeptOrientationMovesNothing)
{
    // Code 2 is the orientation step's code (see the cases above), so the page stays portrait and
    // the top panel's box starts at x 7100.
    store(QStringLiteral("PEC2"), QStringLiteral("1"));
    printer().setOrientation(kPortrait);
    printAccepted(PrintAllPictures);
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_EQ(jobs()[0].orientation, kPortrait);
    EXPECT_TRUE(opsOf(jobs()[0].pages[0])[0].startsWith(QStringLiteral("box (7100,100) (13975,11100)")));
}

TEST_F(InsertSetPrintTest, RenderPrintingPrintsSmoothedCopiesOnly)
{
    // A single black pixel makes the smoothing visible in the printed copy.
    host.design.topPicture.setPixel(10, 10, qRgb(0, 0, 0));
    const auto printedTop = [this]() -> QImage {
        for (const PrintedCall &c : jobs().last().pages[0].calls)
            if (c.picture.size() == QSize(270, 270))
                return c.picture;
        return {};
    };

    store(QStringLiteral("Rend"), QStringLiteral("True"));
    printAccepted(PrintTopPicture);
    const QImage smoothed = printedTop();
    for (int x : {9, 10, 11})
        for (int y : {10, 11})
            EXPECT_EQ(smoothed.pixel(x, y), qRgb(212, 212, 212)) << x << "," << y;
    // The design's picture keeps its black pixel, so only the printed copy was smoothed.
    EXPECT_EQ(host.design.topPicture.pixel(10, 10), qRgb(0, 0, 0));
    const auto shown =
        std::count_if(host.status->calls().begin(), host.status->calls().end(), [](const RecordedCall &c) {
            return c.op == QLatin1String("text") &&
                   c.args[1].toString() == QLatin1String("Rendering Top Panel Picture");
        });
    EXPECT_EQ(shown, 270 + 1 + 268); // each column read, then each inner column smoothed

    store(QStringLiteral("Rend"), QStringLiteral("False"));
    printAccepted(PrintTopPicture);
    // With rendering off, the printed picture is the design's picture unchanged.
    EXPECT_EQ(printedTop(), host.design.topPicture);
}

TEST_F(InsertSetPrintTest, UnattendedPrintMakesEverySettingAndAbortDropsTheJob)
{
    // With every code on, the unattended print still sets landscape and colour but keeps 2 copies,
    // and shows no status text and no prompts.
    for (int n = 0; n < kPrintCodeCount; ++n)
        writePrintCode(n, 1);
    printer().setOrientation(kPortrait);
    printer().setCopies(2);
    printer().setColorMode(kColorModeMonochrome);

    asPrtunld(host);
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_EQ(jobs()[0].orientation, kLandscape);
    EXPECT_EQ(jobs()[0].copies, 2);
    EXPECT_EQ(jobs()[0].colorMode, kColorModeColor);
    EXPECT_TRUE(host.status->calls().isEmpty());
    EXPECT_TRUE(dialogs().prompts().isEmpty());

    printBackEnd().refused = {PrinterProperty::ColorMode};
    // A refused colour mode raises the short error box; Abort drops the job, so the count stays at
    // 1 and no pages are left.
    dialogs().queue(Answer::button(vbAbort));
    asPrtunld(host);
    EXPECT_EQ(jobs().size(), 1);
    EXPECT_TRUE(printer().pages().isEmpty());
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Error 482: Printer error"));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Orvanta Error"));
}

TEST_F(InsertSetPrintTest, PrinterSetupCancelledChangesNothing)
{
    printer().setCopies(2);
    dialogs().queue(Answer::cancel());
    mnuPrinterSU_Click();
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().last().printerKind, PrinterDialogKind::Setup);
    // Cancelling the setup dialog leaves the copies at 2.
    EXPECT_EQ(printer().copies(), 2);
}

} // namespace
} // namespace orv::test
