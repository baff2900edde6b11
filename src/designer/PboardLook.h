#pragma once

#include "platform/Colors.h"

#include <array>

namespace orv {

// The look of the selection outlines and of the paste box's centre marker,
// kept in the settings section "Pboard" (written by the zoom window). Draw
// modes and border styles are the shapes' codes: 13 copy pen, 6 inside
// solid, 3 dotted.
struct OutlineLook {
    int drawMode = 13;
    BgrColor borderColor{0};
    int borderStyle = 1;
};

struct PboardLook {
    OutlineLook first;  // shpScale(4) and (6): the outline that marks a selection
    OutlineLook second; // shpScale(5) and (7): the outline that follows a drag
    OutlineLook marker; // the centre markers
    bool markerOpaque = false;
    BgrColor markerBackColor{0};
};

// The twelve keys "Zpbr1".."Zpbr12", each with its default and the range of
// the zoom window's control that sets it.
struct PboardSetting {
    const char *key;
    int fallback;
    int low;
    int high;
};
inline constexpr int kPboardSettingCount = 12;
const std::array<PboardSetting, kPboardSettingCount> &pboardSettings();
// The stored values; one that is not a whole number in its range takes its key's default.
std::array<int, kPboardSettingCount> readPboardValues();
void writePboardValues(const std::array<int, kPboardSettingCount> &values);

// Reads the section with each key's default. "Zpbr12" 0 exchanges the two
// outlines' border styles, any other value keeps them.
PboardLook readPboardLook();

} // namespace orv
