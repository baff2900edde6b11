/*
 * Checks where the placement helpers put the pictures, cutting lines, outlines and titles of the
 * top and bottom panels on a landscape A4 page in twip scale. Each case sets the stored style or
 * turning flag, clears the recording surface, runs the helpers and compares the recorded geometry.
 * The order of the calls therefore matters as much as their positions.
 */
#include "printing/PrintPlacement.h"
#include "platform/Canvas.h"
#include "platform/RecordingSurface.h"
#include "platform/Settings.h"
#include "printing/PrintDesign.h"
#include "support/PlatformFixture.h"

#include <QFont>

namespace orv::test {
namespace {

// The calls as "op x,y ..." with only their geometry: at 1440 dots an inch
// in twip scale, device pixels are the twips of the page.
QStringList geometry(const RecordingSurface &surface)
{
    // Points print as "x,y". Pictures add their drawn size, texts their string, and every other
    // call its first two points, such as a box's corners or a line's ends.
    const auto pt = [](const QVariant &v) {
        return QStringLiteral("%1,%2").arg(v.toPointF().x()).arg(v.toPointF().y());
    };
    QStringList ops;
    for (const RecordedCall &c : surface.calls()) {
        if (c.op == QLatin1String("picture"))
            ops << QStringLiteral("picture %1 %2x%3")
                       .arg(pt(c.args[1]))
                       .arg(c.args[2].toSizeF().width())
                       .arg(c.args[2].toSizeF().height());
        else if (c.op == QLatin1String("text"))
            ops << QStringLiteral("text %1").arg(c.args[1].toString());
        else
            ops << c.op + QLatin1Char(' ') + pt(c.args[0]) + QLatin1Char(' ') + pt(c.args[1]);
    }
    return ops;
}

class PrintPlacementTest : public PlatformFixture {
  protected:
    PrintPlacementTest()
    {
        auto owned = std::make_unique<RecordingSurface>(QSize(16838, 11906), 1440.0);
        surface = owned.get();
        page = std::make_unique<Canvas>(std::move(owned));
        // Twip scale mode at the surface's 1440 dots an inch makes user units equal device pixels,
        // so positions read back unchanged.
        page->setScaleMode(ScaleMode::Twips);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(14);
        page->setFont(font);
        // The 10 by 10 pictures are still drawn at the panel's size, 6865 by 6885 for the top one.
        design.topPicture = design.bottomPicture = QImage(10, 10, QImage::Format_RGB32);
        design.upperStrip = design.lowerStrip = QImage(263, 22, QImage::Format_RGB32);
        design.title = QStringLiteral(" Master CD ");
        design.size = QStringLiteral("14");
    }

    void store(const char *section, const char *key, int value)
    {
        settings().save(QLatin1String(section), QLatin1String(key), QString::number(value));
    }

