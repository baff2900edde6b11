/*
 * Draws the preview's panels and prints single panels through the fake print host. The tests check
 * where pictures land and in what order titles follow, how copies and a missing title are handled,
 * and what an Abort in the error box leaves on the page. Drawing tests read the calls the
 * RecordingSurface kept; printing tests read the jobs the recording back end collected.
 */
#include "PrintJobFixture.h"
#include "platform/Canvas.h"
#include "platform/RecordingSurface.h"
#include "printing/PreviewPage.h"
#include "printing/PreviewPrint.h"
#include "printing/PrintDesign.h"

namespace orv::test {
namespace {

// The pictures a view drew as "x,y", and "text" for each title, in order.
QStringList picturesAndTitles(const RecordingSurface &surface)
{
    // Only pictures and titles are kept, so outline and cutting-line calls do not change the
    // compared order.
    QStringList ops;
    for (const RecordedCall &c : surface.calls()) {
        if (c.op == QLatin1String("picture"))
            ops << QStringLiteral("%1,%2").arg(c.args[1].toPointF().x()).arg(c.args[1].toPointF().y());
        else if (c.op == QLatin1String("text"))
            ops << QStringLiteral("text");
    }
    return ops;
}

class PreviewViewsTest : public PrintJobFixture {
  protected:
    PreviewViewsTest()
    {
        // An A4 page whose device pixels are twips.
        auto owned = std::make_unique<RecordingSurface>(QSize(11906, 16838), 1440.0);
        // The raw pointer is taken before ownership moves into the Canvas, so tests can still read
        // and clear the recorded calls.
        surface = owned.get();
        page = std::make_unique<Canvas>(std::move(owned));
        // A scale from (0,0) to the page's own size makes one user unit one twip and one device
        // pixel.
        page->setScale(QPointF(0, 0), QPointF(11906, 16838));
    }
    RecordingSurface *surface = nullptr;
    std::unique_ptr<Canvas> page;
    // Refers into the base fixture's host, which is built before this member, so an edit here
    // changes what the print commands read.
    PrintDesign &design = host.design;
};

TEST_F(PreviewViewsTest, EachViewDrawsItsPanelsInOrderAtTheStoredOffsets)
{
    // View 1 shows the strips whatever they hold; view 3 only a strip with a picture.
    design.stripsHavePictures = design.lowerStripExists = false;
    design.upperStripExists = true;
    struct Case {
        const char *name;
        std::function<void()> draw;
        QStringList expected;
    };
    const Case cases[] = {
        {"both",
         [&] { DrawBothPanels(*page, design, 1, {}); },
         {"100,1550", "7110,2165", "100,1200", "100,9390", "text", "text"}},
        {"bottom", [&] { DrawBottomPanel(*page, design, 1, {}); }, {"100,1200", "text", "text", "100,1550"}},
        {"top", [&] { DrawTopPanel(*page, design, {}); }, {"110,2165"}},
    };
    for (const Case &c : cases) {
        surface->clearCalls();
        c.draw();
        EXPECT_EQ(picturesAndTitles(*surface), c.expected) << c.name;
        // The outline or the cutting lines come last, in the black pen.
        ASSERT_FALSE(surface->calls().isEmpty());
        EXPECT_NE(surface->calls().back().op, QLatin1String("picture")) << c.name;
    }
}

TEST_F(PreviewViewsTest, PanelsStandWhereThePrinterPutsThemAndThePrintableAreaBoxOnThePaper)
{
    // Both keys start with "pm", so the fixture stores them under MRG. With them and the offset
    // (200,250), the top picture moves from 110,2165 to 510,2715, and the page scale's left is
    // still 0 afterwards.
    store(QStringLiteral("pmtlfts"), QStringLiteral("300"));
    store(QStringLiteral("pmttops"), QStringLiteral("400"));
    DrawTopPanel(*page, design, QPointF(200, 250));
    EXPECT_EQ(picturesAndTitles(*surface), QStringList{QStringLiteral("510,2715")});
    EXPECT_EQ(page->scaleLeft(), 0);

    surface->clearCalls();
    // The box runs from the area's left and top to left plus width and top plus height: 200 +
    // 11000 and 250 + 16000.
    DrawPrintableArea(*page, PrintableArea{200, 250, 11000, 16000, 588});
    ASSERT_EQ(surface->calls().size(), 1);
    // A red dotted box.
    EXPECT_TRUE(
        surface->calls()[0].toString().startsWith(QStringLiteral("box (200,250) (11200,16250) #ffff0000 1 2 ")));
}

TEST_F(PreviewViewsTest, TopPanelPrintsAloneAndCopiesFollowTheCopiesCode)
{
    // The printer's copies count while PEC1 is on. With "0" stored for PEC1, one copy prints.
    printer().setCopies(3);
    PrintTopPanel(host);
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_EQ(jobs()[0].copies, 3);
    EXPECT_EQ(jobs()[0].orientation, kPortrait);
    EXPECT_TRUE(hasOp(jobs()[0].pages[0], QStringLiteral("picture 270x270 (110,2165)")));

    store(QStringLiteral("PEC1"), QStringLiteral("0"));
    PrintTopPanel(host);
    EXPECT_EQ(jobs().last().copies, 1);
}

TEST_F(PreviewViewsTest, BottomPanelWithoutATitleIsRefused)
{
    // With no title text the command shows one prompt, answered here with Enter, and starts no
    // job.
    host.design.titleText.clear();
    dialogs().queue(Answer::enter());
    PrintBottomPanel(host);
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().prompts()[0].text, QStringLiteral("No Label Text to print !"));
    EXPECT_EQ(dialogs().prompts()[0].title, QStringLiteral(" Enter some Label text"));
    EXPECT_TRUE(jobs().isEmpty());
}

TEST_F(PreviewViewsTest, AbortInTheErrorBoxPrintsWhatWasDrawn)
{
    // The back end refuses transparent fonts, which brings up the error box. Answering Abort still
    // ends the job, so the page keeps the box drawn earlier but no title.
    printBackEnd().refused << PrinterProperty::FontTransparent;
    dialogs().queue(Answer::button(vbAbort));
    PrintBottomPanel(host);
    ASSERT_EQ(jobs().size(), 1);
    EXPECT_TRUE(hasOp(jobs()[0].pages[0], QStringLiteral("box")));
    EXPECT_FALSE(hasOp(jobs()[0].pages[0], QStringLiteral("text")));
}

} // namespace
} // namespace orv::test
