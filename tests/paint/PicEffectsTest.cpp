/*
 * Checks the in-place picture filters against small pictures whose every output pixel is known,
 * and checks properties on a patterned picture: invert undoes itself, diffuse depends only on its
 * draws, frames and too-small pictures stay untouched, and the progress callback reports its
 * steps. The table-driven test compares each pixel's RGB, with alpha masked off, against an
 * expected function given the fixture and its pixel. Diffuse takes its random draws from a
 * function the caller supplies, so a seeded engine or a fixed list makes its output repeatable.
 */
#include "paint/PicEffects.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace orv {
namespace {

QImage uniform(int w, int h, QRgb colour)
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Takes the picture by value, so the caller's picture is left alone and the changed copy is
// returned.
QImage with(QImage picture, int x, int y, QRgb colour)
{
    picture.setPixel(x, y, colour);
    return picture;
}

// True within frame pixels of any edge; on a 3x3 picture with frame 1, only (1, 1) is outside the
// frame.
bool inFrame(const QImage &p, int x, int y, int frame)
{
    return x < frame || y < frame || x >= p.width() - frame || y >= p.height() - frame;
}

struct FilterCase {
    const char *name;
    QImage fixture;
    std::function<void(QImage &)> apply;
    // The expected pixel at (x, y), given the fixture's pixel there.
    std::function<QRgb(const QImage &, int x, int y, QRgb before)> expected;
};

// What each filter makes of small pictures of known pixels, frames and
// picture edges included.
std::vector<FilterCase> filterCases()
{
    const QRgb white = qRgb(255, 255, 255);
    // Worked values: brightness +250 clips 5 and 250 to 255 and lifts 4 to 254; darken 3% takes
    // 200 to 194 and 100 to 97; blur averages eight whites and one black to 2040 / 9 = 226.7,
    // shown as 227 on every inner pixel of the 5x5, since each has (2, 2) among its neighbours.
    return {
        {"BrightnessUpSaturatesFromFive", uniform(2, 1, qRgb(5, 4, 250)), [](QImage &p) { ApplyBrightness(p, 250); },
         [](auto &, int, int, QRgb) { return qRgb(255, 254, 255); }},
        {"BrightnessDownEmptiesUpTo250", uniform(2, 1, qRgb(250, 251, 0)), [](QImage &p) { ApplyBrightness(p, -250); },
         [](auto &, int, int, QRgb) { return qRgb(0, 1, 0); }},
        {"AdjustTakesTheWholePartBelow", uniform(2, 2, qRgb(10, 200, 200)),
         [](QImage &p) { ApplyAdjustRBG(p, -15, -100, 100); }, [](auto &, int, int, QRgb) { return qRgb(8, 0, 255); }},
        {"SolarizeFoldsBelow138", uniform(3, 3, qRgb(100, 200, 5)), [](QImage &p) { ApplySolarize(p, -10); },
         [](auto &p, int x, int y, QRgb b) { return inFrame(p, x, y, 1) ? b : qRgb(165, 190, 255); }},
        {"GrayscaleKeepsColumnAndRowZero", uniform(3, 3, qRgb(255, 0, 0)), [](QImage &p) { ApplyGrayscale(p); },
         [](auto &, int x, int y, QRgb b) { return x == 0 || y == 0 ? b : qRgb(76, 76, 76); }},
        {"SharpenRoundsAHalfToEven", with(uniform(2, 2, qRgb(100, 100, 100)), 0, 0, qRgb(95, 95, 90)),
         [](QImage &p) { ApplySharpen(p, 0.1); },
         [](auto &, int x, int y, QRgb b) { return x == 1 && y == 1 ? qRgb(100, 100, 101) : b; }},
        {"BlurSpreadsOneBlackPixel", with(uniform(5, 5, white), 2, 2, qRgb(0, 0, 0)), [](QImage &p) { ApplyBlur(p); },
         [](auto &p, int x, int y, QRgb b) { return inFrame(p, x, y, 1) ? b : qRgb(227, 227, 227); }},
        {"EmbossOfAUniformPictureAndItsEdge", uniform(3, 3, qRgb(100, 0, 200)), [](QImage &p) { ApplyEmboss(p); },
         [](auto &, int x, int y, QRgb) { return x == 2 || y == 2 ? qRgb(229, 255, 73) : qRgb(128, 128, 128); }},
        {"EmbossEdgeOfBrightChannels", uniform(2, 2, qRgb(200, 200, 10)), [](QImage &p) { ApplyEmboss(p); },
         [](auto &, int x, int y, QRgb) { return x == 1 || y == 1 ? qRgb(73, 0, 117) : qRgb(128, 128, 128); }},
        {"EmbossFoldsEachChannelByItself", with(uniform(2, 2, qRgb(0, 0, 0)), 0, 0, white),
         [](QImage &p) { ApplyEmboss(p); },
         [](auto &, int x, int y, QRgb) { return x == 0 && y == 0 ? qRgb(127, 1, 0) : qRgb(129, 255, 127); }},
        {"EmbossByColorAddsTheValuesInside", uniform(4, 4, qRgb(90, 90, 90)),
         [](QImage &p) { ApplyEmbossByColor(p, 10, 20, 300); },
         [](auto &p, int x, int y, QRgb b) { return inFrame(p, x, y, 1) ? b : qRgb(10, 20, 255); }},
        {"ChannelMixLiftsByRedOverTwenty", uniform(2, 2, qRgb(255, 0, 0)),
         [](QImage &p) { ApplyChannelMix(p, 1, 1, 0); }, [](auto &, int, int, QRgb) { return qRgb(12, 12, 255); }},
        {"DarkenByThreePercent", uniform(2, 2, qRgb(200, 100, 0)), [](QImage &p) { ApplyDarken(p, 0.03); },
         [](auto &, int, int, QRgb) { return qRgb(194, 97, 0); }},
        {"InfuseOnBlackTakesGreenAndBlueAsOne", uniform(3, 3, qRgb(0, 0, 0)),
         [](QImage &p) { ApplyInfuseByColor(p, 200, 90, 90); }, [](auto &, int, int, QRgb) { return qRgb(141, 0, 0); }},
        {"AugateIgnoresItsValues", uniform(2, 2, qRgb(100, 50, 20)), [](QImage &p) { ApplyAugateByColor(p, 0, 7, 9); },
         [](auto &, int, int, QRgb) { return qRgb(150, 40, 150); }},
        {"DilateTakesAZeroValueAsOne", uniform(3, 3, qRgb(100, 50, 200)), [](QImage &p) { ApplyDilate(p, 0, 255, 2); },
         [](auto &p, int x, int y, QRgb b) { return inFrame(p, x, y, 1) ? b : qRgb(10, 0, 78); }},
    };
}

TEST(PicEffects, FiltersGiveTheirKnownPixels)
{
    for (const FilterCase &c : filterCases()) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so the fixture stays intact for the expected
        // function.
        QImage picture = c.fixture;
        c.apply(picture);
        // A filter must keep the picture's size.
        ASSERT_EQ(picture.size(), c.fixture.size());
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                EXPECT_EQ(picture.pixel(x, y) & 0xFFFFFF, c.expected(c.fixture, x, y, c.fixture.pixel(x, y)) & 0xFFFFFF)
                    << "at " << x << ", " << y;
    }
}

