/*
 * Prints the insert set through three menu commands (both panels on one page, the bottom panel
 * alone, the top panel alone) and an unattended print. Each builds an InsertSetJob and sends every
 * printer statement through its runner. The order is: refuse a second job, an empty title or a
 * missing printer, smooth the pictures, set up the printer, draw the page, end the document, then
 * smooth again. A PrintAborted that reaches a command ends its job with killDoc.
 */
#include "printing/InsertSetPrint.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "common/Progress.h"
#include "common/SystemColors.h"
#include "designer/PaintTools.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/VbRuntime.h"
#include "printing/PrintCodes.h"
#include "printing/PrintDesign.h"
#include "printing/PrintPlacement.h"
#include "printing/PrintSmoothing.h"
#include "printing/PrintStepRunner.h"

#include <QScopedValueRollback>

namespace orv {
namespace {

// Shared is the page with both panels and the only one turned landscape; Bottom and Top each print
// one panel.
enum class InsertPage { Shared, Bottom, Top };

// One print job of the insert set: the printer, the copy of the design it
// prints, and the runner its statements go through. The menu commands let
// the print codes switch steps off and show progress; the unattended print
// makes every setting and shows none.
class InsertSetJob {
  public:
    // The menu commands get the runner's Printer error box, the unattended print the Short one;
    // the design is held by value, so later edits of the host's design do not reach this job.
    InsertSetJob(PrintCommandHost &host, bool menuCommand)
        : host_(host), menuCommand_(menuCommand),
          runner_(menuCommand ? PrintStepRunner::ErrorBox::Printer : PrintStepRunner::ErrorBox::Short),
          design_(host.printDesign())
    {
    }

    const PrintDesign &design() const { return design_; }
    PrintStepRunner &runner() { return runner_; }
    Canvas &out() { return printer_.canvas(); }
    Printer &printer() { return printer_; }

    bool run(const std::function<void()> &statement) { return runner_.run(statement); }
    // A step the unattended print always makes and a menu command only while its code is off.
    void step(int code, const std::function<void()> &statement)
    {
        if (menuCommand_)
            runner_.runUnlessCode(code, statement);
        else
            run(statement);
    }
    void progress(int percent)
    {
        // The unattended print shows no progress.
        if (menuCommand_)
            run([&] { updateprogress(host_.statusBox(), percent); });
    }
    void smooth(int mode)
    {
        // The command's smoothing mode picks the pass; runMenuPrint runs it once before drawing
        // and once with the mode plus 3 after the document ends.
        run([&] { RenderPicturesForPrint(mode, design_, host_.statusBox(), host_.windowBackColor()); });
    }
    void clearStatusBox()
    {
        Canvas &box = host_.statusBox();
        box.cls();
        box.setBackColor(host_.windowBackColor());
    }

    // True when the printer took the job.
    bool endDoc()
    {
        // The printer's closing statement is handed back through run, so it meets the same error
        // handling as every other step.
        return printer_.endDocThrough([this](const std::function<void()> &end) { return run(end); });
    }

    void setUpPrinter(InsertPage page);
    void stripGrounds(int left, int top);
    void textBackground();
    void endLabelPictures(int left, int top);
    void titles(int left, int top, int progressBetween);
    void penForOutlines();

