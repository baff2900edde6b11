#pragma once

#include "fonts/BinderRings.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace orv {

class Canvas;
class Printer;

// The printer's page in twips: the sheet, its unprintable left and top edges
// and the printable area (whole twips).
struct RingPage {
    double width = 0;
    double height = 0;
    int offX = 0;
    int offY = 0;
    int printableWidth = 0;
    int printableHeight = 0;
};
RingPage MeasureRingPage(Printer &printer);

// Where the ring view and its rulers go on screen for a page: the view fits
// its 6690 x 5550 box keeping the page's shape and shows the sheet as it
// prints, x from -offX (the paper's left edge) and y from the paper's top.
struct RingViewFit {
    double scale = 0; // screen twips a twip of paper (RingViewScale)
    QSizeF view;      // screen twips
    QRectF viewScale; // paper twips the view shows
    double horizontalRuler = 0;
    double verticalRuler = 0;
};
RingViewFit RingViewScale(const RingPage &page);

// The reach of the sliders: slider 0 from 250 twips left of the paper's edge,
// the positions down to the printable height + 2000.
int ringXMinimum(const RingPage &page);
int ringYMaximum(const RingPage &page);

// The holes, the dotted printable area and the green and navy centre lines
// with their arrowheads, on a view scaled by viewScale.
void DrawRingView(Canvas &view, const RingPage &page, const RingSetup &rings);

// The wood-grain strip behind a ruler: 469 x 25 pixels, or 25 x 469 upright.
QImage ringRulerWood(bool upright);

// How many whole units a ring ruler marks for a page length.
int ringRulerCount(double pageTwips);

// The position of ring slider index (0 across, else down) as the coordinates
// box shows it: inches in 64ths or whole millimetres.
QString ringCoordinatesText(int index, int twips, bool millimetres);

} // namespace orv