// Each channel varies along both axes by fixed multipliers mod 256, so any moved or swapped pixel
// shows up; at (0, 0) all three channels are 0.
QImage mixedPicture(int w, int h)
{
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 91) % 256, (x * y * 13) % 256));
    return picture;
}

TEST(PicEffects, InvertAndEmplodeByWhiteBothGiveTheComplement)
{
    const QImage original = mixedPicture(5, 4);
    QImage inverted = original;
    InvertPicture(inverted);
    QImage emploded = original;
    ApplyEmplodeByColor(emploded, 255, 255, 255);
    // Emploding by white matches inverting, pixel for pixel.
    EXPECT_EQ(inverted, emploded);
    EXPECT_EQ(inverted.pixel(0, 0) & 0xFFFFFF, qRgb(255, 255, 255) & 0xFFFFFF);
    // Inverting a second time gives back the original.
    InvertPicture(inverted);
    EXPECT_EQ(inverted, original);
}

TEST(PicEffects, DiffuseKeepsItsFrameAndRepeatsUnderOneSeed)
{
    const QImage original = mixedPicture(9, 8);
    const auto diffused = [&original](unsigned seed) {
        // A fresh engine for each call, so the same seed replays the same draws.
        std::mt19937 engine(seed);
        std::uniform_real_distribution<double> uniformDraw(0.0, 1.0);
        QImage picture = original;
        ApplyDiffuse(picture, [&] { return uniformDraw(engine); });
        return picture;
    };
    const QImage first = diffused(7);
    EXPECT_EQ(first, diffused(7));
    // A different seed changes at least one pixel, and the diffused picture differs from the
    // original.
    EXPECT_NE(first, diffused(8));
    EXPECT_NE(first, original);
    // The two-pixel frame left unchanged matches the reach of ±2 tested below.
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
            if (inFrame(original, x, y, 2)) {
                EXPECT_EQ(first.pixel(x, y), original.pixel(x, y)) << "at " << x << ", " << y;
            }
}

