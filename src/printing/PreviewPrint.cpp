/*
 * Prints from the preview without a printer dialog: the top panel alone, the bottom panel alone,
 * or a grid test sheet. runPreviewPrint refuses when there is no printer, builds a PreviewJob and
 * runs one page routine. Each drawing statement goes through the job's step runner and its short
 * error box, and a PrintAborted escaping the routine ends the document with what was drawn. The
 * panel prints bracket their drawing with start and finish, which handle the cursor, the sound,
 * picture smoothing, copies and scale.
 */
#include "printing/PreviewPrint.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/VbRuntime.h"
#include "printing/GridSheet.h"
#include "printing/InsertSetPrint.h"
#include "printing/PrintCodes.h"
#include "printing/PrintDesign.h"
#include "printing/PrintPlacement.h"
#include "printing/PrintSmoothing.h"
#include "printing/PrintStepRunner.h"

#include <QFont>
#include <cmath>

namespace orv {
namespace {

// One print of the preview: its statements run under the error box, and
// Abort ends the document with what was drawn.
class PreviewJob {
  public:
    // The grid sheet passes no host and so keeps a default design; smooth, start and finish use
    // the host and are called only by the panel prints.
    explicit PreviewJob(PrintCommandHost *host) : host_(host)
    {
        if (host_)
            design_ = host_->printDesign();
    }
    Printer &printer() { return printer_; }
    Canvas &out() { return printer_.canvas(); }
    PrintDesign &design() { return design_; }

    void run(const std::function<void()> &statement) { runner_.run(statement); }
    void smooth(int mode)
    {
        run([&] { RenderPicturesForPrint(mode, design_, host_->statusBox(), host_->windowBackColor()); });
    }
    void pen()
    {
        run([&] { printer_.setDrawWidth(1); });
        run([&] { out().setForeColor(BgrColor(0)); });
        run([&] { printer_.setDrawStyle(DrawStyle::Solid); });
    }
    void start(int smoothingMode)
    {
        run([] { SetAppStartCursor(); });
        run([] { PlayEventSound(QStringLiteral("Print"), 0); });
        smooth(smoothingMode);
        run([&] {
            // Copies are forced to 1 unless the copies print code is on, and a printer already at
            // 1 is not touched.
            if (!printCodeOn(kCodeCopies) && printer_.copies() != 1)
                printer_.setCopies(1);
        });
        run([&] { printer_.setScaleMode(ScaleMode::Twips); });
        pen();
    }
    void finish(int smoothingMode)
    {
        // The document ends before the second smoothing pass, and the cursor is restored last,
        // outside the runner.
        endDoc();
        smooth(smoothingMode);
        RestoreCursor();
    }
    void endDoc()
    {
        // The printer's own ending step is handed to the runner, so it meets the same error box as
        // the drawing.
        printer_.endDocThrough([this](const std::function<void()> &end) { return runner_.run(end); });
    }
    // Abort: the page as far as it was drawn goes out.
    void aborted()
    {
        // After Abort the page goes out as drawn. The document is killed only if ending it fails,
        // and the cursor is restored either way.
        try {
            printer_.endDoc();
        } catch (const vb::VbError &) {
            printer_.killDoc();
        }
        RestoreCursor();
    }

