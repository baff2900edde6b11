/*
 * Checks the ring view against a Letter printer. MeasureRingPage takes the paper size, offsets and
 * printable area from the printer. ringYMaximum and ringXMinimum give the slider reach, and
 * RingViewScale fits the sheet into the on-screen box. DrawRingView draws the holes and the
 * printable outline in page twips. The file also checks how far the rulers run and the coordinate
 * text in inches or millimetres.
 */
#include "fonts/RingView.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/RecordingSurface.h"
#include "printing/PreviewRulers.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

PrinterDevice letterPrinter()
{
    // Paper of 12240 by 15840 twips (8.5 by 11 inches at 1440 twips an inch), with 360-twip
    // margins on every side.
    return PrinterDevice{QStringLiteral("Letter printer"), 1, QSizeF(12240, 15840), QMarginsF(360, 360, 360, 360), 600};
}

class RingViewTest : public PlatformFixture {};

TEST_F(RingViewTest, TheLetterPageFitsTheViewAndSetsTheSliderReach)
{
    usePrinter(letterPrinter());
    const RingPage page = MeasureRingPage(platform::printer());
    EXPECT_EQ(page.offX, 360);
    EXPECT_EQ(page.offY, 360);
    EXPECT_EQ(page.printableWidth, 11520);
    // The printable size is the paper less both margins: 12240 - 720 = 11520 and 15840 - 720 =
    // 15120.
    EXPECT_EQ(page.printableHeight, 15120);
    // These are the same y and x bounds the record test passes as its limits.
    EXPECT_EQ(ringYMaximum(page), 17120);
    EXPECT_EQ(ringXMinimum(page), -610);

    const RingViewFit fit = RingViewScale(page);
    // The page height fills a 5550-unit box, so the scale is 5550 / 15840 and the width comes to
    // 12240 × 0.3504 ≈ 4289.
    EXPECT_DOUBLE_EQ(fit.scale, 5550.0 / 15840);
    EXPECT_DOUBLE_EQ(fit.view.height(), 5550);
    EXPECT_NEAR(fit.view.width(), 4289, 1);
    // The sheet as it prints: from the paper's left edge, not squeezed wider.
    EXPECT_EQ(fit.viewScale, QRectF(-360, 0, 12240, 15840));
    // The rulers span the paper plus 360: 12600 and 16200 twips before scaling.
    EXPECT_NEAR(fit.horizontalRuler, 12600 * fit.scale, 1e-9);
    EXPECT_NEAR(fit.verticalRuler, 16200 * fit.scale, 1e-9);

    // A page wider than the box is shaped keeps the full width instead.
    const RingViewFit wide = RingViewScale(RingPage{15840, 12240, 0, 0, 15840, 12240});
    EXPECT_DOUBLE_EQ(wide.view.width(), 6690);
    // The width is capped at 6690 and the height scales with it: 12240 × 6690 / 15840 ≈ 5170.
    EXPECT_NEAR(wide.view.height(), 12240 * 6690.0 / 15840, 1e-9);
}

TEST_F(RingViewTest, HolesAndOutlineLieWhereThePrintedPageHasThem)
{
    // Sized as the fitted view. The Canvas owns it, and the raw pointer is kept only to read back
    // the recorded calls.
    auto *surface = new RecordingSurface(QSize(4290, 5550), 1440);
    Canvas view{std::unique_ptr<CanvasSurface>(surface)};
    const RingPage page{12240, 15840, 360, 500, 11520, 15000};
    const QRectF paper = RingViewScale(page).viewScale;
    view.setScale(paper.topLeft(), paper.bottomRight());
    // A default RingSetup gives three holes at x 270 and y 1800, 7920 and 14040.
    DrawRingView(view, page, RingSetup{});

    QList<QPointF> centres;
    QList<QPair<QPointF, QPointF>> boxes;
    // Device points are mapped back through the view's scale, so the checks read in page twips.
    for (const RecordedCall &call : surface->calls()) {
        if (call.op == QLatin1String("ellipse"))
            centres << view.scale().fromDevice(call.args[0].toPointF());
        if (call.op == QLatin1String("box"))
            boxes << qMakePair(view.scale().fromDevice(call.args[0].toPointF()),
                               view.scale().fromDevice(call.args[1].toPointF()));
    }
    const auto near = [](QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 2 && std::abs(a.y() - b.y()) < 2; };
    ASSERT_EQ(centres.size(), 3);
    // The holes sit at x 270, with y shifted down by offY: 1800 + 500 = 2300 and 14040 + 500 =
    // 14540.
    EXPECT_TRUE(near(centres[0], QPointF(270, 2300))) << centres[0].x() << "," << centres[0].y();
    EXPECT_TRUE(near(centres[2], QPointF(270, 14540))) << centres[2].x() << "," << centres[2].y();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(near(boxes[0].first, QPointF(0, 500)));
    // The outline spans the printable area: 0 to 11520 across, and offY 500 to 500 + 15000 down.
    EXPECT_TRUE(near(boxes[0].second, QPointF(11520, 15500)));
}

