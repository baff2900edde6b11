/*
 * Checks the helpers behind the character map window and its printing: the character list's column
 * count, the tube's duplicate check, the mapping from codes to characters, the status text, the
 * percent bar and the layout of a printed map page. The layout tests use fake measures, so every
 * x, row top and page break can be worked out by hand from the page width, page height and line
 * height.
 */
#include "fonts/CharacterMap.h"
#include "fonts/PercentBar.h"
#include "platform/Canvas.h"
#include "platform/RecordingSurface.h"

#include <QList>
#include <QSet>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

TEST(CharacterMapTest, ColumnCountFollowsTheEvenSizesAndOddSizesKeepIt)
{
    struct Case {
        int size, current, columns;
    };
    // Even sizes from 8 to 22 give 21 minus half the size, so 14 gives 14; 24 and above give 9;
    // odd sizes keep the current count.
    for (const Case c : {Case{8, 9, 17},
                         {10, 9, 16},
                         {12, 9, 15},
                         {14, 9, 14},
                         {16, 9, 13},
                         {18, 9, 12},
                         {20, 9, 11},
                         {22, 9, 10},
                         {24, 17, 9},
                         {30, 17, 9},
                         {42, 17, 9},
                         {9, 17, 17},
                         {25, 10, 10}})
        EXPECT_EQ(characterListColumns(c.size, c.current), c.columns) << "size " << c.size;
}

TEST(CharacterMapTest, TubeRefusesAFamilyItHoldsWhateverItsCase)
{
    const QStringList tube{QStringLiteral("Arial"), QStringLiteral("Courier New")};
    // The match ignores case but needs the whole name, so Arial Black is not held by a tube that
    // contains Arial.
    EXPECT_TRUE(tubeHolds(tube, QStringLiteral("arial")));
    EXPECT_TRUE(tubeHolds(tube, QStringLiteral("COURIER NEW")));
    EXPECT_FALSE(tubeHolds(tube, QStringLiteral("Arial Black")));
    EXPECT_FALSE(tubeHolds({}, QStringLiteral("Arial")));
}

TEST(CharacterMapTest, CodesAreTheOldCodePagesCharacters)
{
    struct Case {
        int code;
        char16_t character;
    };
    // Codes follow Windows-1252: 128 is the euro sign, 150 the en dash and 159 U+0178, while 129,
    // unassigned there, maps to U+0081.
    for (const Case c : {Case{33, u'!'},
                         {65, u'A'},
                         {128, u'\u20AC'},
                         {129, u'\u0081'},
                         {150, u'\u2013'},
                         {159, u'\u0178'},
                         {160, u'\u00A0'},
                         {233, u'\u00E9'},
                         {255, u'\u00FF'}})
        EXPECT_EQ(characterOfCode(c.code), QString(QChar(c.character))) << "code " << c.code;
    // The status line is the family, two blanks and Chr(code).
    EXPECT_EQ(characterStatusText(QStringLiteral("Arial"), 65), QStringLiteral("Arial  Chr(65)"));
}

QStringList barTexts(const RecordingSurface &surface)
{
    QStringList texts;
    for (const RecordedCall &c : surface.calls())
        if (c.op == QLatin1String("text"))
            texts << c.args[1].toString();
    return texts;
}

int boxesOf(const RecordingSurface &surface)
{
    return int(std::count_if(surface.calls().begin(), surface.calls().end(),
                             [](const RecordedCall &c) { return c.op == QLatin1String("box"); }));
}

TEST(CharacterMapTest, PercentBarShowsTheRoundedShareOfTheMaximum)
{
    // The percentage text sits between these fixed dash runs.
    const QString dashes = QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - - - - ");
    const QString tail = QStringLiteral(" - - - - - - - - - - - - - - - - - - - - - - - - -");
    struct Case {
        double value, maximum;
        const char *percent;
        int boxes;
    };
    for (const Case c :
         {Case{5, 255, "2%", 1}, {15, 255, "6%", 1}, {33, 255, "13%", 1}, {255, 255, "100%", 1}, {10, 0, "0%", 0}}) {
        auto owned = std::make_unique<RecordingSurface>(QSize(281, 36));
        RecordingSurface &surface = *owned;
        Canvas strip(std::move(owned));
        DrawPercentBar(strip, c.value, c.maximum, 1);
        EXPECT_EQ(barTexts(surface), QStringList{dashes + QLatin1String(c.percent) + tail}) << c.value;
        EXPECT_EQ(boxesOf(surface), c.boxes) << c.value;
    }
}

TEST(CharacterMapTest, TubeBarAddsTheMapNumberOfTheCountAndOtherModesOnlyClear)
{
    auto owned = std::make_unique<RecordingSurface>(QSize(281, 36));
    RecordingSurface &surface = *owned;
    Canvas strip(std::move(owned));
    // In mode 2 the bar gets a second text line with the map number and a second box.
    DrawPercentBar(strip, 255, 255, 2, 3, 2);
    ASSERT_EQ(barTexts(surface).size(), 2);
    EXPECT_TRUE(barTexts(surface)[1].contains(QLatin1String(" Printing Map  2 - ")));
    EXPECT_EQ(boxesOf(surface), 2);
    surface.clearCalls();
    DrawPercentBar(strip, 1, 255, 2, 0, 1);
    EXPECT_EQ(boxesOf(surface), 1); // no count: the lower bar stays empty
    surface.clearCalls();
    // Mode 3 draws no text and no box.
    DrawPercentBar(strip, 100, 255, 3);
    EXPECT_TRUE(barTexts(surface).isEmpty());
    EXPECT_EQ(boxesOf(surface), 0);
}

