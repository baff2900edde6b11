/*
 * Tests the end-label title limit, the setters and the layout against a fake width measurer, plus
 * the real measurer's metrics. Each Fixture builds an EndLabelFormat with two callbacks. The
 * measurer reads the fixture's FakeWidths, so a test can change perCharacter between calls. The
 * beep callback counts beeps. From the cases, 13 plain characters (6500 twips) fit and a 14th is
 * cut.
 */
#include "designer/EndLabelFormat.h"
#include "designer/EndLabelLayout.h"

#include <QFont>
#include <gtest/gtest.h>

namespace orv {
namespace {

// A measurer whose widths the tests choose: 500 twips a character at size 14
// and plain style; bold adds 20 twips a character, each point of size 30.
struct FakeWidths {
    int perCharacter = 500;
    int operator()(const QString &text, const EndLabelFont &font) const
    {
        // Examples: bold at size 14 gives 520 a character, plain at size 20 gives 500 + 6 × 30 =
        // 680, and size 8 gives 320.
        const int each = perCharacter + (font.bold ? 20 : 0) + (font.size - 14) * 30;
        return int(text.size()) * each;
    }
};

struct Fixture {
    FakeWidths widths;
    int beeps = 0;
    // Both lambdas capture this, so a Fixture must stay where it was built and must not be copied.
    EndLabelFormat format{[this](const QString &t, const EndLabelFont &f) { return widths(t, f); },
                          [this] { ++beeps; }};
    Fixture()
    {
        EndLabelFont plain;
        // The default font is bold (the menu test expects "bold" ticked after setFont({})), so
        // clearing it makes 500 the starting width.
        plain.bold = false;
        format.setFont(plain);
    }
};

TEST(EndLabelTitleLimit, TypingAndPastingKeepTheLongestFittingBeginningWithABeepPerCharacter)
{
    struct Case {
        const char *typed;
        const char *kept;
        int beeps;
    };
    // Each removed character beeps once: 20 typed, 13 kept, 7 beeps.
    const Case cases[] = {
        {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM", 0},        // 13 × 500 = 6500: fits
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLM", 1},       // the 14th is cut
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLM", 7}, // a paste
        {"", "", 0},
    };
    for (const Case &c : cases) {
        Fixture f;
        f.format.setTitle(QString::fromLatin1(c.typed));
        EXPECT_EQ(f.format.title(), QString::fromLatin1(c.kept)) << c.typed;
        EXPECT_EQ(f.beeps, c.beeps) << c.typed;
    }
}

TEST(EndLabelTitleLimit, ACutTitleIsReportedEvenWhenItEndsAsItWas)
{
    Fixture f;
    f.format.setTitle(QStringLiteral("ABCDEFGHIJKLM"));
    QStringList reported;
    QObject::connect(&f.format, &EndLabelFormat::titleChanged,
                     [&](const QString &title, bool cut) { reported << title + (cut ? "|cut" : ""); });
    f.format.setTitle(QStringLiteral("ABCDEFGHIXJKLM"));   // a character typed in the middle
    // The signal fires once with the cut flag, and the cut takes the final character rather than
    // the one inserted.
    EXPECT_EQ(reported, QStringList{"ABCDEFGHIXJKL|cut"}); // the last one goes, not the typed one
}

TEST(EndLabelTitleLimit, TheArrowShowsAboveSixThousandFourHundredAndKeepsItsStateAtIt)
{
    struct Case {
        int width;
        bool shownBefore;
        bool shownAfter;
    };
    // Above 6400 the arrow shows and below it hides. At exactly 6400 it keeps its previous state.
    // A first title measured at 6401 sets the starting state to shown.
    const Case cases[] = {
        {6399, true, false}, {6400, true, true}, {6400, false, false}, {6401, false, true}, {6500, false, true},
    };
    for (const Case &c : cases) {
        Fixture f;
        f.widths.perCharacter = 6401;
        if (c.shownBefore)
            f.format.setTitle(QStringLiteral("x"));
        ASSERT_EQ(f.format.limitArrowShown(), c.shownBefore);
        f.widths.perCharacter = c.width;
        f.format.setTitle(QStringLiteral("y"));
        EXPECT_EQ(f.format.limitArrowShown(), c.shownAfter) << c.width;
    }
}

TEST(EndLabelTitleLimit, AStyleChangeCutsItsFirstCharacterSilentlyAndBeepsForTheRest)
{
    struct Case {
        const char *what;
        std::function<void(EndLabelFormat &)> change;
        int kept;
        int beeps;
    };
    const Case cases[] = {
        // 13 × 520 = 6760: 12 × 520 = 6240 fits after one silent cut.
        {"bold", [](EndLabelFormat &m) { m.setBold(true); }, 12, 0},
        // size 14 → 12 then back is not a cut; size 8 never cuts.
        {"smaller", [](EndLabelFormat &m) { m.setSize(8); }, 13, 0},
        // Italic and the family are measured alike by the fake: no cut.
        {"family", [](EndLabelFormat &m) { m.setFamily(QStringLiteral("Wide")); }, 13, 0},
        // The font dialog at 20 points: 680 a character, 9 fit: 1 silent + 3 beeps.
        {"dialog",
         [](EndLabelFormat &m) {
             m.setFont({QStringLiteral("Arial"), false, false, 20});
         },
         9, 3},
    };
    for (const Case &c : cases) {
        Fixture f;
        // Thirteen characters fill 6500 exactly, so any change that widens a character forces a
        // cut.
        f.format.setTitle(QStringLiteral("ABCDEFGHIJKLM"));
        c.change(f.format);
        EXPECT_EQ(f.format.title().size(), c.kept) << c.what;
        EXPECT_EQ(f.beeps, c.beeps) << c.what;
    }
}

TEST(EndLabelTitleLimit, AFamilyFromTheListNeverCutsButTheNextEditDoes)
{
    Fixture f;
    f.format.setTitle(QStringLiteral("ABCDEFGHIJKLM"));
    f.widths.perCharacter = 600; // a wider family
    f.format.setFamily(QStringLiteral("Wider"));
    EXPECT_EQ(f.format.title().size(), 13);
    f.format.setTitle(f.format.title() + "N");
    // The edit adds a 14th character at 600 each. Only 10 fit (6000), and all 4 removed characters
    // beep, because a typed edit has no silent cut.
    EXPECT_EQ(f.format.title(), QStringLiteral("ABCDEFGHIJ")); // 10 × 600 = 6000
    EXPECT_EQ(f.beeps, 4);
}

TEST(EndLabelFormatSetters, SignalOnlyARealChange)
{
    Fixture f;
    int changes = 0;
    for (auto signal :
         {&EndLabelFormat::fontChanged, &EndLabelFormat::alignmentChanged, &EndLabelFormat::backgroundChanged})
        QObject::connect(&f.format, signal, [&] { ++changes; });
    // Size 14, left alignment and a transparent background are the defaults, so these calls change
    // nothing and must not signal.
    f.format.setSize(14);
    f.format.setAlignment(EndLabelAlignment::Left);
    f.format.setOpaque(false);
    EXPECT_EQ(changes, 0);
    f.format.setSize(10);
    f.format.setAlignment(EndLabelAlignment::Right);
    f.format.setOpaque(true);
    EXPECT_EQ(changes, 3);
    // The strip size is two less than the chosen size: 10 gives 8.
    EXPECT_EQ(f.format.font().stripSize(), 8);
}

TEST(EndLabelLayout, AlignmentPlacesTheLabels)
{
    struct Case {
        EndLabelAlignment alignment;
        EndLabelLefts lefts;
    };
    // Widths: upper 1000, lower 1200, measuring 2000.
    const Case cases[] = {
        {EndLabelAlignment::Left, {120, 120, 1060, 45}},
        {EndLabelAlignment::Center, {1472, 1372, 2390, 1290}},
        {EndLabelAlignment::Right, {2945, 2745, 5600, 2520}},
    };
    for (const Case &c : cases) {
        const EndLabelLefts lefts = endLabelLefts(c.alignment, 1000, 1200, 2000);
        EXPECT_EQ(lefts.upper, c.lefts.upper);
        EXPECT_EQ(lefts.lower, c.lefts.lower);
        EXPECT_EQ(lefts.measuring, c.lefts.measuring);
        EXPECT_EQ(lefts.samples, c.lefts.samples);
    }
    // A strip top of 240 is expected to map to 45, the same value as the left of the samples in
    // the Left case.
    EXPECT_EQ(endLabelStripTop(240), 45);
}

TEST(EndLabelFont, TheStripsShowTwoPointsLessThanTheChosenSize)
{
    // Each standard size prints as chosen, while the strips use two points less.
    const std::pair<int, int> sizes[] = {{8, 6}, {9, 7}, {10, 8}, {11, 9}, {12, 10}, {14, 12}};
    for (const auto &[chosen, strip] : sizes) {
        EndLabelFont font;
        font.size = chosen;
        EXPECT_EQ(font.printFont().pointSizeF(), chosen);
        EXPECT_EQ(font.stripFont().pointSizeF(), strip);
    }
}

TEST(EndLabelFont, TheRealMeasurerTakesArialAsItsMetricTwinAtNinetySixDots)
{
    // The limit means what it meant only if Arial measures as Arial does.
    EndLabelFont arial;
    EndLabelFont twin;
    twin.family = QStringLiteral("Liberation Sans");
    const QString title = QStringLiteral("Master CD Collection");
    // Liberation Sans is expected to measure exactly as the default family, so widths, and thus
    // the limit, match.
    EXPECT_EQ(measureEndLabelText(title, arial), measureEndLabelText(title, twin));
    // 14 points are 19 pixels: "M" of bold Arial is 0.833 em, 16 pixels.
    EXPECT_EQ(measureEndLabelText(QStringLiteral("M"), arial), 16 * 15);
}

} // namespace
} // namespace orv
