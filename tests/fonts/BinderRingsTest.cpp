/*
 * Checks the binder-ring drawing: DrawRings on any canvas, DrawPreviewRings on a preview page and
 * DrawPrinterRings on the platform printer. Rings are read back from the recorded draw calls as
 * each ellipse's centre and horizontal radius, so a test can compare whole lists of rings.
 * DrawPreviewRings takes its settings from the shared ringSetup(), which the fixture resets after
 * each test.
 */
#include "fonts/BinderRings.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/RecordingSurface.h"
#include "support/PlatformFixture.h"

#include <QList>
#include <QPointF>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

constexpr double kTwipsPerInch = 1440;

struct Ring {
    QPointF centre;
    double radius;
    friend bool operator==(const Ring &, const Ring &) = default;
};

QList<Ring> ringsOf(const QList<RecordedCall> &calls)
{
    QList<Ring> rings;
    for (const RecordedCall &call : calls)
        if (call.op == QLatin1String("ellipse"))
            rings << Ring{call.args[0].toPointF(), call.args[1].toSizeF().width()};
    return rings;
}

// A canvas whose device pixels are twips.
struct TwipsCanvas {
    // 12240 × 15840 twips at 1440 an inch is an 8.5 × 11 inch page; the Canvas owns the surface,
    // and the raw pointer is kept so the test can read the surface's calls.
    RecordingSurface *surface = new RecordingSurface(QSize(12240, 15840), kTwipsPerInch);
    Canvas canvas{std::unique_ptr<CanvasSurface>(surface)};
    TwipsCanvas() { canvas.setScaleMode(ScaleMode::Twips); }
};

class BinderRingsTest : public PlatformFixture {
  protected:
    void TearDown() override
    {
        // ringSetup() is shared state that DrawPreviewRings reads, so it goes back to its defaults
        // before the platform is torn down.
        ringSetup() = RingSetup{};
        PlatformFixture::TearDown();
    }
};

TEST_F(BinderRingsTest, TheRingsUpToTheCountAreDrawnWhereTheSetUpPutsThem)
{
    // Every ring has x 270 and radius kRingRadiusTwips; the default three stand 6120 twips apart,
    // from 1800 to 14040.
    const auto at = [](double y) { return Ring{QPointF(270, y), kRingRadiusTwips}; };
    const struct {
        int count;
        QList<Ring> drawn;
    } cases[] = {
        {3, {at(1800), at(7920), at(14040)}},
        // A ring past the default three keeps its place above the paper.
        {4, {at(1800), at(7920), at(14040), at(-1000)}},
        {1, {}},
        {11, {}},
    };
    for (const auto &c : cases) {
        TwipsCanvas target;
        RingSetup rings;
        rings.count = c.count;
        DrawRings(target.canvas, rings, BgrColor(0x0000FF));
        EXPECT_EQ(ringsOf(target.surface->calls()), c.drawn) << c.count;
    }
}

TEST_F(BinderRingsTest, ThePreviewPageIsClearedEvenWhenNoRingIsDrawn)
{
    for (const int count : {3, 0}) {
        TwipsCanvas page;
        ringSetup().count = count;
        // The page is cleared first in both cases, and exactly count rings follow.
        DrawPreviewRings(page.canvas, BgrColor(0xFFFFFF));
        const QList<RecordedCall> &calls = page.surface->calls();
        ASSERT_FALSE(calls.isEmpty());
        EXPECT_EQ(calls.first().op, QStringLiteral("clear")) << count;
        EXPECT_EQ(ringsOf(calls).size(), count) << count;
    }
}

TEST_F(BinderRingsTest, ThePrinterGetsBlackRingsAndBlackText)
{
    Printer &printer = platform::printer();
    // A green fore colour set beforehand must be left black by DrawPrinterRings.
    printer.canvas().setForeColor(BgrColor(0x00FF00));
    DrawPrinterRings(printer);
    EXPECT_EQ(printer.canvas().foreColor(), BgrColor(0));
    // endDoc hands the page to the recording back end as one job.
    printer.endDoc();
    ASSERT_EQ(printBackEnd().jobs.size(), 1);
    const QList<PrintedCall> &calls = printBackEnd().jobs[0].pages[0].calls;
    QList<RecordedCall> recorded;
    for (const PrintedCall &c : calls)
        recorded << c.call;
    EXPECT_EQ(ringsOf(recorded).size(), 3);
    // A whole ellipse is recorded as centre, radii, then the pen's colour.
    for (const RecordedCall &call : recorded)
        EXPECT_EQ(call.args[2].toUInt() & 0xFFFFFFu, 0u) << call.toString().toStdString();
}

} // namespace
} // namespace orv::test
