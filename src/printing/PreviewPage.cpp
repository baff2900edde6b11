/*
 * Draws the print preview's page: the printer's sheet scaled into a box on screen, the printable
 * area as a frame, and the insert-set panels placed by the same placement routines the print uses.
 * fitPage picks the scale and measurePrintableArea reads the margins. Each Draw view shifts the
 * box's scale origin to the printable corner for its duration, reads the stored corners, and draws
 * pictures, strips, titles and lines in a fixed order. PrintedSheetOrientation lets the measuring
 * see the orientation the print will use.
 */
#include "printing/PreviewPage.h"

#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "platform/VbRuntime.h"
#include "printing/PrintCodes.h"
#include "printing/PrintDesign.h"
#include "printing/PrintPlacement.h"

#include <cmath>

namespace orv {
namespace {

constexpr BgrColor kPrintableAreaColor{0x0000FF};

// Moves the page's origin to the printable area's corner while a view
// draws, and back to the paper's corner after.
class PreviewPrinterOrigin {
  public:
    // Lowering ScaleLeft and ScaleTop by the origin puts coordinate 0 at the printable corner.
    // With an origin of (300, 250), a panel at left 100 appears 400 twips from the paper's edge.
    PreviewPrinterOrigin(Canvas &box, QPointF origin) : box_(box), left_(box.scaleLeft()), top_(box.scaleTop())
    {
        box_.setScaleLeft(left_ - origin.x());
        box_.setScaleTop(top_ - origin.y());
    }
    ~PreviewPrinterOrigin()
    {
        box_.setScaleLeft(left_);
        box_.setScaleTop(top_);
    }
    PreviewPrinterOrigin(const PreviewPrinterOrigin &) = delete;
    PreviewPrinterOrigin &operator=(const PreviewPrinterOrigin &) = delete;