  private:
    PrintCommandHost &host_;
    bool menuCommand_;
    PrintStepRunner runner_;
    PrintDesign design_;
    Printer &printer_ = platform::printer();
};

void InsertSetJob::setUpPrinter(InsertPage page)
{
    // Every print leaves the copies alone while their code is on.
    runner_.runUnlessCode(kCodeCopies, [&] {
        if (printer_.copies() != 1)
            printer_.setCopies(1);
    });
    runner_.setTag(QStringLiteral("ScaleMode"));
    run([&] { printer_.setScaleMode(ScaleMode::Twips); });
    if (page == InsertPage::Shared)
        step(kCodeLandscape, [&] { printer_.setOrientation(kLandscape); });
    step(kCodeColor, [&] { printer_.setColorMode(kColorModeColor); });
    step(kCodePenWidth, [&] { printer_.setDrawWidth(1); });
    run([&] { out().setForeColor(BgrColor(0)); });
    step(kCodeSolidPen, [&] { printer_.setDrawStyle(DrawStyle::Solid); });
}

void InsertSetJob::stripGrounds(int left, int top)
{
    run([&] { out().setForeColor(design_.stripColor); });
    run([&] { DrawUpperStripGround(out(), left, top); });
    // The strip colour is set again before the lower strip instead of relying on what the upper
    // strip's drawing leaves.
    run([&] { out().setForeColor(design_.stripColor); });
    run([&] { DrawLowerStripGround(out(), left, top); });
}

void InsertSetJob::textBackground()
{
    // With no background neither transparency is touched, and progress does not reach 35.
    if (design_.background == TitleBackground::None)
        return;
    const bool transparent = design_.background == TitleBackground::Transparent;
    step(kCodeFontTransparency, [&] { printer_.setFontTransparent(transparent); });
    step(kCodeBackgroundMode, [&] { printer_.setBackgroundTransparent(transparent); });
    progress(35);
}

void InsertSetJob::endLabelPictures(int left, int top)
{
    // Without strip pictures no end label is placed, and progress does not reach 33.
    if (!design_.stripsHavePictures)
        return;
    run([&] { PlaceUpperEndLabel(out(), design_, left, top); });
    run([&] { PlaceLowerEndLabel(out(), design_, left, top); });
    progress(33);
}

// The font of the titles, their width, their colour and both titles.
void InsertSetJob::titles(int left, int top, int progressBetween)
{
    run([&] { out().setFont(endLabelTitleFont(design_)); });
    double width = 0;
    // The width is measured once, after the title font is set, and used for both titles.
    run([&] { width = out().textWidth(design_.title); });
    run([&] { out().setForeColor(design_.titleColor); });
    run([&] {
        // The title's middle lands on the fixed middle line: for an upper title 300 high, the
        // current Y is top plus kUpperTitleMiddle minus 150.
        out().setCurrentY(top + printgeometry::kUpperTitleMiddle - design_.upperTitleHeight / 2.0);
        PlaceUpperEndLabelText(out(), design_, width, left);
    });
    progress(progressBetween);
    run([&] {
        out().setCurrentY(top + printgeometry::kLowerTitleMiddle - design_.lowerTitleHeight / 2.0);
        PlaceLowerEndLabelText(out(), design_, width, left);
    });
}

void InsertSetJob::penForOutlines()
{
    run([&] { printer_.setDrawWidth(1); });
    run([&] { out().setForeColor(BgrColor(0)); });
    run([&] { printer_.setDrawStyle(DrawStyle::Solid); });
}

void showStandBy(Canvas &box)
{
    const QString text = QStringLiteral("Please StandBy");
    // Centred in the status box: for a scale width of 3000 and text 1000 wide, X is 1000.
    box.setCurrentX((box.scaleWidth() - box.textWidth(text)) / 2);
    box.setCurrentY((box.scaleHeight() - box.textHeight(text)) / 2);
    box.print(text);
}

// The panels of each page once the printer is set up.
void drawSharedPage(InsertSetJob &job)
{
    // The top panel's cutting lines come first, then the bottom panel's strips, texts and
    // pictures; the black box and outline come last so they lie over the pictures.
    const PrintDesign &d = job.design();
    PanelCorners at;
    int style = 0;
    job.run([&] { at = readSharedPageCorners(); });
    job.run([&] { style = readTopPanelStyle(); });
    job.run([&] { DrawTopCuttingLines(job.out(), style, at.topLeft, at.topTop); });
    job.stripGrounds(at.bottomLeft, at.bottomTop);
    job.textBackground();
    job.endLabelPictures(at.bottomLeft, at.bottomTop);
    job.titles(at.bottomLeft, at.bottomTop, 47);
    if (d.bottomExists)
        job.run([&] { PlaceBottomPicture(job.out(), d, at.bottomLeft, at.bottomTop); });
    if (d.topExists)
        job.run([&] { PlaceTopPicture(job.out(), d, at.topLeft, at.topTop); });
    job.run([&] { job.out().setForeColor(BgrColor(0)); });
    job.progress(95);
    job.run([&] { DrawUpperStripBox(job.out(), at.bottomLeft, at.bottomTop); });
    job.run([&] { DrawBottomOutline(job.out(), at.bottomLeft, at.bottomTop, StripLines::AsFlatBoxes); });
    job.progress(100);
}

// The bottom picture goes over the outline, and the upper strip's box is
// drawn again to bring back the line under the picture's top edge.
void drawBottomPage(InsertSetJob &job)
{
    const PrintDesign &d = job.design();
    PanelCorners at;
    job.run([&] { at = readSinglePageCorners(); });
    job.stripGrounds(at.bottomLeft, at.bottomTop);
    job.textBackground();
    job.endLabelPictures(at.bottomLeft, at.bottomTop);
    job.titles(at.bottomLeft, at.bottomTop, 42);
    job.penForOutlines();
    job.progress(75);
    job.run([&] { DrawBottomOutline(job.out(), at.bottomLeft, at.bottomTop, StripLines::AsFlatBoxes); });
    if (d.bottomExists) {
        job.run([&] { PlaceBottomPicture(job.out(), d, at.bottomLeft, at.bottomTop); });
        job.progress(100);
    }
    job.run([&] { DrawUpperStripBox(job.out(), at.bottomLeft, at.bottomTop); });
}

void drawTopPage(InsertSetJob &job)
{
    // The top page prints only the cutting lines and the top picture on its own; without a top
    // picture, progress stops at 75.
    const PrintDesign &d = job.design();
    PanelCorners at;
    int style = 0;
    job.run([&] { at = readSinglePageCorners(); });
    job.run([&] { style = readTopPanelStyle(); });
    job.run([&] { job.out().setForeColor(BgrColor(0)); });
    job.run([&] { DrawTopCuttingLines(job.out(), style, at.topLeft, at.topTop); });
    job.progress(75);
    if (d.topExists) {
        job.run([&] { PlaceTopPictureAlone(job.out(), d, at.topLeft, at.topTop); });
        job.progress(100);
    }
}

struct PageCommand {
    InsertPage page;
    const char *emptyTitleBoxTitle; // null: prints without a title
    // Passed to the smoothing before drawing; the pass after printing uses it plus 3, so 0, 1 and
    // 2 become 3, 4 and 5.
    int smoothingMode;
    void (*draw)(InsertSetJob &);
};

// The message loop runs while a job smooths its pictures; a print command
// chosen then waits for no one and does nothing.
bool printJobRunning = false;

void runMenuPrint(PrintCommandHost &host, const PageCommand &command)
{
    if (printJobRunning)
        return;
    // The rollback clears the flag on every return and on any exception, so a failed job does not
    // block the next one.
    const QScopedValueRollback running(printJobRunning, true);
    InsertSetJob job(host, true);
    // The top command has no box title, so it prints even with an empty title.
    if (command.emptyTitleBoxTitle &&
        refusedForEmptyTitle(job.design(), QString::fromLatin1(command.emptyTitleBoxTitle)))
        return;
    Canvas &status = host.statusBox();
    showStandBy(status);
    // Used by the cancel and abort paths; the finished path clears the status box inside the
    // runner and resets the cursor and popup flag itself.
    const auto cleanUp = [&] {
        job.clearStatusBox();
        paintToolState().PopupPending = 0;
        RestoreCursor();
    };
    try {
        bool accepted = false;
        job.run([&] { accepted = platform::dialogs().printerDialog(job.printer(), PrinterDialogKind::Print); });
        // An accepted dialog with no printer output counts as a cancel.
        if (accepted && refusedForMissingPrinter())
            accepted = false;
        if (!accepted) {
            cleanUp();
            return;
        }
        job.run([] { SetAppStartCursor(); });
        job.runner().setTag(printCodeCaption(kCodeSound));
        // The print sound plays only while its code is off.
        if (!printCodeOn(kCodeSound))
            job.run([] { PlayEventSound(QStringLiteral("Print"), 0); });
        job.smooth(command.smoothingMode);
        job.run([&] {
            status.cls();
            // Progress colours come from the stored QB colour settings, falling back to white and
            // black where none is set.
            status.setBackColor(QBColorValue(ProgressBackColor).value_or(BgrColor(0xFFFFFF)));
            status.setForeColor(QBColorValue(ProgressForeColor).value_or(BgrColor(0)));
        });
        job.progress(4);
        // The printer is set up after the smoothing and the progress box and before the page is
        // drawn, so the drawing uses twips and the chosen pen.
        job.setUpPrinter(command.page);
        command.draw(job);
        job.runner().setTag(QStringLiteral("End Line Error"));
        job.run([&] { job.clearStatusBox(); });
        job.endDoc();
        job.smooth(command.smoothingMode + 3);
        RestoreCursor();
        paintToolState().PopupPending = 0;
    } catch (const PrintAborted &) {
        // Nothing of an aborted job reaches the paper.
        job.printer().killDoc();
        cleanUp();
    }
}

} // namespace

bool refusedForEmptyTitle(const PrintDesign &design, const QString &boxTitle)
{
    if (!design.titleText.isEmpty())
        return false;
    platform::dialogs().msgBox(QStringLiteral("No Label Text to print !"), vbOKOnly + vbExclamation, boxTitle);
    return true;
}

bool refusedForMissingPrinter()
{
    // A printer with no output refuses, and the message points to printing into a PDF file.
    if (platform::printer().hasOutput())
        return false;
    platform::dialogs().msgBox(QStringLiteral("There is no printer to print on.\r\nChoose \"Print to File (PDF)\" in "
                                              "the Print dialog (Printing > Print) to print into a PDF file."),
                               vbOKOnly + vbExclamation, QStringLiteral("Orvanta"));
    return true;
}

void PrintAllPictures(PrintCommandHost &host)
{
    // Smoothing modes 0, 1 and 2 belong to the shared, bottom and top commands.
    runMenuPrint(host, {InsertPage::Shared, " Need some Label text", 0, drawSharedPage});
}

void PrintBottomPicture(PrintCommandHost &host)
{
    runMenuPrint(host, {InsertPage::Bottom, " Enter some Label text", 1, drawBottomPage});
}

void PrintTopPicture(PrintCommandHost &host)
{
    runMenuPrint(host, {InsertPage::Top, nullptr, 2, drawTopPage});
}

// The unattended print shows no dialog and no progress, and checks no code but copies. It returns
// true only when the printer took the job, and false when a job is running, the title is empty, no
// printer has output or the job aborted.
bool asPrtunld(PrintCommandHost &host)
{
    if (printJobRunning)
        return false;
    const QScopedValueRollback running(printJobRunning, true);
    InsertSetJob job(host, false);
    if (refusedForEmptyTitle(job.design(), QStringLiteral(" Need some Label text")) || refusedForMissingPrinter())
        return false;
    bool printed = false;
    try {
        job.run([] { SetBusyCursor(); });
        job.smooth(0);
        PanelCorners at;
        int style = 0;
        // Here the corners are read before the printer is set up, and the outline is drawn as
        // lines, not flat boxes.
        job.run([&] { at = readSharedPageCorners(); });
        job.setUpPrinter(InsertPage::Shared);
        job.run([&] { style = readTopPanelStyle(); });
        job.run([&] { DrawTopCuttingLines(job.out(), style, at.topLeft, at.topTop); });
        // The solid style is set again after the cutting lines, whatever style they leave, before
        // the strips.
        job.run([&] { job.printer().setDrawStyle(DrawStyle::Solid); });
        job.stripGrounds(at.bottomLeft, at.bottomTop);
        job.textBackground();
        job.endLabelPictures(at.bottomLeft, at.bottomTop);
        job.titles(at.bottomLeft, at.bottomTop, 0);
        const PrintDesign &d = job.design();
        if (d.bottomExists)
            job.run([&] { PlaceBottomPicture(job.out(), d, at.bottomLeft, at.bottomTop); });
        if (d.topExists)
            job.run([&] { PlaceTopPicture(job.out(), d, at.topLeft, at.topTop); });
        job.penForOutlines();
        job.run([&] { DrawBottomOutline(job.out(), at.bottomLeft, at.bottomTop, StripLines::AsLines); });
        printed = job.endDoc();
        job.smooth(3);
    } catch (const PrintAborted &) {
        job.printer().killDoc();
        printed = false;
    }
    RestoreCursor();
    return printed;
}

void mnuPrinterSU_Click()
{
    PrintStepRunner runner(PrintStepRunner::ErrorBox::Short);
    try {
        runner.run([] { platform::dialogs().printerDialog(platform::printer(), PrinterDialogKind::Setup); });
    } catch (const PrintAborted &) {
        RestoreCursor();
    }
}

} // namespace orv
