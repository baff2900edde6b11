#pragma once

#include "icons/PaletteFile.h"

#include <functional>
#include <random>

namespace orv {

// The random numbers of Randomize: uniform in [0, 1), repeatable from a seed.
class PaletteRandomSource {
  public:
    explicit PaletteRandomSource(quint64 seed) : engine_(seed) {}
    // Seeded from the clock, as every Randomize is.
    static quint64 clockSeed();
    double next();

  private:
    std::mt19937_64 engine_;
};

// Every 15th cell (0, 15, 30, ...) gets a random colour; each cell after it
// adds 20 to the one before, capped at white. The value raises red first and
// carries into green, as plain addition on the stored colour does.
std::array<qint32, kPaletteCellCount> randomPaletteValues(const std::function<double()> &draw);
// The cells take those values: captions in plain decimal, colours with the
// randomised flag.
void randomizePalette(Palette &palette, PaletteRandomSource &random);
// A new palette: no name, every cell white with the caption "16777215".
Palette newPalette();

} // namespace orv
