/*
 * Places the panels' pictures, end-label strips, titles and cutting lines on a printer or preview
 * surface, in twips measured from each panel's corner. The panel corners, the top panel's style
 * and the strip's turn are read from settings on each call. Callers set the pen, font, colours and
 * CurrentY first. The title routines then only move CurrentX, or CurrentY for a turned title, and
 * print. The turned upper title goes through Rotatoneeighty, because the surface's own print
 * cannot turn text.
 */
#include "printing/PrintPlacement.h"

#include "platform/Canvas.h"
#include "platform/VbRuntime.h"
#include "printing/PrintDesign.h"
#include "printing/PrintSettingsKeys.h"
#include "printing/Rotatoneeighty.h"

#include <QFont>
#include <algorithm>

namespace orv {

using namespace printgeometry;

namespace {

// Offsets and sizes in twips inside the top panel. The picture's height of 6885 equals
// kTopShortHeight, so it fills the short outline of style 2.
constexpr int kTopPictureLeft = 10;
constexpr int kTopPictureTop = 2065;
constexpr int kTopPictureWidth = 6865;
constexpr int kTopPictureHeight = 6885;
constexpr int kBottomPictureWidth = 6655;
constexpr int kBottomPictureHeight = 7830;
constexpr int kLowerStripWidth = 6655;
constexpr int kTitleInset = 60;
constexpr int kTitleCentre = 3332;
constexpr int kTurnedTitleRise = 30;
// The four fold lines that style 0 draws across the full top panel, measured from its top.
constexpr int kFoldLines[] = {1010, 2050, 8950, 9925};
constexpr int kInnerBoxTop = 2050;

// The title is placed by its alignment only for the sizes the designer offers.
bool titleSizePlaced(const PrintDesign &design)
{
    bool ok = false;
    // A size that is not a number, or lies outside 8..14, leaves CurrentX where the caller put it,
    // so the title prints from there.
    const double size = design.size.trimmed().toDouble(&ok);
    return ok && size >= 8 && size <= 14;
}

void outlineBox(Canvas &surface, double x, double y, double w, double h)
{
    surface.line({x, y}, {x + w, y + h}, std::nullopt, LineShape::Box);
}

void placeTopPicture(Canvas &surface, const PrintDesign &design, int left, int top)
{
    // Styles 0 and 1 put the picture 2065 twips down, inside the fold lines or the inner box. Any
    // other style puts it at the panel's top. Example: style 1 with top 100 places it at y 2165.
    const int y = readTopPanelStyle() < 2 ? kTopPictureTop : 0;
    surface.paintPicture(design.topPicture, QPointF(left + kTopPictureLeft, top + y),
                         QSizeF(kTopPictureWidth, kTopPictureHeight));
}

} // namespace

PanelCorners readSharedPageCorners()
{
    return {commonkeys::readNumber(printkeys::pmblft), commonkeys::readNumber(printkeys::pmbtop),
            commonkeys::readNumber(printkeys::pmtlft), commonkeys::readNumber(printkeys::pmttop)};
}

PanelCorners readSinglePageCorners()
{
    return {commonkeys::readNumber(printkeys::pmblfts), commonkeys::readNumber(printkeys::pmbtops),
            commonkeys::readNumber(printkeys::pmtlfts), commonkeys::readNumber(printkeys::pmttops)};
}

int readTopPanelStyle()
{
    // The stored number is cut to 16 bits, as a signed value, before the style is compared.
    return qint16(commonkeys::readNumber(printkeys::tplyo));
}

bool upperStripTurned()
{
    return commonkeys::readNumber(printkeys::ForceDepRes) != 0;
}

void PlaceTopPicture(Canvas &surface, const PrintDesign &design, int left, int top)
{
    placeTopPicture(surface, design, left, top);
}

void PlaceTopPictureAlone(Canvas &surface, const PrintDesign &design, int left, int top)
{
    placeTopPicture(surface, design, left, top);
}

void PlaceBottomPicture(Canvas &surface, const PrintDesign &design, int left, int top)
{
    // The bottom picture starts just below the upper strip, 350 twips under the panel's top.
    surface.paintPicture(design.bottomPicture, QPointF(left, top + kStripHeight),
                         QSizeF(kBottomPictureWidth, kBottomPictureHeight));
}

void PlaceUpperEndLabel(Canvas &surface, const PrintDesign &design, int left, int top)
{
    // A size of minus the strip from its far corner mirrors it both ways: the half turn.
    if (upperStripTurned())
        surface.paintPicture(design.upperStrip, QPointF(left + kBottomWidth, top + kStripHeight),
                             QSizeF(-kBottomWidth, -kStripHeight));
    else
        surface.paintPicture(design.upperStrip, QPointF(left, top), QSizeF(kBottomWidth, kStripHeight));
}

void PlaceLowerEndLabel(Canvas &surface, const PrintDesign &design, int left, int top)
{
    // The lower strip sits at 8190 and, at 350 tall, ends at 8540, the bottom panel's height.
    surface.paintPicture(design.lowerStrip, QPointF(left, top + kLowerStripTop),
                         QSizeF(kLowerStripWidth, kStripHeight));
}

void PlaceLowerEndLabelText(Canvas &surface, const PrintDesign &design, double textWidth, int left)
{
    // Example with left 100 and textWidth 2000: Left gives 160, Center gives 100 + 3332 - 1000 =
    // 2432, and Right gives 100 + 6665 - 2000 - 60 = 4705.
    if (titleSizePlaced(design)) {
        switch (design.alignment) {
        case TitleAlignment::Left:
            surface.setCurrentX(left + kTitleInset);
            break;
        case TitleAlignment::Center:
            surface.setCurrentX(left + kTitleCentre - textWidth / 2);
            break;
        case TitleAlignment::Right:
            surface.setCurrentX(left + kBottomWidth - textWidth - kTitleInset);
            break;
        case TitleAlignment::None:
            break;
        }
    }
    // Prints at the CurrentY the caller set, using whatever CurrentX was chosen above.
    surface.print(design.title);
}

// Turned, the text runs leftwards and upwards from its start point, so the
// start is the far end of where the plain title would lie.
void PlaceUpperEndLabelText(Canvas &surface, const PrintDesign &design, double textWidth, int left)
{
    if (!upperStripTurned()) {
        PlaceLowerEndLabelText(surface, design, textWidth, left);
        return;
    }
    // The turner measures the surface's scale now, so the scale must not change before
    // PrintFlipText.
    Rotatoneeighty turned;
    turned.setDevice(surface);
    const double measured = surface.textWidth(design.title);
    // Each case adds the measured width to the mirrored plain position, so Left starts where a
    // right-aligned title would end. Example: left 100 with both widths 2000 gives 2000 + 4705 =
    // 6705, and the text runs back towards 4705.
    if (titleSizePlaced(design)) {
        switch (design.alignment) {
        case TitleAlignment::Left:
            surface.setCurrentX(measured + (left + kBottomWidth - textWidth - kTitleInset));
            break;
        case TitleAlignment::Center:
            surface.setCurrentX(measured + (left + kTitleCentre - textWidth / 2));
            break;
        case TitleAlignment::Right:
            surface.setCurrentX(measured + (left + kTitleInset));
            break;
        case TitleAlignment::None:
            break;
        }
    }
    // Moving down by the text's height, less a 30-twip rise, puts the upward-running turned text
    // over the line the plain title would take.
    surface.setCurrentY(surface.currentY() + surface.textHeight(design.title) - kTurnedTitleRise);
    turned.setAngle(180);
    // Draws in the surface's current font at CurrentX and CurrentY, and leaves both where they
    // are.
    turned.PrintFlipText(design.title);
}

void DrawUpperStripGround(Canvas &surface, int left, int top)
{
    // Fills the upper strip, from the panel's top down 350 twips, across the bottom panel's full
    // width.
    surface.line(QPointF(left, top), QPointF(left + kBottomWidth, top + kStripHeight), std::nullopt,
                 LineShape::FilledBox);
}

void DrawLowerStripGround(Canvas &surface, int left, int top)
{
    // Fills from 8190 to 8540, the whole lower strip.
    surface.line(QPointF(left, top + kLowerStripTop), QPointF(left + kBottomWidth, top + kBottomHeight), std::nullopt,
                 LineShape::FilledBox);
}

void DrawUpperStripBox(Canvas &surface, int left, int top)
{
    outlineBox(surface, left, top, kBottomWidth, kStripHeight);
}

void DrawLowerStripBox(Canvas &surface, int left, int top)
{
    outlineBox(surface, left, top + kLowerStripTop, kBottomWidth, kStripHeight);
}

QFont endLabelTitleFont(const PrintDesign &design, double scale)
{
    QFont font(design.fontName.trimmed());
    font.setBold(vb::CBool(design.bold.trimmed()));
    font.setItalic(vb::CBool(design.italic.trimmed()));
    // The floor of 1 point keeps a small scale from giving a zero or negative size. Example: size
    // 10 at scale 0.05 gives 0.5, which is raised to 1.
    font.setPointSizeF(std::max(1.0, vb::CDbl(design.size.trimmed()) * scale));
    return font;
}

void DrawTopCuttingLines(Canvas &surface, int style, int left, int top)
{
    // Style 0 draws the full 11000-tall outline with the four fold lines. Style 1 draws the full
    // outline plus an inner box from 2050 to 8935. Style 2 draws only the 6885-tall outline.
    switch (style) {
    case 0:
        outlineBox(surface, left, top, kTopWidth, kTopHeight);
        for (int y : kFoldLines)
            surface.line(QPointF(left, top + y), QPointF(left + kTopWidth, top + y));
        break;
    case 1:
        outlineBox(surface, left, top, kTopWidth, kTopHeight);
        outlineBox(surface, left, top + kInnerBoxTop, kTopWidth, kTopShortHeight);
        break;
    case 2:
        outlineBox(surface, left, top, kTopWidth, kTopShortHeight);
        break;
    default:
        break;
    }
}

void DrawBottomOutline(Canvas &surface, int left, int top, StripLines how)
{
    outlineBox(surface, left, top, kBottomWidth, kBottomHeight);
    // The strip lines lie at 0, 350, 8190 and 8540. The first and last fall on the outline's own
    // top and bottom edges.
    for (int y : {0, kStripHeight, kLowerStripTop, kBottomHeight}) {
        if (how == StripLines::AsLines)
            surface.line(QPointF(left, top + y), QPointF(left + kBottomWidth, top + y));
        else
            outlineBox(surface, left, top + y, kBottomWidth, 0);
    }
}

} // namespace orv
