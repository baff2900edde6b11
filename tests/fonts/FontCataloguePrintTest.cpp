/*
 * Prints the font catalogue into the fixture's recording back end and checks each page's texts and
 * ring drawings. This is done for one-sided printing and for the two-pass flip book.
 * FakeCatalogueHost plays the viewer: it records status and progress, and it can press Cancel at a
 * chosen yield, which sets its flag and kills the printer document at once. catalogueOf sizes
 * catalogues by the same layout the print uses, so expected page counts come from layout and
 * flipBookSheets. Further tests cover cancel and abort in each pass, the reorder message, and page
 * counting on a preview canvas.
 */
#include "fonts/FontCataloguePrint.h"
#include "fonts/BinderRings.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "support/PlatformFixture.h"
#include "support/PrintedTexts.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

// The viewer's side of a pass: Cancel is pressed during the yield before
// font line `cancelAt` (counted from the pass's first yield), as the
// toolbar's Cancel does it.
struct FakeCatalogueHost : CatalogueHost {
    void yieldToEvents() override
    {
        // Yields count from 1, so the default cancelAt of -1 never fires and the host never
        // cancels.
        if (++yields == cancelAt) {
            cancelled = true;
            platform::printer().killDoc();
        }
    }
    bool PrintCancelled() const override { return cancelled; }
    void showStatus(const QString &text) override { statuses << text; }
    void showProgress(int page) override { progress << page; }

    int yields = 0;
    int cancelAt = -1;
    bool cancelled = false;
    QStringList statuses;
    QList<int> progress;
};

// Returns the first printed text on the page equal to the string, or nothing when none matches.
std::optional<PrintedText> findText(const PrintedPage &page, const QString &text)
{
    for (const PrintedText &t : printedTexts(page))
        if (t.text == text)
            return t;
    return std::nullopt;
}

// Counts the ellipse calls on the page; the tests take each one as a binder ring.
int ringsOn(const PrintedPage &page)
{
    return int(std::count_if(page.calls.begin(), page.calls.end(),
                             [](const PrintedCall &c) { return c.call.op == QLatin1String("ellipse"); }));
}

class FontCataloguePrintTest : public PlatformFixture {
  protected:
    Printer &printer() { return platform::printer(); }
    const QList<PrintJob> &jobs() { return printBackEnd().jobs; }

    // A catalogue of the fewest fonts that fill `pages` pages.
    void catalogueOf(int pages)
    {
        int count = 0;
        while (catalogueLayout(printer(), count).pages < pages)
            ++count;
        catalogueOfFonts(count);
    }
    void catalogueOfFonts(int count)
    {
        catalogue.fonts.clear();
        for (int i = 0; i < count; ++i)
            catalogue.fonts << QStringLiteral("Face %1").arg(i, 3, 10, QLatin1Char('0'));
        catalogue.deviceName = QStringLiteral("Recorder");
        catalogue.date = QDate(2026, 3, 5);
        layout = catalogueLayout(printer(), count);
    }
    void TearDown() override
    {
        // Puts the shared ring setup back to its defaults before the base fixture tears down, so
        // later tests start from the defaults.
        ringSetup() = RingSetup{};
        PlatformFixture::TearDown();
    }

    Catalogue catalogue;
    CatalogueLayout layout;
    FakeCatalogueHost host;
};

