#pragma once

namespace orv {

struct DesignControls;

// Gives the three title labels the font the format holders name (family in
// Label3, bold and italic in Label7 and Label8, size in Label9): the chosen
// size on the measuring label, two points less on the strips.
void restyleTitleLabels(DesignControls &controls);

// Shows the title box's text on the strips and the measuring label.
void showTitleOnLabels(DesignControls &controls);

} // namespace orv