TEST(RingRulerTest, LetterAndA4RulersRunPastThePaper)
{
    const struct {
        double page;
        int count;
        QString lastInch;
        QString lastMm;
    } cases[] = {
        {12240, 10, QStringLiteral(" 10"), QStringLiteral(" 250")}, // Letter across
        {15840, 12, QStringLiteral(" 12"), QStringLiteral(" 300")}, // Letter down
        {11906, 10, QStringLiteral(" 10"), QStringLiteral(" 250")}, // A4 across
        {16838, 13, QStringLiteral(" 13"), QStringLiteral(" 325")}, // A4 down
    };
    for (const auto &c : cases) {
        // The counts are the paper length in inches rounded up, plus one: 12240 / 1440 = 8.5 gives
        // 10, and 16838 / 1440 ≈ 11.7 gives 13.
        ASSERT_EQ(ringRulerCount(c.page), c.count) << c.page;
        const RulerDrawing inches = rulerDrawing(RulerUnit::Inches, RulerAxis::Horizontal, c.count);
        EXPECT_EQ(inches.labels.at(inches.labels.size() - 2).text, c.lastInch);
        // There are two marks per inch, so mark 2(count − 1) lies at inch count − 1.
        EXPECT_DOUBLE_EQ(inches.marks.at(2 * (c.count - 1)).at, 1440.0 * (c.count - 1));
        const RulerDrawing mm = rulerDrawing(RulerUnit::Millimetres, RulerAxis::Vertical, c.count);
        EXPECT_EQ(mm.labels.first().text, QStringLiteral(" 25"));
        // Millimetre labels run in 25s, the last at 25 × count: 13 × 25 = 325.
        EXPECT_EQ(mm.labels.last().text, c.lastMm);
        EXPECT_DOUBLE_EQ(mm.labels.first().at, 1080);
    }
}

TEST(RingCoordinatesTest, PositionsReadInSixtyFourthsOrWholeMillimetres)
{
    const struct {
        int index;
        int twips;
        QString inches;
        QString mm;
    } cases[] = {
        {1, 7920, QStringLiteral("Y   5  1/2 in."), QStringLiteral("Y   140 mm")},
        {1, 1800, QStringLiteral("Y   1  1/4 in."), QStringLiteral("Y   32 mm")},
        {2, -1000, QStringLiteral("Y   -0  11/16 in."), QStringLiteral("Y   -18 mm")},
        {3, 2880, QStringLiteral("Y   2  in."), QStringLiteral("Y   51 mm")},
        {0, 270, QStringLiteral("X   0  3/16 in."), QStringLiteral("X   5 mm")},
        {0, 0, QStringLiteral("X   0  in."), QStringLiteral("X   0 mm")},
        {0, -5, QStringLiteral("X   0  in."), QStringLiteral("X   0 mm")},
        {1, 1430, QStringLiteral("Y   1  in."), QStringLiteral("Y   25 mm")},
    };
    // Index 0 reads X and every other index Y. Inches round to the nearest sixty-fourth and the
    // fraction is reduced: 270 / 1440 = 12/64 = 3/16, and 1430 / 1440 ≈ 63.6/64 rounds to a whole
    // 1. Millimetres round to whole numbers: 7920 twips is 139.7 mm, shown as 140. -1000 keeps its
    // sign as "-0 11/16", while -5 rounds to 0.
    for (const auto &c : cases) {
        EXPECT_EQ(ringCoordinatesText(c.index, c.twips, false), c.inches) << c.twips;
        EXPECT_EQ(ringCoordinatesText(c.index, c.twips, true), c.mm) << c.twips;
    }
}

} // namespace
} // namespace orv::test
