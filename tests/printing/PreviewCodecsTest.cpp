/*
 * Checks the preview window's helpers: the '#'-separated layout record and its parser, the layouts
 * list file, which stored offsets shift-click and default act on, fitting a page into the preview
 * box, the window caption, inch and millimetre rulers, the grid sheet and the icon sheet cells.
 * Most tests call a free function with fixed numbers and compare the result. The PlatformFixture
 * ones get the test platform's layouts file path and printer. Round trips pair each writer with
 * its parser, so a change to either side fails the read-back.
 */
#include "platform/Printer.h"
#include "printing/GridSheet.h"
#include "printing/IconSheet.h"
#include "printing/PaperSizeB.h"
#include "printing/PreviewLayouts.h"
#include "printing/PreviewPage.h"
#include "printing/PreviewRulers.h"
#include "support/PlatformFixture.h"

#include <QFile>

namespace orv::test {
namespace {

// The record for a default layout: the name padded with 53 spaces to 60 characters, then view 0,
// style 0, eight offsets and the closing letter Z.
const QString kLayout1Record = QStringLiteral("Layout1") + QString(53, QLatin1Char(' ')) +
                               QStringLiteral("#0#0#100#1200#7100#100#100#1200#100#100#Z");

TEST(PreviewLayoutRecord, TheDefaultLayoutReadsAsTheWindowWritesIt)
{
    PrintLayout layout;
    layout.name = QStringLiteral("Layout1");
    EXPECT_EQ(layoutRecord(layout), kLayout1Record);

    // A new view, style and offset must survive the round trip. The closing letter follows the
    // view, T for Top where the default has Z.
    layout.view = PreviewView::Top;
    layout.style = 2;
    layout.offsets[6] = 2000;
    const auto back = parseLayoutRecord(layoutRecord(layout));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, QStringLiteral("Layout1"));
    EXPECT_EQ(back->view, PreviewView::Top);
    EXPECT_EQ(back->style, 2);
    EXPECT_EQ(back->offsets, layout.offsets);
    EXPECT_TRUE(layoutRecord(layout).endsWith(QLatin1String("#T")));
}

TEST(PreviewLayoutRecord, RecordsTheWindowDidNotMakeAreRefused)
{
    const QString fields = QStringLiteral("#0#0#100#1200#7100#100#100#1200#100#100#Z");
    // Each record differs from a good one in one way, and the parser must refuse all of them. The
    // unmarked cases are an offset above the range, a negative offset, one with a leading space,
    // one too large for an int, and a name holding '#', which adds a field.
    const QStringList bad{
        QString(),
        QStringLiteral("x#0#0#100#1200#7100#100#100#1200#100#Z"),     // 11 fields
        QStringLiteral("x#3#0#100#1200#7100#100#100#1200#100#100#Z"), // no such view
        QStringLiteral("x#0#5#100#1200#7100#100#100#1200#100#100#Z"), // no such style
        QStringLiteral("x#0#0#10#1200#7100#100#100#1200#100#100#Z"),  // below the up-down's range
        QStringLiteral("x#0#0#100#25001#7100#100#100#1200#100#100#Z"),
        QStringLiteral("x#0#0#-100#1200#7100#100#100#1200#100#100#Z"),
        QStringLiteral("x#0#0# 100#1200#7100#100#100#1200#100#100#Z"),
        QStringLiteral("x#1#0#100#1200#7100#100#100#1200#100#100#Z"), // letter of another view
        QStringLiteral("x#0#0#99999999999#1200#7100#100#100#1200#100#100#Z"),
        QStringLiteral("a#b") + fields,
    };
    for (const QString &record : bad)
        EXPECT_FALSE(parseLayoutRecord(record)) << record.toStdString();
}

// A comma is allowed in a name. '#' would split the record into more fields, and a double quote
// would clash with the quotes around each line of the layouts file.
TEST(PreviewLayoutRecord, NamesThatWouldBreakTheRecordAreRefused)
{
    EXPECT_TRUE(layoutNameAllowed(QStringLiteral("Epson, plain paper")));
    EXPECT_FALSE(layoutNameAllowed(QStringLiteral("Label #2")));
    EXPECT_FALSE(layoutNameAllowed(QStringLiteral("the \"best\"")));
}

TEST(PreviewOffsets, ShiftClickAndDefaultActOnThePanelsOfTheView)
{
    // pair is the index in offsets of the x of the panel's x,y pair, or nullopt when the view has
    // no panel for that button.
    struct Case {
        PreviewView view;
        int button;
        std::optional<int> pair;
    };
    // With the default record, index 0 (100,1200) places the bottom panel and index 2 (7100,100)
    // the top one in the Both view. Bottom uses index 4 and Top index 6, the offset the round-trip
    // test moved to 2000.
    const Case cases[] = {
        {PreviewView::Both, 1, 0},
        {PreviewView::Both, 2, 2},
        {PreviewView::Bottom, 1, 4},
        {PreviewView::Bottom, 2, std::nullopt},
        {PreviewView::Top, 1, std::nullopt},
        {PreviewView::Top, 2, 6},
        {PreviewView::Both, 4, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shiftClickPair(c.view, c.button), c.pair) << int(c.view) << " " << c.button;
    // offsetsOfView gives the slice of the eight offsets a view owns: Both the first four, Bottom
    // from index 4, and Top the last two.
    EXPECT_EQ(offsetsOfView(PreviewView::Both).first, 0);
    EXPECT_EQ(offsetsOfView(PreviewView::Both).count, 4);
    EXPECT_EQ(offsetsOfView(PreviewView::Bottom).first, 4);
    EXPECT_EQ(offsetsOfView(PreviewView::Top).first, 6);
    EXPECT_EQ(offsetsOfView(PreviewView::Top).count, 2);
}

class PreviewLayoutsFileTest : public PlatformFixture {};

TEST_F(PreviewLayoutsFileTest, WritesQuotedLinesAndReadsThemBack)
{
    // The platform starts fresh, so the file is absent and the read reports Missing rather than an
    // empty list.
    const QString path = layoutsFilePath();
    EXPECT_EQ(readLayoutsFile(path).state, ListFileRead::State::Missing);
    // Swaps the 7-character name for one with a comma and keeps the padding and fields, so the
    // quoting must carry the comma through.
    const QString second = QStringLiteral("Epson, wide") + kLayout1Record.mid(7);
    ASSERT_TRUE(writeLayoutsFile(path, {kLayout1Record, second}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each record is written in double quotes and ended with CRLF, byte for byte.
    EXPECT_EQ(file.readAll(), "\"" + kLayout1Record.toUtf8() + "\"\r\n\"" + second.toUtf8() + "\"\r\n");
    EXPECT_EQ(readLayoutsFile(path).items, (QStringList{kLayout1Record, second}));
    EXPECT_TRUE(readLayoutsFile(path).complete());

    // An empty list truncates the file to zero bytes and reads back as no items.
    ASSERT_TRUE(writeLayoutsFile(path, {}));
    EXPECT_EQ(QFile(path).size(), 0);
    EXPECT_EQ(readLayoutsFile(path).items, QStringList());
}

TEST_F(PreviewLayoutsFileTest, AHugeOrDamagedFileIsReadOnlyAsFarAsIsSane)
{
    // 200000 copies of a fragment with unbalanced quotes, bare LF and empty fields, then three NUL
    // bytes, make a file far larger than any real list.
    QByteArray junk;
    for (int i = 0; i < 200000; ++i)
        junk += "\"a#1\r\n,,\"\"\"\n";
    junk += QByteArray(3, '\0');
    writeFile(layoutsFilePath(), junk);
    const ListFileRead layouts = readLayoutsFile(layoutsFilePath());
    // The file exists, so the state is Read. The reader keeps at most 1000 items, complete() is
    // false, and none of the kept items parse as a layout record.
    ASSERT_EQ(layouts.state, ListFileRead::State::Read);
    EXPECT_LE(layouts.items.size(), 1000);
    EXPECT_FALSE(layouts.complete());
    for (const QString &r : layouts.items)
        EXPECT_FALSE(parseLayoutRecord(r));
}

TEST(PreviewPageFit, TheBoxKeepsTheSideThePageFillsFirst)
{
    // kPreviewBoxTwips is 6690 by 5025, as these numbers show. Landscape A4 fills the width: f =
    // 6690/16838 ≈ 0.397, so the height is about 11906 × 0.397 ≈ 4730, under 5025.
    const PageFit landscape = fitPage(kPreviewBoxTwips, QSizeF(16838, 11906));
    EXPECT_DOUBLE_EQ(landscape.f, 6690.0 / 16838);
    EXPECT_DOUBLE_EQ(landscape.box.width(), 6690);
    EXPECT_LT(landscape.box.height(), 5025);
    // Portrait A4 fills the height instead: f = 5025/16838 ≈ 0.298, which gives a width near 3553.
    const PageFit portrait = fitPage(kPreviewBoxTwips, QSizeF(11906, 16838));
    EXPECT_DOUBLE_EQ(portrait.f, 5025.0 / 16838);
    EXPECT_DOUBLE_EQ(portrait.box.height(), 5025);
    EXPECT_LT(portrait.box.width(), 6690);
}

class PreviewCaptionTest : public PlatformFixture {};

TEST_F(PreviewCaptionTest, NamesTheSheetOrMeasuresIt)
{
    struct Case {
        int code;
        QSizeF paper;
        const char *caption;
    };
    // Codes 9 and 1 name the sheet and its size. With kPaperSizeNone the caption measures the
    // paper: 12240 by 15840 twips is 216 by 279 mm after rounding, or 8 1/2 by 11 inches.
    const Case cases[] = {
        {9, {11906, 16838}, "PrintPreview - Papersize(A4, 210 x 297 mm)"},
        {1, {12240, 15840}, "PrintPreview - Papersize(Letter, 8 1/2 x 11 in.)"},
        {kPaperSizeNone, {12240, 15840}, "PrintPreview - Papersize(216 x 279mm) or (8 1/2 x 11 in.)"},
    };
    for (const Case &c : cases) {
        PrinterDevice device = RecordingPrintBackEnd::standardDevice();
        device.paperSize = c.code;
        device.paper = c.paper;
        // usePrinter installs the device, so previewCaption reads its paper through
        // platform::printer().
        usePrinter(device);
        EXPECT_EQ(previewCaption(platform::printer()), QLatin1String(c.caption));
    }
}

TEST(PreviewRulers, MarksAndLabelsStandWhereThePageMeasures)
{
    // Page lengths in twips and their ruler counts: 8.5 in gives 9, 11.69 in gives 13 and 11 in
    // gives 12.
    EXPECT_EQ(rulerCount(8.5 * 1440), 9);
    EXPECT_EQ(rulerCount(11.69 * 1440), 13);
    EXPECT_EQ(rulerCount(11 * 1440), 12);

    // Each of the 13 inches gets four marks. Among those checked, the whole-inch mark has depth
    // 200, the one at 2160 has 250, and the last one, at 18360, has 300.
    const RulerDrawing inches = rulerDrawing(RulerUnit::Inches, RulerAxis::Horizontal, 13);
    EXPECT_EQ(inches.marks.size(), 13 * 4);
    EXPECT_DOUBLE_EQ(inches.marks[2].at, 1440); // the second whole inch
    EXPECT_EQ(inches.marks[2].depth, 200);
    EXPECT_DOUBLE_EQ(inches.marks[3].at, 2160);
    EXPECT_EQ(inches.marks[3].depth, 250);
    EXPECT_DOUBLE_EQ(inches.marks.back().at, 360 + 720 * 25);
    EXPECT_EQ(inches.marks.back().depth, 300);
    // The first number stands 160 twips before the 1-inch mark. The "½" label stands 120 before
    // 720 and 50 across.
    EXPECT_DOUBLE_EQ(inches.labels[0].at, 1280);
    EXPECT_EQ(inches.labels[0].text, QStringLiteral(" 1"));
    EXPECT_DOUBLE_EQ(inches.labels[1].at, 600);
    EXPECT_DOUBLE_EQ(inches.labels[1].across, 50);
    EXPECT_EQ(inches.labels[1].text, QStringLiteral("½"));
    EXPECT_EQ(inches.labels[24].text, QStringLiteral(" 13"));

    // Millimetre rulers step 25 mm, which is 1440 / 25.4 × 25 ≈ 1417.3228 twips, so 13 steps reach
    // 325 mm. Labels stand 1160 past a step on the horizontal ruler and 1080 past it on the
    // vertical one.
    const RulerDrawing mmAcross = rulerDrawing(RulerUnit::Millimetres, RulerAxis::Horizontal, 13);
    const RulerDrawing mmDown = rulerDrawing(RulerUnit::Millimetres, RulerAxis::Vertical, 13);
    EXPECT_EQ(mmAcross.labels.size(), 13);
    EXPECT_NEAR(mmAcross.marks[24].at, 1417.3228 * 12, 1e-6); // 300 mm
    EXPECT_EQ(mmAcross.labels.back().text, QStringLiteral(" 325"));
    EXPECT_NEAR(mmAcross.labels[1].at, 1417.323 + 1160, 1e-6);
    EXPECT_NEAR(mmDown.labels[1].at, 1417.323 + 1080, 1e-6);
}

TEST(PreviewGridSheet, ScalesEvery300TwipsAndLongLinesEvery3000)
{
    // A landscape Letter sheet of 15840 by 12240 twips.
    const GridSheet sheet = gridSheet(15840, 12240);
    // The top scale's numbers come first and name their mark's x.
    QList<int> top;
    // Stops at the first label whose number is not its x or that does not move right, which ends
    // the top scale. The scale runs from 100 to 15700 in steps of 300, which is 53 labels.
    for (const auto &label : sheet.labels) {
        if (label.text.trimmed().toInt() != label.at.x() || (!top.isEmpty() && label.at.x() <= top.last()))
            break;
        top << int(label.at.x());
    }
    ASSERT_FALSE(top.isEmpty());
    EXPECT_EQ(top.first(), 100);
    EXPECT_EQ(top.last(), 15700);
    EXPECT_EQ(top.size(), 53);
    QList<double> longDown;
    // The long vertical lines start at y 900 and end 1500 short of the sheet height, one every
    // 3000 from x 1000.
    for (const QLineF &line : sheet.lines)
        if (line.x1() == line.x2() && line.y1() == 900) {
            longDown << line.x1();
            EXPECT_EQ(line.y2(), 900 + 12240 - 1500);
        }
    EXPECT_EQ(longDown, (QList<double>{1000, 4000, 7000, 10000, 13000}));
    // The first top marks alternate short and long, the bottom ones long and short.
    EXPECT_TRUE(sheet.lines.contains(QLineF(100, 0, 100, 100)));
    EXPECT_TRUE(sheet.lines.contains(QLineF(400, 0, 400, 400)));
    EXPECT_TRUE(sheet.lines.contains(QLineF(1000, 12240 - 500, 1000, 12240 - 100)));
    EXPECT_TRUE(sheet.lines.contains(QLineF(1300, 12240 - 200, 1300, 12240 - 100)));
}

TEST(PreviewIconSheet, RowsFillThePrintableAreaAndStopAboveItsBottom)
{
    // A printable area of 15120 by 11520 twips, inset 360 from the top and left.
    const QRectF printable(360, 360, 15120, 11520);
    // Cells are 480 wide and 660 high, so 31 fit across: 31 × 480 = 14880, and 32 would need
    // 15360. They are numbered from 1, row by row. Here the area, not the third argument of 1000,
    // limits the count.
    const QList<IconCell> cells = iconSheetCells(printable, 360 + 11520, 1000);
    ASSERT_GT(cells.size(), 32);
    EXPECT_EQ(cells[30].at, QPointF(360 + 30 * 480, 360));
    EXPECT_EQ(cells[31].at, QPointF(360, 360 + 660));
    EXPECT_EQ(cells[31].number, 32);
    // 17 rows of 660 fit into 11520 twips.
    EXPECT_EQ(cells.size(), 31 * 17);
    // A third argument of 0 yields no cells.
    EXPECT_TRUE(iconSheetCells(printable, 360 + 11520, 0).isEmpty());
}

} // namespace
} // namespace orv::test