  private:
    Canvas &box_;
    double left_;
    double top_;
};

// Called again after each picture or text step, so the lines that follow are drawn 1 wide, black
// and solid whatever that step left set.
void previewBlackPen(Canvas &box)
{
    box.setDrawWidth(1);
    box.setForeColor(BgrColor(0));
    box.setDrawStyle(DrawStyle::Solid);
}

void previewTextBackground(Canvas &box, const PrintDesign &design)
{
    if (design.background == TitleBackground::None)
        return;
    // None leaves the transparency as it was; any other background sets it on only for
    // Transparent.
    box.setFontTransparent(design.background == TitleBackground::Transparent);
}

void previewTitles(Canvas &box, const PrintDesign &design, double f, int left, int top)
{
    // The title width is measured once in the scaled font and serves both the upper and the lower
    // label text.
    box.setFont(endLabelTitleFont(design, f));
    const double width = box.textWidth(design.title);
    box.setForeColor(design.titleColor);
    // The current Y is placed so that the text's height is centred on the label's middle line.
    box.setCurrentY(top + printgeometry::kUpperTitleMiddle - design.upperTitleHeight / 2.0);
    PlaceUpperEndLabelText(box, design, width, left);
    box.setCurrentY(top + printgeometry::kLowerTitleMiddle - design.lowerTitleHeight / 2.0);
    PlaceLowerEndLabelText(box, design, width, left);
}

} // namespace

PrintedSheetOrientation::PrintedSheetOrientation(Printer &printer, bool sharedPage)
    : printer_(printer), own_(printer.orientation())
{
    // The panels alone, and a shared page whose print code keeps the printer's orientation, leave
    // the printer as it stands.
    if (!sharedPage || printCodeOn(kCodeLandscape))
        return;
    try {
        printer_.setOrientation(kLandscape);
    } catch (const vb::VbError &) {
    }
}

PrintedSheetOrientation::~PrintedSheetOrientation()
{
    // Only a changed orientation is set back, so a printer that refused the change gets no second
    // call.
    if (printer_.orientation() == own_)
        return;
    try {
        printer_.setOrientation(own_);
    } catch (const vb::VbError &) {
    }
}

PageFit fitPage(QSizeF boxTwips, QSizeF pageTwips)
{
    // The smaller of the two ratios keeps the whole page inside the box. A 15840 x 12240 landscape
    // page in the 6690 x 5025 box gives 0.411 against 0.422, so the box becomes about 6503 x 5025.
    const double a = boxTwips.height() / pageTwips.height();
    const double b = boxTwips.width() / pageTwips.width();
    if (a < b)
        return {a, QSizeF(pageTwips.width() * a, boxTwips.height())};
    return {b, QSizeF(boxTwips.width(), pageTwips.height() * b)};
}

PrintableArea measurePrintableArea(Printer &printer)
{
    PrintableArea area;
    area.left = std::round(printer.offsetLeft());
    area.top = std::round(printer.offsetTop());
    area.width = std::round(printer.printableWidth());
    area.height = std::round(printer.printableHeight());
    // The bottom margin is what remains below the printable area: a sheet 15840 high, with 15200
    // printable and 300 above, leaves 340.
    area.bottomMargin = std::round(printer.height() - printer.printableHeight() - printer.offsetTop());
    return area;
}

void DrawPrintableArea(Canvas &box, const PrintableArea &area)
{
    box.setCurrentX(0);
    box.setCurrentY(0);
    box.setDrawStyle(DrawStyle::Dot);
    box.line(QPointF(area.left, area.top), QPointF(area.left + area.width, area.top + area.height), kPrintableAreaColor,
             LineShape::Box);
    box.setDrawStyle(DrawStyle::Solid);
}

void DrawBothPanels(Canvas &box, const PrintDesign &design, double f, QPointF origin)
{
    const PreviewPrinterOrigin shifted(box, origin);
    const PanelCorners at = readSharedPageCorners();
    if (design.bottomExists)
        PlaceBottomPicture(box, design, at.bottomLeft, at.bottomTop);
    if (design.topExists)
        PlaceTopPicture(box, design, at.topLeft, at.topTop);
    previewBlackPen(box);
    DrawTopCuttingLines(box, readTopPanelStyle(), at.topLeft, at.topTop);
    // The strips show what their images hold, picture or not.
    PlaceUpperEndLabel(box, design, at.bottomLeft, at.bottomTop);
    PlaceLowerEndLabel(box, design, at.bottomLeft, at.bottomTop);
    previewTextBackground(box, design);
    previewTitles(box, design, f, at.bottomLeft, at.bottomTop);
    previewBlackPen(box);
    DrawBottomOutline(box, at.bottomLeft, at.bottomTop, StripLines::AsLines);
}

void DrawBottomPanel(Canvas &box, const PrintDesign &design, double f, QPointF origin)
{
    const PreviewPrinterOrigin shifted(box, origin);
    const PanelCorners at = readSinglePageCorners();
    previewBlackPen(box);
    previewTextBackground(box, design);
    // In this view the strips are drawn only when they exist, and the titles go on before the
    // picture.
    if (design.upperStripExists)
        PlaceUpperEndLabel(box, design, at.bottomLeft, at.bottomTop);
    if (design.lowerStripExists)
        PlaceLowerEndLabel(box, design, at.bottomLeft, at.bottomTop);
    previewTitles(box, design, f, at.bottomLeft, at.bottomTop);
    previewBlackPen(box);
    if (design.bottomExists)
        PlaceBottomPicture(box, design, at.bottomLeft, at.bottomTop);
    DrawBottomOutline(box, at.bottomLeft, at.bottomTop, StripLines::AsLines);
    DrawUpperStripBox(box, at.bottomLeft, at.bottomTop);
    DrawLowerStripBox(box, at.bottomLeft, at.bottomTop);
}

void DrawTopPanel(Canvas &box, const PrintDesign &design, QPointF origin)
{
    const PreviewPrinterOrigin shifted(box, origin);
    const PanelCorners at = readSinglePageCorners();
    previewBlackPen(box);
    // The top picture alone, then the cutting lines over it in the stored style.
    if (design.topExists)
        PlaceTopPictureAlone(box, design, at.topLeft, at.topTop);
    previewBlackPen(box);
    DrawTopCuttingLines(box, readTopPanelStyle(), at.topLeft, at.topTop);
}

} // namespace orv