  private:
    PrintCommandHost *host_;
    PrintDesign design_;
    PrintStepRunner runner_{PrintStepRunner::ErrorBox::Short};
    Printer &printer_ = platform::printer();
};

void printPreviewTop(PreviewJob &job)
{
    PanelCorners at;
    int style = 0;
    // The corners and style are read before start, ahead of the sound and the smoothing.
    job.run([&] { at = readSinglePageCorners(); });
    job.run([&] { style = readTopPanelStyle(); });
    job.start(2);
    // Here the cutting lines are drawn before the picture, and the pen is set again for the
    // picture.
    job.run([&] { DrawTopCuttingLines(job.out(), style, at.topLeft, at.topTop); });
    job.pen();
    if (job.design().topExists)
        job.run([&] { PlaceTopPictureAlone(job.out(), job.design(), at.topLeft, at.topTop); });
    job.finish(5);
}

void printPreviewBottom(PreviewJob &job)
{
    const PrintDesign &d = job.design();
    PanelCorners at;
    job.run([&] { at = readSinglePageCorners(); });
    job.start(1);
    // The strip colour is set again before each ground fill.
    job.run([&] { job.out().setForeColor(d.stripColor); });
    job.run([&] { DrawUpperStripGround(job.out(), at.bottomLeft, at.bottomTop); });
    job.run([&] { job.out().setForeColor(d.stripColor); });
    job.run([&] { DrawLowerStripGround(job.out(), at.bottomLeft, at.bottomTop); });
    if (d.background != TitleBackground::None) {
        const bool transparent = d.background == TitleBackground::Transparent;
        // Font and background transparency follow the title background; None leaves both
        // unchanged.
        job.run([&] { job.printer().setFontTransparent(transparent); });
        job.run([&] { job.printer().setBackgroundTransparent(transparent); });
    }
    if (d.stripsHavePictures) {
        job.run([&] { PlaceUpperEndLabel(job.out(), d, at.bottomLeft, at.bottomTop); });
        job.run([&] { PlaceLowerEndLabel(job.out(), d, at.bottomLeft, at.bottomTop); });
    }
    job.run([&] { job.out().setFont(endLabelTitleFont(d)); });
    double width = 0;
    // The width is taken once in the title font and shared by both label texts.
    job.run([&] { width = job.out().textWidth(d.title); });
    job.run([&] { job.out().setForeColor(d.titleColor); });
    job.run([&] {
        job.out().setCurrentY(at.bottomTop + printgeometry::kUpperTitleMiddle - d.upperTitleHeight / 2.0);
        PlaceUpperEndLabelText(job.out(), d, width, at.bottomLeft);
    });
    job.run([&] {
        job.out().setCurrentY(at.bottomTop + printgeometry::kLowerTitleMiddle - d.lowerTitleHeight / 2.0);
        PlaceLowerEndLabelText(job.out(), d, width, at.bottomLeft);
    });
    if (d.bottomExists)
        job.run([&] { PlaceBottomPicture(job.out(), d, at.bottomLeft, at.bottomTop); });
    job.pen();
    job.run([&] { DrawBottomOutline(job.out(), at.bottomLeft, at.bottomTop, StripLines::AsLines); });
    job.finish(4);
}

// No job is built when there is nowhere to print. An Abort anywhere inside print ends the document
// rather than leaving it open.
void runPreviewPrint(PrintCommandHost *host, void (*print)(PreviewJob &))
{
    if (refusedForMissingPrinter())
        return;
    PreviewJob job(host);
    try {
        print(job);
    } catch (const PrintAborted &) {
        job.aborted();
    }
}

void printGridSheet(PreviewJob &job)
{
    Canvas &out = job.out();
    int w = 0;
    int h = 0;
    job.run([&] {
        // The sheet's size in the current scale, rounded, is what gridSheet lays its lines and
        // labels out in.
        w = int(std::lround(out.scaleWidth()));
        h = int(std::lround(out.scaleHeight()));
    });
    job.run([&] {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(6);
        font.setBold(false);
        out.setFont(font);
    });
    const GridSheet sheet = gridSheet(w, h);
    for (const QLineF &line : sheet.lines)
        job.run([&] { out.line(line.p1(), line.p2(), BgrColor(0)); });
    for (const GridSheet::Label &label : sheet.labels)
        job.run([&] {
            out.setCurrentX(label.at.x());
            out.setCurrentY(label.at.y());
            out.print(label.text);
        });
    // The grid sheet ends its document directly, with no smoothing and no cursor restore.
    job.endDoc();
}

} // namespace

void PrintTopPanel(PrintCommandHost &host)
{
    runPreviewPrint(&host, printPreviewTop);
}

void PrintBottomPanel(PrintCommandHost &host)
{
    // An empty title refuses the bottom panel; the top panel has no such check.
    if (refusedForEmptyTitle(host.printDesign(), QStringLiteral(" Enter some Label text")))
        return;
    runPreviewPrint(&host, printPreviewBottom);
}

void PrintGridLayout()
{
    // Only Yes prints, and No is the default button.
    if (platform::dialogs().msgBox(QStringLiteral("Print grid layout marks"), vbYesNo + vbQuestion + vbDefaultButton2,
                                   QStringLiteral(".....")) != vbYes)
        return;
    runPreviewPrint(nullptr, printGridSheet);
}

} // namespace orv