TEST(PicEffects, DiffuseOffsetsSpanTwoPixelsEachWay)
{
    // Draws just under 1 give +2 and draws of 0 give -2: red comes from two
    // rows below, green from two columns to the left.
    QImage picture = mixedPicture(7, 7);
    const QImage original = picture;
    const double draws[] = {0.9999, 0.0, 0.5};
    // next walks the three draws in order and starts over after the third.
    int next = 0;
    ApplyDiffuse(picture, [&] { return draws[next++ % 3]; });
    // For y from 2 to 3 the red source row y + 2 is at most 5, and for x from 2 to 3 the green
    // source column x - 2 is at least 0, all inside the 7x7 picture.
    for (int y = 2; y <= 3; ++y)
        for (int x = 2; x <= 3; ++x) {
            EXPECT_EQ(qRed(picture.pixel(x, y)), qRed(original.pixel(x, y + 2)));
            EXPECT_EQ(qGreen(picture.pixel(x, y)), qGreen(original.pixel(x - 2, y)));
            EXPECT_EQ(qBlue(picture.pixel(x, y)), qBlue(original.pixel(x, y)));
        }
}

TEST(PicEffects, PicturesTooSmallForTheFrameStayUnchanged)
{
    // Each filter here leaves a frame unchanged; the pictures given are too narrow to have any
    // pixel inside it.
    const std::vector<std::pair<const char *, std::function<void(QImage &)>>> framed = {
        {"Solarize", [](QImage &p) { ApplySolarize(p, -10); }},
        {"Blur", [](QImage &p) { ApplyBlur(p); }},
        {"EmbossByColor", [](QImage &p) { ApplyEmbossByColor(p, 9, 9, 9); }},
        {"Dilate", [](QImage &p) { ApplyDilate(p, 3, 3, 3); }},
        {"Diffuse", [](QImage &p) { ApplyDiffuse(p, [] { return 0.0; }); }},
    };
    for (const auto &[name, apply] : framed) {
        SCOPED_TRACE(name);
        // Width 2 leaves no pixel outside a one-pixel frame, and diffuse's two-pixel frame needs
        // width 4 for the same.
        const QImage original = mixedPicture(std::string(name) == "Diffuse" ? 4 : 2, 5);
        QImage picture = original;
        apply(picture);
        EXPECT_EQ(picture, original);
    }
}

TEST(PicEffects, ProgressFillsTheStripColumnByColumn)
{
    std::vector<std::pair<int, int>> steps;
    // Records each (filled, scale) pair the filter reports.
    const FilterProgress record = [&steps](int filled, int scale) { steps.emplace_back(filled, scale); };

    // Through the array: the load fills the first half, the pass the second.
    QImage picture = uniform(3, 2, qRgb(1, 2, 3));
    ApplyGrayscale(picture, record);
    // Scale 6 is twice the three columns, and filled runs from 0 to 5, one step per column in each
    // half.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}}));

    steps.clear();
    ApplyBrightness(picture, 1, record);
    // Brightness reports against the width alone, 3, and its steps run from 0 up to the full
    // width.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
}

} // namespace
} // namespace orv
