/*
 * Checks the page arithmetic for printing icon sheets. iconSheetArea turns a printer's printable
 * dots into twips, using its own horizontal and vertical resolutions. HowManyPages fits whole
 * cells into that area and splits an icon count into pages. iconSheetCountText then words the
 * result for the user. The cases run a letter area through full, partial, huge and unusable
 * inputs.
 */
#include "icons/IconSheetPages.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

TEST(IconSheetPages, PrinterDotsBecomeTwipsAtThePrintersOwnResolution)
{
    // Each axis is dots over its own resolution, in inches, times 1440: 2400 / 300 = 8 in, or
    // 11520 twips; 3150 / 300 = 10.5 in, or 15120.
    EXPECT_EQ(iconSheetArea({2400, 3150}, 300, 300), QSize(11520, 15120));
    EXPECT_EQ(iconSheetArea({4800, 6300}, 600, 600), QSize(11520, 15120));
    EXPECT_EQ(iconSheetArea({1200, 3150}, 150, 300), QSize(11520, 15120));
    // A zero resolution gives a zero width instead of failing, and the other axis is left as it
    // is.
    EXPECT_EQ(iconSheetArea({2400, 3150}, 0, 300), QSize(0, 15120));
}

TEST(IconSheetPages, IconsFillWholeRowsAndColumnsOfTheArea)
{
    const QSize letter(11520, 15120); // 24 columns by 22 rows
    const struct {
        int count;
        QSize area;
        std::optional<IconSheetCount> sheets;
    } cases[] = {
        {1000, letter, IconSheetCount{2, 528, 472}},
        {1056, letter, IconSheetCount{2, 528, 528}},
        {528, letter, IconSheetCount{1, 528, 528}},
        {10, letter, IconSheetCount{1, 10, 10}},
        {2147483647, letter, IconSheetCount{4067204, 528, 463}},
        {3, QSize(959, 660), IconSheetCount{3, 1, 1}},
        {0, letter, std::nullopt},
        {5, QSize(479, 15120), std::nullopt},
        {5, QSize(11520, 659), std::nullopt},
    };
    // Worked: 2147483647 less 4067203 full pages of 528 (2147483184) leaves 463 for the last page.
    // A width under one 480 cell, a height under one 660 row, or a zero count gives no answer.
    for (const auto &c : cases)
        EXPECT_EQ(HowManyPages(c.count, c.area), c.sheets) << c.count;
}

TEST(IconSheetPages, TheCountMessageNamesPagesIconsAndPaper)
{
    const QString paper = QStringLiteral("Letter 8 1/2 x 11 in");
    const auto sheets = HowManyPages(1000, iconSheetArea({2400, 3150}, 300, 300));
    ASSERT_TRUE(sheets);
    EXPECT_EQ(
        iconSheetCountText(1000, *sheets, paper),
        QStringLiteral("Its going to take  2 -  Page(s) to print.  \r\nWith 528 icons per page. \r\nAnd 472 Icons "
                       "on the last page\r\nFor your selected PageSize. \r\nLetter 8 1/2 x 11 in\r\nIf this is not "
                       "satifactory you should \r\nchange your PageSize in your printer \r\nsetup then rerun this "
                       "evaluation."));
    // With a single page the last-page sentence is left out, and the text runs straight on from
    // the paper name.
    EXPECT_EQ(
        iconSheetCountText(10, IconSheetCount{1, 10, 10}, paper),
        QStringLiteral("Its going to take  1 -  Page(s) to print.  \r\nWith 10 icons per page. \r\nFor your selected "
                       "PageSize. \r\nLetter 8 1/2 x 11 in\r\n If this is not satifactory you should \r\nchange "
                       "your PageSize in your printer \r\nsetup then rerun this evaluation."));
}

} // namespace
} // namespace orv::test
