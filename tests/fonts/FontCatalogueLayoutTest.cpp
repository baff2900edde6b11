/*
 * Calls the catalogue layout functions directly with small numbers and no printer. The tests cover
 * line placement and page breaks, the pairing of pages onto flip-book sheets, and paging of the
 * on-screen list. They also cover fitting the preview to the page and the clock's hour sequence.
 */
#include "fonts/FontCatalogueLayout.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(FontCatalogueLayoutTest, LinesBreakOnlyWhenTheyPassTwoHundredAboveTheBottom)
{
    // The rows imply a line step of 280. A first line at 520 puts the second at 800, exactly
    // height - 200, and it stays; from 521 the second would reach 801, so it moves to page 2 at y
    // 100. Six lines from 800 fall at 800, then at 100, 380 and 660 on page 2 (940 would pass
    // 800), then at 100 and 380 on page 3. An empty list still counts one page.
    const struct {
        const char *name;
        int count;
        double height;
        double first;
        int pages;
        CatalogueLine last;
    } cases[] = {
        {"empty list", 0, 1000, 500, 1, {}},
        {"a line exactly at SH - 200 stays", 2, 1000, 520, 1, {1, 800}},
        {"a line at SH - 199 moves", 2, 1000, 521, 2, {2, 100}},
        {"later pages start at 100", 6, 1000, 800, 3, {3, 100 + 280}},
    };
    for (const auto &c : cases) {
        const CatalogueLayout layout = layoutCatalogue(c.count, c.height, c.first);
        EXPECT_EQ(layout.pages, c.pages) << c.name;
        ASSERT_EQ(layout.lines.size(), c.count) << c.name;
        if (c.count > 0) {
            EXPECT_EQ(layout.lines.last().page, c.last.page) << c.name;
            EXPECT_EQ(layout.lines.last().y, c.last.y) << c.name;
        }
    }
}

TEST(FontCatalogueLayoutTest, FlipBookSheetsPutEvenPagesOnTheBacksAndABlankAfterAnOddLastPage)
{
    // Each pair is a sheet's front and back page number: odd pages are fronts, even pages are
    // backs, and 0 marks the blank back after an odd last page.
    const QList<QList<std::pair<int, int>>> plans = {
        {{1, 0}}, {{1, 2}}, {{1, 2}, {3, 0}}, {{1, 2}, {3, 4}}, {{1, 2}, {3, 4}, {5, 0}},
    };
    for (int p = 1; p <= 5; ++p) {
        QList<std::pair<int, int>> sheets;
        for (const FlipBookSheet &s : flipBookSheets(p))
            sheets.append({s.front, s.back});
        EXPECT_EQ(sheets, plans[p - 1]) << p;
        EXPECT_EQ(PageParity(p), p % 2 ? 1 : 0);
    }
}

TEST(FontCatalogueLayoutTest, TheScreenListPagesByEighteenRowsAndShowsNineteen)
{
    // The maximum is the number of started runs of 18 rows less one, and 0 for an empty list: 19
    // and 36 rows give 1, and 37 give 2. At position 1 of 37 rows the shown rows run from 18 to
    // 36; at position 2 only row 36 remains.
    const struct {
        int count;
        int maximum;
        int position;
        ScreenRows rows;
    } cases[] = {
        {18, 0, 0, {0, 18}},  {19, 1, 1, {18, 18}}, {36, 1, 0, {0, 18}},
        {37, 2, 1, {18, 36}}, {37, 2, 2, {36, 36}}, {0, 0, 0, {0, 18}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FontListScrollMax(c.count), c.maximum) << c.count;
        const ScreenRows rows = screenPageRows(c.count, c.position, c.maximum);
        EXPECT_EQ(rows.first, c.rows.first) << c.count << " at " << c.position;
        EXPECT_EQ(rows.last, c.rows.last) << c.count << " at " << c.position;
    }
}

TEST(FontCatalogueLayoutTest, ThePreviewPageKeepsThePrintableAreasProportions)
{
    // A4 upright with quarter-inch edges, then turned.
    const QSizeF portrait(11906 - 720, 16838 - 720);
    // The printable area is 11906 by 16838 twips less 720 each way, and the preview box is 1710
    // wide and 2115 high. Upright, the height fills the box and fixes the factor. Turned, the
    // width does, so the factor divides 1710 by the turned width, which is portrait.height().
    const PreviewFit upright = FitPreviewToPage(portrait);
    EXPECT_DOUBLE_EQ(upright.size.height(), 2115);
    EXPECT_LT(upright.size.width(), 1710);
    EXPECT_DOUBLE_EQ(upright.factor, 2115 / portrait.height());
    const PreviewFit turned = FitPreviewToPage(portrait.transposed());
    EXPECT_DOUBLE_EQ(turned.size.width(), 1710);
    EXPECT_LT(turned.size.height(), 2115);
    EXPECT_DOUBLE_EQ(turned.factor, 1710 / portrait.height());
}

TEST(FontCatalogueLayoutTest, TheClockShowsTwelveThenEachHourAndTwelveAgainOverThirteenTicks)
{
    int step = 0;
    QList<int> hours;
    // Each tick feeds its nextStep back in, so the sequence depends only on starting from step 0.
    for (int tick = 0; tick < 13; ++tick) {
        const ClockTick t = clockTick(step);
        hours << t.hour;
        step = t.nextStep;
    }
    EXPECT_EQ(hours, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}));
}

} // namespace
} // namespace orv
