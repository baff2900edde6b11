#pragma once

#include "paint/PicEffects.h"

#include <QString>

#include <array>

namespace orv {

// The values of the filter window's sliders that a filter may take: the red,
// green and blue sliders and the brightness slider.
struct FilterSliderValues {
    int s0 = 0;
    int s1 = 0;
    int s2 = 0;
    int s3 = 0;
};

// One entry of the filter window's list and the filter it runs.
struct FilterEntry {
    const char *caption;
    void (*run)(QImage &picture, const FilterSliderValues &values, const RandomSource &random,
                const FilterProgress &progress);
};

inline constexpr int kFilterEntryCount = 24;
const std::array<FilterEntry, kFilterEntryCount> &filterEntries();

// Which slider groups an entry shows.
bool filterUsesColourSliders(int entry);
bool filterUsesBrightnessSlider(int entry);
// The colour sliders' range for an entry that uses them: percentages for
// "Adjust R/B/G", colour values for the others.
bool filterTakesPercentages(int entry);

// The filter list shows 12 rows of 22 pixels; its Top is -1 - 22 k while row k
// is the first shown. The Top after the entry gets the focus: the rows above
// the twelfth become the first shown when scrolled out above, the others the
// last shown when scrolled out below; otherwise the list stays.
inline constexpr int kFilterRowHeight = 22;
inline constexpr int kFilterRowsShown = 12;
int filterListTopForFocus(int entry, int listTop);

} // namespace orv