TEST_F(FontCataloguePrintTest, OneSidedPrintGivesTheCountedPagesWithHeaderNumbersLinesAndRings)
{
    catalogueOf(3);
    catalogue.rings = true;
    ASSERT_EQ(PrintFontPages(printer(), catalogue, layout, host), PassEnd::Finished);
    ASSERT_EQ(jobs().size(), 1);
    const QList<PrintedPage> &pages = jobs()[0].pages;
    ASSERT_EQ(pages.size(), layout.pages);
    const double sw = printer().printableWidth();
    const auto title = findText(pages[0], QStringLiteral("%1 Available Printer Fonts For").arg(catalogue.fonts.size()));
    ASSERT_TRUE(title);
    // The title stands at y 500, with the printer line below it.
    EXPECT_EQ(title->at.y(), 500);
    const auto printerLine = findText(pages[0], QStringLiteral("Recorder  ***  Thursday, March 5, 2026"));
    ASSERT_TRUE(printerLine);
    EXPECT_GT(printerLine->at.y(), 500);
    for (int k = 0; k < pages.size(); ++k) {
        const auto number = findText(pages[k], QStringLiteral("Page %1").arg(k + 1));
        ASSERT_TRUE(number) << k;
        // On every page the page number sits past the middle of the printable width, and three
        // rings are drawn. No text is the bare title phrase without its count.
        EXPECT_GT(number->at.x(), sw / 2) << k;
        EXPECT_EQ(ringsOn(pages[k]), 3) << k;
        EXPECT_EQ(bool(findText(pages[k], QStringLiteral("Available Printer Fonts For"))), false);
    }
    // Each font gives two texts at the y its layout line names: its name in the label face at x
    // 1400, and a sample in the font itself at x 4000.
    for (int i = 0; i < catalogue.fonts.size(); ++i) {
        const CatalogueLine &at = layout.lines[i];
        QList<PrintedText> both;
        for (const PrintedText &t : printedTexts(pages[at.page - 1]))
            if (t.text == catalogue.fonts[i])
                both << t;
        ASSERT_EQ(both.size(), 2) << i;
        EXPECT_EQ(both[0].at, QPointF(1400, at.y)) << i;
        EXPECT_EQ(both[0].family, QStringLiteral("Arial"));
        EXPECT_EQ(both[1].at, QPointF(4000, at.y)) << i;
        EXPECT_EQ(both[1].family, catalogue.fonts[i]);
    }
    // Progress is reported once per page, in order, and the status is left empty when printing
    // ends.
    EXPECT_EQ(host.progress, (QList<int>{1, 2, 3}));
    EXPECT_EQ(host.statuses.last(), QString());
}

TEST_F(FontCataloguePrintTest, FlipBookFrontsAndBacksFollowTheSheetPlan)
{
    // Jobs are cleared each round, so jobs()[0] and jobs()[1] are this round's fronts and backs.
    for (int p = 1; p <= 5; ++p) {
        printBackEnd().jobs.clear();
        catalogueOf(p);
        catalogue.rings = true;
        dialogs().queue(Answer::enter());
        ASSERT_EQ(PrintFlipBook(printer(), catalogue, layout, host), PassEnd::Finished) << p;
        EXPECT_EQ(dialogs().last().title, QStringLiteral("ReOrder and Turn pages"));
        ASSERT_EQ(jobs().size(), 2) << p;
        const QList<FlipBookSheet> plan = flipBookSheets(p);
        ASSERT_EQ(jobs()[0].pages.size(), plan.size()) << p;
        ASSERT_EQ(jobs()[1].pages.size(), plan.size()) << p;
        for (int s = 0; s < plan.size(); ++s) {
            const PrintedPage &front = jobs()[0].pages[s];
            const PrintedPage &back = jobs()[1].pages[s];
            EXPECT_TRUE(findText(front, QStringLiteral("Page %1").arg(plan[s].front))) << p << " sheet " << s;
            EXPECT_EQ(ringsOn(front), 3);
            EXPECT_EQ(ringsOn(back), 0);
            // A blank back is still a page: it holds exactly one text, the empty string, and no
            // rings. Numbered backs put their page number at x 0.
            if (plan[s].back == 0) {
                EXPECT_EQ(printedTexts(back).size(), 1) << p << " blank back";
                EXPECT_EQ(printedTexts(back)[0].text, QString());
            } else {
                const auto number = findText(back, QStringLiteral("Page %1").arg(plan[s].back));
                ASSERT_TRUE(number) << p << " sheet " << s;
                EXPECT_EQ(number->at.x(), 0);
            }
        }
    }
}

