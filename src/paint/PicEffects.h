#pragma once

#include <functional>

class QImage;

namespace orv {

// Told after each column how far a filter has come: a bar filled up to
// `filled` of a strip `scale` wide. Filters that read the picture through the
// pixel array fill the first half while loading it and the second half while
// writing; the direct filters fill the whole strip once.
using FilterProgress = std::function<void(int filled, int scale)>;

// A uniform random number r with 0 <= r < 1.
using RandomSource = std::function<double()>;

// The picture filters. Each changes the picture in place one pixel at a time;
// neighbours are always read as they were before the pass. Filters that leave
// a frame keep those pixels; a picture too small for the frame stays as it is.
void ApplyBrightness(QImage &picture, int amount, const FilterProgress &progress = {});
void ApplyAdjustRBG(QImage &picture, int redPercent, int greenPercent, int bluePercent,
                    const FilterProgress &progress = {});
void ApplySharpen(QImage &picture, double factor, const FilterProgress &progress = {});
void ApplyBlur(QImage &picture, const FilterProgress &progress = {});
void ApplyEmboss(QImage &picture, const FilterProgress &progress = {});
void ApplyGrayscale(QImage &picture, const FilterProgress &progress = {});
void InvertPicture(QImage &picture);
void ApplyDiffuse(QImage &picture, const RandomSource &random, const FilterProgress &progress = {});
void ApplyDarken(QImage &picture, double factor, const FilterProgress &progress = {});
void ApplyEmplodeByColor(QImage &picture, int red, int green, int blue, const FilterProgress &progress = {});
void ApplyEmbossByColor(QImage &picture, int red, int green, int blue, const FilterProgress &progress = {});
void ApplyInfuseByColor(QImage &picture, int red, int green, int blue, const FilterProgress &progress = {});
void ApplyAugateByColor(QImage &picture, int red, int green, int blue, const FilterProgress &progress = {});
void ApplyDilate(QImage &picture, int red, int green, int blue, const FilterProgress &progress = {});
void ApplySolarize(QImage &picture, int amount, const FilterProgress &progress = {});
// Sources 0 red, 1 green, 2 blue for the output red, green and blue.
void ApplyChannelMix(QImage &picture, int redSource, int greenSource, int blueSource,
                     const FilterProgress &progress = {});

} // namespace orv
