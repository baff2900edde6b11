/*
 * Holds the filter window's list: 24 entries, each a caption and a plain function pointer. That
 * pointer runs its filter on the picture with the slider values, a random source and progress. The
 * lambdas capture nothing, so each converts to that pointer type. The predicates choose slider
 * groups and ranges by an entry's position in the table, and filterListTopForFocus works out how
 * far the list must scroll to show an entry.
 */
#include "paint/FilterList.h"

#include <QImage>

namespace orv {
namespace {

// These positions index the table below; moving an entry there changes which sliders it gets.
constexpr int kBrightnessEntry = 0;
constexpr int kAdjustEntry = 9;
constexpr int kLastColourEntry = 14;

// Each weight triple makes its own function with the shared signature: "C1" calls ApplyChannelMix
// with 1, 1, 0.
template <int Red, int Green, int Blue>
void channelMixEntry(QImage &p, const FilterSliderValues &, const RandomSource &, const FilterProgress &progress)
{
    ApplyChannelMix(p, Red, Green, Blue, progress);
}

} // namespace

const std::array<FilterEntry, kFilterEntryCount> &filterEntries()
{
    using V = FilterSliderValues;
    using R = RandomSource;
    using P = FilterProgress;
    static const std::array<FilterEntry, kFilterEntryCount> entries = {{
        {"Brightness", [](QImage &p, const V &v, const R &, const P &g) { ApplyBrightness(p, v.s3, g); }},
        {"Sharpen", [](QImage &p, const V &, const R &, const P &g) { ApplySharpen(p, 0.1, g); }},
        {"Sharpen More", [](QImage &p, const V &, const R &, const P &g) { ApplySharpen(p, 0.3, g); }},
        {"Blur", [](QImage &p, const V &, const R &, const P &g) { ApplyBlur(p, g); }},
        {"Emboss", [](QImage &p, const V &, const R &, const P &g) { ApplyEmboss(p, g); }},
        {"Grayscale", [](QImage &p, const V &, const R &, const P &g) { ApplyGrayscale(p, g); }},
        {"Invert", [](QImage &p, const V &, const R &, const P &) { InvertPicture(p); }},
        {"Diffuse", [](QImage &p, const V &, const R &r, const P &g) { ApplyDiffuse(p, r, g); }},
        {"Darken", [](QImage &p, const V &, const R &, const P &g) { ApplyDarken(p, 0.03, g); }},
        {"Adjust R/B/G", [](QImage &p, const V &v, const R &, const P &g) { ApplyAdjustRBG(p, v.s0, v.s1, v.s2, g); }},
        {"EmplodeByColor",
         [](QImage &p, const V &v, const R &, const P &g) { ApplyEmplodeByColor(p, v.s0, v.s1, v.s2, g); }},
        {"EmbossByColor",
         [](QImage &p, const V &v, const R &, const P &g) { ApplyEmbossByColor(p, v.s0, v.s1, v.s2, g); }},
        {"InfuseByColor",
         [](QImage &p, const V &v, const R &, const P &g) { ApplyInfuseByColor(p, v.s0, v.s1, v.s2, g); }},
        {"AugateByColor",
         [](QImage &p, const V &v, const R &, const P &g) { ApplyAugateByColor(p, v.s0, v.s1, v.s2, g); }},
        {"DilateInvert",
         [](QImage &p, const V &v, const R &, const P &g) {
             // The dilated picture is inverted in place after ApplyDilate returns.
             ApplyDilate(p, v.s0, v.s1, v.s2, g);
             InvertPicture(p);
         }},
        {"Solarize", [](QImage &p, const V &, const R &, const P &g) { ApplySolarize(p, -10, g); }},
        {"C1", channelMixEntry<1, 1, 0>},
        {"C2", channelMixEntry<0, 1, 1>},
        {"C3", channelMixEntry<1, 1, 2>},
        {"C4", channelMixEntry<1, 2, 1>},
        {"C5", channelMixEntry<1, 0, 1>},
        {"C6", channelMixEntry<2, 2, 1>},
        {"C7", channelMixEntry<2, 1, 2>},
        {"C8", channelMixEntry<1, 2, 2>},
    }};
    return entries;
}

bool filterUsesColourSliders(int entry)
{
    // Entries 9 to 14, "Adjust R/B/G" to "DilateInvert", are the ones whose filters read s0, s1
    // and s2.
    return entry >= kAdjustEntry && entry <= kLastColourEntry;
}

bool filterUsesBrightnessSlider(int entry)
{
    return entry == kBrightnessEntry;
}

bool filterTakesPercentages(int entry)
{
    return entry == kAdjustEntry;
}

int filterListTopForFocus(int entry, int listTop)
{
    if (entry < kFilterRowsShown) {
        const int firstShown = -1 - kFilterRowHeight * entry;
        // With entry 3, firstShown is -1 - 66 = -67. At listTop -133, with row 6 first, -133 <=
        // -89 holds, so the list moves to -67. At listTop -1 the entry is already shown and the
        // list stays.
        return listTop <= firstShown - kFilterRowHeight ? firstShown : listTop;
    }
    // An entry past the eleventh becomes the last of 12 shown rows: entry 15 gives firstRow 4 and
    // lastShown -89. With listTop -1 (rows 0 to 11 shown), -1 >= -67 holds and -89 is returned.
    const int firstRow = entry - kFilterRowsShown + 1;
    const int lastShown = -1 - kFilterRowHeight * firstRow;
    return listTop >= lastShown + kFilterRowHeight ? lastShown : listTop;
}

} // namespace orv
