/*
 * Checks the font book's printed instruction sheet by drawing it on a recording canvas measured in
 * twips and reading back the text and picture calls in drawing order. Pictures from taggedPicture
 * carry their option and their first-or-second choice in their pixel size. pictureTagOf can
 * therefore tell from a drawn size which picture the sheet asked for. A table of result and feed
 * pairs fixes the lines, the two pictures, and where the feed picture and the "  Printer" label
 * stand. Further tests check that the real pictures fit their room, that test page labels are
 * centred, and which options have a second picture.
 */
#include "fonts/FontBookPictures.h"
#include "fonts/FontBookTest.h"
#include "platform/Canvas.h"
#include "platform/CanvasScale.h"
#include "platform/RecordingSurface.h"

#include <QList>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

const QString kTop = QStringLiteral("Take the pages and sort them in order like the picture below with page 1 on top.");
const QString kBottom =
    QStringLiteral("Take the pages and sort them in order like the picture below with page 1 on bottom.");
const QString kUpsideDown = QStringLiteral("the text is upside down.");
const QString kLikeBelow = QStringLiteral("the text is like the picture below.");
const QString kTurnedOver = QStringLiteral("the text is turned over like the picture below.");
const QString kFacingUp = QStringLiteral("with the printed side facing up.");
const QString kFacingDown = QStringLiteral("with the printed side facing down.");

// A canvas whose device pixels are twips, recording what is drawn.
struct SheetCanvas {
    // At 1440 per inch, 12240 by 15840 device pixels make an 8.5 by 11 inch page, and 6120 is its
    // middle. The raw pointer is kept only to read calls back; the canvas below owns the surface
    // and deletes it. The surface is declared first so that it exists when the canvas is built.
    RecordingSurface *surface = new RecordingSurface(QSize(12240, 15840), 1440);
    Canvas canvas{std::unique_ptr<CanvasSurface>(surface)};
    SheetCanvas() { canvas.setScaleMode(ScaleMode::Twips); }

    // Returns the recorded calls with the given op name, in the order they were drawn.
    QList<RecordedCall> calls(const QString &op) const
    {
        QList<RecordedCall> found;
        for (const RecordedCall &call : surface->calls())
            if (call.op == op)
                found << call;
        return found;
    }
};

