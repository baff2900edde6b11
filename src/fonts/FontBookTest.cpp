/*
 * Text and layout for the three-step font book test. The step functions give the button caption,
 * the instruction and the next step, and the steps wrap back to the start after the last.
 * fontBookSheet turns the chosen result and feed into an instruction sheet's lines and picture
 * choices. printFontBookSheet then prints that sheet on a twip canvas, asking the caller for each
 * picture's image.
 */
#include "fonts/FontBookTest.h"

#include "platform/Canvas.h"

#include <QFont>

#include <cmath>

namespace orv {
namespace {

// These are twip positions on the instruction sheet. The stack picture sits 500 below the sort
// line and the feed block starts at y 5000. Pictures stand 10 from the left, and the printer label
// has one y under a straight feed picture and another under a turned one.
constexpr double kFontBookStackGap = 500;
constexpr double kFontBookFeedBlockY = 5000;
constexpr double kFontBookPictureX = 10;
constexpr double kFontBookPrinterBelowStraight = 7300;
constexpr double kFontBookPrinterBelowTurned = 7700;

bool feedsUp(int feed)
{
    return feed == 0 || feed == 1;
}

// Options 0 and 2 feed the printed side up, 1 and 3 face it down.
bool facesUp(int feedOption)
{
    return feedOption % 2 == 0;
}

QFont fontBookFont(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

} // namespace

QString fontBookStepCaption(FontBookStep step)
{
    // PrintInstructions breaks out of each switch, so it shares the final return with any value
    // outside the enum.
    switch (step) {
    case FontBookStep::StartPrintTest:
        return QStringLiteral("Start Print Test");
    case FontBookStep::PrintTest2:
        return QStringLiteral("Print Test 2");
    case FontBookStep::PrintInstructions:
        break;
    }
    return QStringLiteral("Print Instructions");
}

QString fontBookStepInstruction(FontBookStep step)
{
    switch (step) {
    case FontBookStep::StartPrintTest:
        return QStringLiteral("To make a book on your printer were going to explore how you need to turn your pages. "
                              "When your ready, Select from the options below that best describes your printer then "
                              "hit the Start Print Test button.");
    case FontBookStep::PrintTest2:
        return QStringLiteral("Next look at how the page goes in the printer, Then put the page back in the printer "
                              "with the end marked Page 1 in first and select the option how you put printed (Page 1) "
                              "up or down then proceed with Print Test 2");
    case FontBookStep::PrintInstructions:
        break;
    }
    return QStringLiteral(
        "Now look at the page that comes out of the printer, Select the option that describes the "
        "output then Print your Instructions. Follow the Instructions when promted to turn your pages "
        "when printing a book.");
}

FontBookStep nextFontBookStep(FontBookStep step)
{
    switch (step) {
    case FontBookStep::StartPrintTest:
        return FontBookStep::PrintTest2;
    case FontBookStep::PrintTest2:
        return FontBookStep::PrintInstructions;
    case FontBookStep::PrintInstructions:
        break;
    }
    // After the instructions the cycle starts again.
    return FontBookStep::StartPrintTest;
}

FontBookSheet fontBookSheet(int result, int feed)
{
    // Results 4 and 5 came out on the side they went in, so the pages go back
    // facing the other way (the partner feed); 5 and 7 came out end for end.
    const bool sameSide = result == 4 || result == 5;
    const bool turned = result == 5 || result == 7;
    // feed ^ 1 swaps 0 with 1 and 2 with 3, keeping the direction and changing the face. Result 4
    // with feed 2 gives feedOption 3, which feeds down with the printed side facing down.
    const int feedOption = sameSide ? feed ^ 1 : feed;

    FontBookSheet sheet;
    sheet.sortLine =
        feedsUp(feed)
            ? QStringLiteral("Take the pages and sort them in order like the picture below with page 1 on top.")
            : QStringLiteral("Take the pages and sort them in order like the picture below with page 1 on bottom.");
    // Upward feeds show stack option 9, with page 1 on top; the others show option 8.
    sheet.stack = FontBookPicture{feedsUp(feed) ? 9 : 8, true};
    if (turned) {
        if (feedsUp(feed))
            sheet.turnLine = QStringLiteral("the text is upside down.");
        else if (result == 7 && feed == 3)
            sheet.turnLine = QStringLiteral("the text is turned over like the picture below.");
        else
            sheet.turnLine = QStringLiteral("the text is like the picture below.");
    }
    // Only the facing line and the feed picture use the partner feed. The sort line, the stack,
    // the turn line and the printer label use the feed as chosen.
    sheet.facingLine = facesUp(feedOption) ? QStringLiteral("with the printed side facing up.")
                                           : QStringLiteral("with the printed side facing down.");
    // The feed picture shows its second, end-for-end face only when the result came out turned.
    sheet.feed = FontBookPicture{feedOption, turned};
    sheet.printerBelowFeed = !feedsUp(feed);
    // printerY is set only when the label goes below the picture. Otherwise it stays 0 and is not
    // read.
    if (sheet.printerBelowFeed)
        sheet.printerY = turned ? kFontBookPrinterBelowTurned : kFontBookPrinterBelowStraight;
    return sheet;
}

void printFontBookTestPage(Canvas &page, const QString &text, double y)
{
    page.setFont(fontBookFont(18));
    // The middle is rounded to a whole twip, ties to even under the default rounding mode. A width
    // of 12240 and a text of 3000 give x 4620.
    page.setCurrentX(std::nearbyint(page.scaleWidth() / 2) - page.textWidth(text) / 2);
    page.setCurrentY(y);
    page.print(text);
}

void printFontBookSheet(Canvas &page, const FontBookSheet &sheet,
                        const std::function<QImage(FontBookPicture)> &pictureOf)
{
    page.setFont(fontBookFont(10));
    const auto lines = [&page](std::initializer_list<QString> texts) {
        for (const QString &text : texts)
            page.print(text);
    };
    const QString blank = QStringLiteral(" ");
    const QString printerLabel = QStringLiteral("  Printer");
    lines({blank, QStringLiteral("Based upon your output selection when promted to turn."), blank, sheet.sortLine});
    // The stack picture sits 500 twips below wherever the sort line left the print position.
    page.paintPicture(pictureOf(sheet.stack), QPointF(kFontBookPictureX, page.currentY() + kFontBookStackGap));
    // The feed block starts at a fixed y, whatever the height of the stack picture.
    page.setCurrentY(kFontBookFeedBlockY);
    lines({blank, blank});
    if (!sheet.turnLine.isEmpty())
        lines({QStringLiteral("Look at the pages and turn them so"), sheet.turnLine});
    lines({QStringLiteral("Feed them back into the printer as shown"), sheet.facingLine, blank});
    if (!sheet.printerBelowFeed)
        page.print(printerLabel);
    page.paintPicture(pictureOf(sheet.feed), QPointF(kFontBookPictureX, page.currentY()));
    // The label goes below the picture only for downward feeds, at a y that depends on whether the
    // pages are turned.
    if (sheet.printerBelowFeed) {
        page.setCurrentY(sheet.printerY);
        page.print(printerLabel);
    }
}

} // namespace orv
