/*
 * Checks the text that names a printer's paper: known size numbers are named, other sizes are
 * given in millimetres and in inches. Widths and heights are in twips (1440 to the inch), and the
 * inches are written in sixty-fourths reduced to lowest terms.
 */
#include "platform/Printer.h"
#include "printing/PaperSizeB.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

struct PaperCase {
    int paperSize;
    double width;
    double height;
    const char *text;
};

TEST(PaperSizeText, NamesStandardSheetsAndMeasuresOthers)
{
    // Sizes 9, 1 and 41 are named whatever the measures are; the rest are measured, for example
    // 12240 twips is 8.5 inches, written 8 1/2 and 216 mm.
    const PaperCase cases[] = {
        {9, 1000, 1000, "Papersize - (A4, 210 x 297 mm)"},
        {1, 0, 0, "Papersize - (Letter, 8 1/2 x 11 in.)"},
        {41, 0, 0, "Papersize - (German Legal Fanfold, 8 1/2 x 13 in.)"},
        {256, 11906, 16838, "Papersize - (210 x 297mm) or (8 17/64 x 11 11/16 in.)"},
        {0, 12240, 15840, "Papersize - (216 x 279mm) or (8 1/2 x 11 in.)"},
        {42, 12931, 12953, "Papersize - (228 x 228mm) or (8 63/64 x 9 in.)"},
    };
    for (const PaperCase &c : cases)
        EXPECT_EQ(paperSizeText(c.paperSize, c.width, c.height), QString::fromLatin1(c.text)) << c.paperSize;
}

TEST(PaperSizeText, InchesInSixtyFourthsInLowestTerms)
{
    // Twips are rounded to the nearest sixty-fourth: 1462 is 64.98/64, so 1 1/64, and 2879 rounds
    // to 128/64, so 2.
    const std::pair<double, const char *> cases[] = {
        {1440, "1"}, {1462, "1 1/64"}, {1485, "1 1/32"}, {2160, "1 1/2"}, {2857, "1 63/64"}, {2879, "2"}, {0, "0"},
    };
    for (const auto &[twips, text] : cases)
        EXPECT_EQ(inchText(twips), QString::fromLatin1(text)) << twips;
}

class PrinterPaperSizeText : public PlatformFixture {};

TEST_F(PrinterPaperSizeText, ReadsThePrintersSheetAsItLies)
{
    PrinterDevice device = RecordingPrintBackEnd::standardDevice();
    device.paperSize = kPaperSizeNone;
    device.paper = QSizeF(12240, 15840);
    usePrinter(device);
    Printer &printer = platform::printer();
    // Landscape swaps the sheet's sides, so 12240 by 15840 reads as 279 x 216.
    printer.setOrientation(kLandscape);

    EXPECT_EQ(PaperSizeText(printer), QStringLiteral("Papersize - (279 x 216mm) or (11 x 8 1/2 in.)"));
}

} // namespace
} // namespace orv::test