// Pictures told apart by their size: option + 1 pixels wide, 2 high for a second picture.
QImage taggedPicture(FontBookPicture which)
{
    // Option 3 as a second picture is 4 by 2 pixels; a first picture is always one pixel high.
    QImage image(which.option + 1, which.second ? 2 : 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Reverses taggedPicture from the drawn size in args[2], taking 15 twips for each picture pixel. A
// 60 by 30 twip picture gives option 60 / 15 - 1 = 3, and since 30 / 15 is 2, it is the second
// picture.
FontBookPicture pictureTagOf(const RecordedCall &call)
{
    const QSizeF twips = call.args[2].toSizeF();
    return {int(twips.width() / 15) - 1, int(twips.height() / 15) == 2};
}

// One row of the table. result and feed go to fontBookSheet, and sortLine, turnLine and facingLine
// are the lines expected. stack is the option of the first picture, which is always a second
// picture, and feedPicture is the picture expected below it.
struct SheetCase {
    int result;
    int feed;
    QString sortLine;
    int stack;
    // An empty turnLine means the sheet prints no "Look at the pages" pair of lines.
    QString turnLine;
    QString facingLine;
    FontBookPicture feedPicture;
    double printerBelowAt; // 0: "  Printer" stands above the feed picture
};

// Rows of the instruction table.
const SheetCase kSheetCases[] = {
    {6, 0, kTop, 9, {}, kFacingUp, {0, false}, 0},
    {4, 0, kTop, 9, {}, kFacingDown, {1, false}, 0},
    {4, 3, kBottom, 8, {}, kFacingUp, {2, false}, 7300},
    {5, 1, kTop, 9, kUpsideDown, kFacingUp, {0, true}, 0},
    {5, 2, kBottom, 8, kLikeBelow, kFacingDown, {3, true}, 7700},
    {6, 3, kBottom, 8, {}, kFacingDown, {3, false}, 7300},
    {7, 1, kTop, 9, kUpsideDown, kFacingDown, {1, true}, 0},
    {7, 2, kBottom, 8, kLikeBelow, kFacingUp, {2, true}, 7700},
    {7, 3, kBottom, 8, kTurnedOver, kFacingDown, {3, true}, 7700},
};

TEST(FontBookSheetTest, LinesPicturesAndPlacesFollowTheResultAndFeed)
{
    for (const SheetCase &c : kSheetCases) {
        SCOPED_TRACE(testing::Message() << "result " << c.result << ", feed " << c.feed);
        SheetCanvas page;
        printFontBookSheet(page.canvas, fontBookSheet(c.result, c.feed), taggedPicture);

        // The fixed lines come first; the turning pair is added only when the row has one, and "
        // Printer" is always the last text.
        QStringList expected{
            QStringLiteral(" "), QStringLiteral("Based upon your output selection when promted to turn."),
            QStringLiteral(" "), c.sortLine,
            QStringLiteral(" "), QStringLiteral(" ")};
        if (!c.turnLine.isEmpty())
            expected << QStringLiteral("Look at the pages and turn them so") << c.turnLine;
        expected << QStringLiteral("Feed them back into the printer as shown") << c.facingLine << QStringLiteral(" ")
                 << QStringLiteral("  Printer");
        const QList<RecordedCall> texts = page.calls(QStringLiteral("text"));
        QStringList printed;
        for (const RecordedCall &text : texts) {
            printed << text.args[1].toString();
            // Every line starts at the left edge; argument 4 is the face and argument 5 its size
            // of 10.
            EXPECT_EQ(text.args[0].toPointF().x(), 0);
            EXPECT_EQ(text.args[4].toString(), QStringLiteral("Arial"));
            EXPECT_EQ(text.args[5].toDouble(), 10);
        }
        ASSERT_EQ(printed, expected);

        // The line step is measured from the first two lines, which every sheet prints, so the
        // checks below hold for whatever step the sheet uses.
        const double lineHeight = texts[1].args[0].toPointF().y() - texts[0].args[0].toPointF().y();
        const QList<RecordedCall> pictures = page.calls(QStringLiteral("picture"));
        ASSERT_EQ(pictures.size(), 2);
        EXPECT_EQ(pictureTagOf(pictures[0]), (FontBookPicture{c.stack, true}));
        // The stack picture sits 10 twips in and 500 below the fourth line's place. The fifth
        // text, the blank after the sort line, jumps to y 5000 below the picture.
        EXPECT_EQ(pictures[0].args[1].toPointF(), QPointF(10, 4 * lineHeight + 500));
        EXPECT_EQ(texts[4].args[0].toPointF().y(), 5000);
        EXPECT_EQ(pictureTagOf(pictures[1]), c.feedPicture);
        const double feedY = pictures[1].args[1].toPointF().y();
        const double printerY = texts.last().args[0].toPointF().y();
        EXPECT_EQ(pictures[1].args[1].toPointF().x(), 10);
        // With printerBelowAt set, the feed picture starts one line under the blank before "
        // Printer", and the label sits at that fixed y. Otherwise the label comes first and the
        // picture starts one line beneath it.
        if (c.printerBelowAt > 0) {
            EXPECT_EQ(printerY, c.printerBelowAt);
            EXPECT_EQ(feedY, texts[texts.size() - 2].args[0].toPointF().y() + lineHeight);
        } else {
            EXPECT_EQ(feedY, printerY + lineHeight);
        }
    }
}

TEST(FontBookSheetTest, TheFeedPictureEndsAboveTheLabelBelowIt)
{
    // The sheet's fixed places leave this much room under the lines before "  Printer".
    for (const int result : {4, 5, 6, 7}) {
        SCOPED_TRACE(result);
        SheetCanvas page;
        // Feed 2 is a row where "  Printer" stands below the picture, so the picture's bottom must
        // not pass the label's y. The stack picture likewise must end by y 5000, where the lines
        // resume.
        printFontBookSheet(page.canvas, fontBookSheet(result, 2), fontBookPicture);
        const QList<RecordedCall> pictures = page.calls(QStringLiteral("picture"));
        const double feedBottom = pictures[1].args[1].toPointF().y() + pictures[1].args[2].toSizeF().height();
        EXPECT_LE(feedBottom, page.calls(QStringLiteral("text")).last().args[0].toPointF().y());
        const double stackBottom = pictures[0].args[1].toPointF().y() + pictures[0].args[2].toSizeF().height();
        EXPECT_LE(stackBottom, 5000);
    }
}

TEST(FontBookSheetTest, TestPagesAreCentredAcrossTheScale)
{
    for (const auto &[text, y] : {std::pair{"Page  1", 0.0}, std::pair{"Page  2", 1000.0}}) {
        SheetCanvas page;
        printFontBookTestPage(page.canvas, QString::fromLatin1(text), y);
        const QList<RecordedCall> texts = page.calls(QStringLiteral("text"));
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0].args[1].toString(), QString::fromLatin1(text));
        EXPECT_EQ(texts[0].args[5].toDouble(), 18);
        const double width = page.canvas.textWidth(QString::fromLatin1(text));
        // 6120 is half the page width, so each label is centred by moving it left by half its
        // measured width; y is passed through unchanged.
        EXPECT_EQ(texts[0].args[0].toPointF(), QPointF(6120 - width / 2, y));
    }
}

TEST(FontBookSheetTest, EveryOptionHasItsPictureAndOnlyFeedsAndStartsASecondOne)
{
    for (int option = 0; option < kFontBookOptionCount; ++option) {
        SCOPED_TRACE(option);
        EXPECT_FALSE(fontBookPicture({option, false}).isNull());
        // Options below kFontBookFirstResult, and from kFontBookFirstStart on, have a second
        // picture that differs from the first; for the rest, asking for the second gives a null
        // image.
        const bool hasSecond = option < kFontBookFirstResult || option >= kFontBookFirstStart;
        EXPECT_EQ(!fontBookPicture({option, true}).isNull(), hasSecond);
        if (hasSecond) {
            EXPECT_NE(fontBookPicture({option, true}), fontBookPicture({option, false}));
        }
    }
}

} // namespace
} // namespace orv::test
