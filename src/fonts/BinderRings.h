#pragma once

#include "platform/Colors.h"

#include <array>

namespace orv {

class Canvas;
class Printer;

// Where the binder-ring holes of the font catalogue go, as the ring controls
// hold it: how many rings, every centre's distance from the printable area's
// left edge, and each ring's distance from its top, in twips. The rings past
// the count keep their places but are not drawn.
struct RingSetup {
    static constexpr int kMaxRings = 10;
    static constexpr int kMinRings = 2;
    int count = 3;
    int x = 270;
    std::array<int, kMaxRings> y{1800, 7920, 14040, -1000, -1000, -1000, -1000, -1000, -1000, -1000};
};

// A hole of 450 twips (5/16 inch) across on paper.
inline constexpr double kRingRadiusTwips = 225;

// The set-up the font viewer prints with and the ring side edits.
RingSetup &ringSetup();

// The rings as outlines in the target's own coordinates (twips of paper,
// however the target is scaled); a count outside 2 to 10 draws none.
void DrawRings(Canvas &target, const RingSetup &rings, BgrColor color);
// On the printer's current page, in black, which also becomes its text colour.
void DrawPrinterRings(Printer &printer);
// On the small preview page, cleared first, in the caller's colour.
void DrawPreviewRings(Canvas &picScPort, BgrColor color);

} // namespace orv