TEST_F(FontCataloguePrintTest, CancelInAnyPassLetsNothingMoreReachThePrinter)
{
    const struct {
        const char *pass;
        std::function<PassEnd(Printer &, const Catalogue &, const CatalogueLayout &, CatalogueHost &)> run;
    } passes[] = {
        {"one-sided", PrintFontPages},
        {"fronts", PrintFlipBookFronts},
        {"backs", PrintFlipBookBacks},
        {"flip book", [](Printer &pr, const Catalogue &c, const CatalogueLayout &l,
                         CatalogueHost &h) { return PrintFlipBook(pr, c, l, h); }},
    };
    // Yields 1 and 2 cancel on the first lines, and yield 40 cancels later on. Whichever pass
    // runs, a cancelled run returns Cancelled, hands no job on and leaves no page with the
    // printer.
    for (const auto &pass : passes)
        for (const int cancelAt : {1, 2, 40}) {
            catalogueOf(3);
            // A fresh host resets the yield count, the flag and the recordings before each run.
            host = FakeCatalogueHost{};
            host.cancelAt = cancelAt;
            printBackEnd().jobs.clear();
            EXPECT_EQ(pass.run(printer(), catalogue, layout, host), PassEnd::Cancelled) << pass.pass;
            EXPECT_TRUE(jobs().isEmpty()) << pass.pass << " cancelled at yield " << cancelAt;
            EXPECT_TRUE(printer().pages().isEmpty()) << pass.pass << " cancelled at yield " << cancelAt;
        }
}

TEST_F(FontCataloguePrintTest, AbortInTheFrontPassLeavesTheWholeFlipBook)
{
    catalogueOf(2);
    // The back end's render error brings up an error prompt in the front pass. Answering Abort
    // ends the whole flip book after that one prompt, with nothing printed.
    printBackEnd().renderError = 482;
    dialogs().queue(Answer::button(vbAbort));
    EXPECT_EQ(PrintFlipBook(printer(), catalogue, layout, host), PassEnd::Aborted);
    EXPECT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Orvanta Error"));
    EXPECT_TRUE(printer().pages().isEmpty());
    printBackEnd().renderError = 0;
    EXPECT_TRUE(jobs().isEmpty());
}

TEST_F(FontCataloguePrintTest, ReorderMessageReadsAsTheUserExpects)
{
    const QString text = reorderMessageText();
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("Please take your pages now and put them back in the printer. \r\n  \r\n")));
    EXPECT_TRUE(
        text.endsWith(QStringLiteral("and in order from page 1 on bottom \r\n  \r\nClick OK when ready..........")));
    // Ten line breaks in all, with the blank lines written as two spaces between breaks.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 10);
}

TEST_F(FontCataloguePrintTest, CountAndPreviewAgreeWithThePrintedPages)
{
    for (const int p : {1, 2, 4}) {
        catalogueOf(p);
        // The preview canvas gets the printer's printable area as its scale, so counting and
        // previewing lay out the same pages the printer would.
        auto *surface = new RecordingSurface(QSize(1710, 2115), 1440);
        Canvas preview{std::unique_ptr<CanvasSurface>(surface)};
        preview.setScale(QPointF(0, 0), QPointF(printer().printableWidth(), printer().printableHeight()));
        // Counting returns the page count the layout was built for. Previewing ends with the
        // status "Page  -  n" and with progress on the last page.
        EXPECT_EQ(CountFontPages(preview, 0.125, catalogue, layout, host), p);
        host.statuses.clear();
        PreviewFontPages(preview, 0.125, catalogue, layout, host);
        EXPECT_EQ(host.statuses.last(), QStringLiteral("Page  -  %1").arg(p));
        EXPECT_EQ(host.progress.last(), p);
    }
}

} // namespace
} // namespace orv::test
