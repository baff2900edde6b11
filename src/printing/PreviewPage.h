#pragma once

#include <QPointF>
#include <QSizeF>

namespace orv {

class Canvas;
class Printer;
struct PrintDesign;

// The preview's page: the printer's sheet in a user scale of page twips, so
// that the print placement routines draw on it with the numbers of paper.

// The page box's largest size on screen, twips.
inline constexpr QSizeF kPreviewBoxTwips{6690, 5025};

// The factor from page to screen, equal on both axes, and the box's size
// for it: a page wider than the box's proportion keeps the box's width.
struct PageFit {
    double f = 1;
    QSizeF box;
};
PageFit fitPage(QSizeF boxTwips, QSizeF pageTwips);

// The printable area of the printer's sheet, twips in the current orientation.
struct PrintableArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double bottomMargin = 0;
};
PrintableArea measurePrintableArea(Printer &printer);
// The red dotted box of the printable area.
void DrawPrintableArea(Canvas &box, const PrintableArea &area);

// The three views of the insert set at their stored offsets. The printer
// counts from the printable area's corner, so every view is drawn shifted by
// origin (that corner) to show a panel where the printer puts it.
void DrawBothPanels(Canvas &box, const PrintDesign &design, double f, QPointF origin);
void DrawBottomPanel(Canvas &box, const PrintDesign &design, double f, QPointF origin);
void DrawTopPanel(Canvas &box, const PrintDesign &design, QPointF origin);

} // namespace orv