// A family 100 twips a character wide and 270 high; Arial 60 a character.
MapPageMeasures pageOf(double width, double height, double lineHeight = 270)
{
    MapPageMeasures page;
    page.width = width;
    page.height = height;
    page.lineHeight = lineHeight;
    page.mapWidth = [](const QString &text) { return 100.0 * text.size(); };
    page.codeWidth = [](const QString &text) { return 60.0 * text.size(); };
    return page;
}

void expectEveryCodeOnceInOrder(const QList<MapCell> &cells)
{
    ASSERT_EQ(cells.size(), kLastMapCode - kFirstMapCode + 1);
    for (int i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i].code, kFirstMapCode + i);
}

TEST(CharacterMapTest, MapRunsDownColumnsAndBreaksThePageAtTheRightLimit)
{
    // 6000 x 5000: bottom limit 4500, right limit 5500; rows of 355 twips.
    const QList<MapCell> cells = characterMapLayout(pageOf(6000, 5000));
    expectEveryCodeOnceInOrder(cells);
    // First cell: x 50 and top 500; the character starts after the code text, "33" plus four
    // blanks, 6 × 60 = 360 further right; the rule lies 10 + 270 + 75 = 355 below the top, which
    // is also the row pitch.
    EXPECT_EQ(cells[0].x, 50);
    EXPECT_EQ(cells[0].rowTop, 500);
    EXPECT_EQ(cells[0].characterX, 50 + 6 * 60);
    EXPECT_EQ(cells[0].ruleY, 500 + 10 + 270 + 75);
    EXPECT_EQ(cells[1].rowTop, 855);
    // Rows from 500 by 355 while the top stays within 4500: 12 a column.
    EXPECT_TRUE(cells[12].newColumn);
    // A new column starts 1250 further right, back at the top row.
    EXPECT_EQ(cells[12].x, 1300);
    EXPECT_EQ(cells[12].rowTop, 500);
    QSet<double> columns;
    for (const MapCell &c : cells) {
        if (c.page == 1)
            columns << c.x;
        // Each page restarts at x 50 and top 500.
        if (c.newPage) {
            EXPECT_EQ(c.x, 50);
            EXPECT_EQ(c.rowTop, 500);
        }
        // Nothing overreaches the right limit once a page holds a column.
        EXPECT_LE(c.x + 100 * (QString::number(c.code).size() + 8), 5500) << c.code;
    }
    // Two-digit codes fit at 3800 (3800 + 1000 <= 5500), three-digit ones too
    // (4900 <= 5500); the fifth column at 5050 never does.
    EXPECT_EQ(columns, (QSet<double>{50, 1300, 2550, 3800}));
    // At most 48 codes fit a page here, so the 223 codes need several pages.
    EXPECT_GT(cells.last().page, 1);
}

TEST(CharacterMapTest, PageEndsInsideAColumnWhereThreeDigitCodesNoLongerFit)
{
    // Right limit 4850: "99" + 8 blanks fits at 3800, "100" + 8 blanks does not;
    // six rows a column put code 100 in the fourth column's second row.
    const QList<MapCell> cells = characterMapLayout(pageOf(5350, 3000));
    // The bottom limit of 2500 allows six rows, 24 codes a page, so 99 opens the fourth column of
    // page three.
    expectEveryCodeOnceInOrder(cells);
    const auto hundred = std::find_if(cells.begin(), cells.end(), [](const MapCell &c) { return c.code == 100; });
    EXPECT_TRUE(hundred->newPage);
    EXPECT_FALSE(hundred->newColumn);
    EXPECT_EQ((hundred - 1)->x, 3800);
}

TEST(CharacterMapTest, PageTooNarrowForOneColumnStillPrintsEveryCodeOneColumnAPage)
{
    // A right limit of 400 admits no column even at x 50, yet each page still takes one column of
    // 12 rows.
    const QList<MapCell> cells = characterMapLayout(pageOf(900, 5000));
    expectEveryCodeOnceInOrder(cells);
    for (int i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].x, 50) << cells[i].code;
        // A break follows at least one code of the page before.
        if (cells[i].newPage) {
            EXPECT_TRUE(i > 0 && !cells[i - 1].newPage);
        }
    }
    // 223 codes in pages of 12 make (223 + 11) / 12 = 19 pages.
    EXPECT_EQ(cells.last().page, (cells.size() + 11) / 12);
}

TEST(CharacterMapTest, TallerFamiliesGetFewerRowsAColumn)
{
    const QList<MapCell> cells = characterMapLayout(pageOf(6000, 5000, 600));
    expectEveryCodeOnceInOrder(cells);
    // Rows of 685 from 500: tops 500 .. 3925 are 6 rows, the seventh starts a column.
    EXPECT_TRUE(cells[6].newColumn);
    EXPECT_EQ(cells[6].rowTop, 500);
}

TEST(CharacterMapTest, HeaderIsCentredAndTheFirstOneStandsLower)
{
    // 11906 halves to 5953, and with a text width of 3000 the expected x is 1520 less.
    EXPECT_EQ(mapHeaderX(11906, 3000), 5953 - 1520);
    EXPECT_EQ(mapHeaderX(11905, 3000), 5952 - 1520); // a half rounds to the even neighbour
    // Page 1's header stands 20 lower; later pages use 0.
    EXPECT_EQ(mapHeaderY(1), 20);
    EXPECT_EQ(mapHeaderY(2), 0);
    // This header wording, spelling included, is what the print test searches for.
    EXPECT_EQ(mapHeaderText(QStringLiteral("Arial")), QStringLiteral("Charecter Map For Font Name  -  Arial"));
}

} // namespace
} // namespace orv::test
