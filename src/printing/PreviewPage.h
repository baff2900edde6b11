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

// While it lives, the printer stands in the orientation that the print of a
// view puts its sheet in, so that the preview measures the sheet that will
// print: the shared page prints landscape unless the print code keeps the
// printer's own orientation; the panels alone and the icon sheet print as
// the printer stands. The printer's own orientation is put back after, so a
// preview never changes a later print. A printer that refuses the
// orientation keeps its own, as its print would after Ignore.
class PrintedSheetOrientation {
  public:
    PrintedSheetOrientation(Printer &printer, bool sharedPage);
    ~PrintedSheetOrientation();
    PrintedSheetOrientation(const PrintedSheetOrientation &) = delete;
    PrintedSheetOrientation &operator=(const PrintedSheetOrientation &) = delete;

  private:
    Printer &printer_;
    int own_;
};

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
