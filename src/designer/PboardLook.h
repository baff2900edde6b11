#pragma once

#include "platform/Colors.h"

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

// Reads the section with each key's default. "Zpbr12" 0 exchanges the two
// outlines' border styles, any other value keeps them.
PboardLook readPboardLook();

} // namespace orv