    RecordingSurface *surface = nullptr;
    std::unique_ptr<Canvas> page;
    PrintDesign design;
};

TEST_F(PrintPlacementTest, TopPanelCuttingLinesAndPictureByStyle)
{
    struct Case {
        int style;
        QStringList ops;
    };
    // Style 0 draws the outline with four cutting lines, and style 1 an outer and an inner box.
    // Style 2 draws a shorter box and puts the picture at the panel's top. Style 5 draws no lines
    // and puts the picture at the top; -1 draws no lines and keeps the lower position.
    const Case cases[] = {
        {0,
         {"box 7100,100 13975,11100", "line 7100,1110 13975,1110", "line 7100,2150 13975,2150",
          "line 7100,9050 13975,9050", "line 7100,10025 13975,10025", "picture 7110,2165 6865x6885"}},
        {1, {"box 7100,100 13975,11100", "box 7100,2150 13975,9035", "picture 7110,2165 6865x6885"}},
        {2, {"box 7100,100 13975,6985", "picture 7110,100 6865x6885"}},
        {5, {"picture 7110,100 6865x6885"}},
        {-1, {"picture 7110,2165 6865x6885"}},
    };
    for (const Case &c : cases) {
        store("MRG", "tplyo", c.style);
        surface->clearCalls();
        // readTopPanelStyle reads the value just stored under MRG/tplyo.
        DrawTopCuttingLines(*page, readTopPanelStyle(), 7100, 100);
        PlaceTopPicture(*page, design, 7100, 100);
        EXPECT_EQ(geometry(*surface), c.ops) << "tplyo " << c.style;
        surface->clearCalls();
        // Drawn alone, the picture lands exactly where it did after the cutting lines.
        PlaceTopPictureAlone(*page, design, 7100, 100);
        EXPECT_EQ(geometry(*surface), QStringList{c.ops.last()}) << "tplyo " << c.style;
    }
}

TEST_F(PrintPlacementTest, BottomPanelStripsPictureAndOutline)
{
    for (const bool turned : {false, true}) {
        // ForceDepRes at 1 turns the upper strip.
        store("CColors", "ForceDepRes", turned ? 1 : 0);
        surface->clearCalls();
        PlaceUpperEndLabel(*page, design, 100, 1200);
        PlaceLowerEndLabel(*page, design, 100, 1200);
        PlaceBottomPicture(*page, design, 100, 1200);
        DrawBottomOutline(*page, 100, 1200, StripLines::AsLines);
        DrawBottomOutline(*page, 100, 1200, StripLines::AsFlatBoxes);
        // Turned, the upper strip is drawn from its far corner, 6765,1550, with negative width and
        // height. It is 6665 wide, while the lower strip and the bottom picture are 6655. AsLines
        // draws the outline plus four rules at 1200, 1550, 9390 and 9740; AsFlatBoxes draws the
        // same rules as boxes of zero height.
        const QStringList expected = {
            turned ? "picture 6765,1550 -6665x-350" : "picture 100,1200 6665x350",
            "picture 100,9390 6655x350",
            "picture 100,1550 6655x7830",
            "box 100,1200 6765,9740",
            "line 100,1200 6765,1200",
            "line 100,1550 6765,1550",
            "line 100,9390 6765,9390",
            "line 100,9740 6765,9740",
            "box 100,1200 6765,9740",
            "box 100,1200 6765,1200",
            "box 100,1550 6765,1550",
            "box 100,9390 6765,9390",
            "box 100,9740 6765,9740",
        };
        EXPECT_EQ(geometry(*surface), expected) << "turned " << turned;
    }
}

TEST_F(PrintPlacementTest, TitlesByAlignmentPlainAndTurned)
{
    // The title's width and height in the page's current font, used for the expected positions.
    const double w = page->textWidth(design.title);
    const double h = page->textHeight(design.title);
    constexpr int left = 100, y = 1300;
    struct Case {
        bool turned;
        TitleAlignment alignment;
        const char *size;
        double x;     // where the text starts on the device
        double textY; // and its top (plain) or its start's y (turned)
    };
    // Plain titles start 60 past the left edge, centre on left + 3332, or end 60 before left +
    // 6665. Sizes 16 and 7 here, and alignment None, leave the text at the current x of 2500.
    // Turned titles run at 180 degrees from their right end, so each x is mirrored and y becomes y
    // + h - 30.
    const Case cases[] = {
        {false, TitleAlignment::Left, "14", left + 60, y},
        {false, TitleAlignment::Center, "8", left + 3332 - w / 2, y},
        {false, TitleAlignment::Right, "14", left + 6665 - w - 60, y},
        {false, TitleAlignment::Left, "16", 2500, y},
        {false, TitleAlignment::None, "14", 2500, y},
        {true, TitleAlignment::Left, "14", left + 6605, y + h - 30},
        {true, TitleAlignment::Center, "14", left + 3332 + w / 2, y + h - 30},
        {true, TitleAlignment::Right, "14", left + 60 + w, y + h - 30},
        {true, TitleAlignment::Right, "7", 2500, y + h - 30},
    };
    for (const Case &c : cases) {
        store("CColors", "ForceDepRes", c.turned ? 1 : 0);
        design.alignment = c.alignment;
        design.size = QString::fromLatin1(c.size);
        surface->clearCalls();
        page->setCurrentX(2500);
        page->setCurrentY(y);
        PlaceUpperEndLabelText(*page, design, w, left);
        ASSERT_EQ(surface->calls().size(), 1);
        const RecordedCall &text = surface->calls()[0];
        const QPointF at = text.args[0].toPointF();
        const std::string label = std::to_string(int(c.alignment)) + (c.turned ? " turned" : " plain");
        EXPECT_NEAR(at.x(), c.x, 0.5) << label;
        EXPECT_NEAR(at.y(), c.textY, 0.5) << label;
        // The seventh argument is the angle. args.value gives an invalid QVariant past the end, so
        // a missing angle also reads as 0.
        EXPECT_EQ(text.args.value(6).toDouble(), c.turned ? 180.0 : 0.0) << label;
        EXPECT_EQ(text.args[1].toString(), design.title);
    }

    // The lower title is never turned.
    surface->clearCalls();
    design.alignment = TitleAlignment::Left;
    design.size = QStringLiteral("14");
    page->setCurrentY(9500);
    PlaceLowerEndLabelText(*page, design, w, left);
    ASSERT_EQ(surface->calls().size(), 1);
    // With Left alignment the lower title starts 60 past left, at the current y. Six arguments
    // means no angle is passed.
    EXPECT_EQ(surface->calls()[0].args[0].toPointF(), QPointF(160, 9500));
    EXPECT_EQ(surface->calls()[0].args.size(), 6);
}

} // namespace
} // namespace orv::test
