/*
 * Builds random and blank palettes. randomPaletteValues turns a stream of draws into 380 colour
 * values, and randomizePalette feeds it from a PaletteRandomSource and marks every colour with the
 * randomised flag.
 */
#include "icons/PaletteRandom.h"

#include <QDateTime>

#include <cmath>

namespace orv {
namespace {

constexpr qint32 kPaletteWhite = 0xFFFFFF;
constexpr int kRandomRun = 15;
constexpr qint32 kRandomRunStep = 20;

} // namespace

quint64 PaletteRandomSource::clockSeed()
{
    return quint64(QDateTime::currentMSecsSinceEpoch());
}

double PaletteRandomSource::next()
{
    // 53 random bits: never 1.
    return double(engine_() >> 11) * 0x1.0p-53;
}

std::array<qint32, kPaletteCellCount> randomPaletteValues(const std::function<double()> &draw)
{
    std::array<qint32, kPaletteCellCount> values{};
    double v = 0;
    for (int i = 0; i < kPaletteCellCount; ++i) {
        if (i % kRandomRun == 0)
            v = kPaletteWhite * draw();
        else
            v = std::min(v + kRandomRunStep, double(kPaletteWhite));
        values[size_t(i)] = qint32(std::nearbyint(v));
    }
    return values;
}

void randomizePalette(Palette &palette, PaletteRandomSource &random)
{
    const auto values = randomPaletteValues([&random] { return random.next(); });
    for (int i = 0; i < kPaletteCellCount; ++i) {
        PaletteCell &cell = palette.cells[size_t(i)];
        cell.caption = QString::number(values[size_t(i)]);
        // back and fore get the same value, so the caption's number matches the cell's colour
        // without the flag.
        cell.back = cell.fore = values[size_t(i)] | kRandomColorFlag;
    }
}

Palette newPalette()
{
    Palette palette;
    for (PaletteCell &cell : palette.cells)
        cell = {QString::number(kPaletteWhite), kPaletteWhite, kPaletteWhite};
    return palette;
}

} // namespace orv
