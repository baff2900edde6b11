#pragma once

#include <QString>

namespace orv {

class Canvas;

// "- - … - 35% - … -": the progress strip's percent text, the number rounded to whole.
QString percentBarText(double percent);
// "- - … - Printing Map  3 - … -": the tube's second text.
QString mapNumberBarText(int number);

// The progress strip of the character map printing, drawn in ProgressDrawMode.
// Mode 1 is one bar of value of maximum; mode 2 splits the strip: that bar in
// its upper half and number of count in its lower half. Any other mode only
// clears. A maximum or count of 0 leaves its bar empty.
void DrawPercentBar(Canvas &target, double value, double maximum, int mode, double count = 0, double number = 0);

} // namespace orv
