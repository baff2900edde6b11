/*
 * Paints the shape widget: a plain fill when it is opaque, then a one-pixel outline. The outline's
 * dashes come from the border style, and its mix with the pixels below comes from the draw mode,
 * mapped onto QPainter raster-op composition modes. Each setter stores its value and asks for a
 * repaint through update().
 */
#include "platform/ui/VbShape.h"

#include "platform/PenStyles.h"
#include "platform/RasterOps.h"

#include <QPainter>

#include <array>

namespace orv {
namespace {

// Each shape border style code, 0..6.
constexpr std::array<DrawStyle, 7> kShapeBorderOfCode = {
    DrawStyle::Transparent, DrawStyle::Solid,      DrawStyle::Dash, DrawStyle::Dot,
    DrawStyle::DashDot,     DrawStyle::DashDotDot, DrawStyle::Solid};

// The pen's raster operation as the painter combines it with the pixels under
// the shape. Black and White are copies of a fixed colour; Nop draws nothing.
void setShapeRasterOp(QPainter &painter, QPen &pen, int mode)
{
    switch (drawModeFromInt(mode)) {
    case DrawMode::Black:
        // Black and White keep the default composition mode and only replace the pen colour, so
        // the border colour is ignored.
        pen.setColor(Qt::black);
        break;
    case DrawMode::White:
        pen.setColor(Qt::white);
        break;
    case DrawMode::NotMergePen:
        painter.setCompositionMode(QPainter::RasterOp_NotSourceAndNotDestination);
        break;
    case DrawMode::MaskNotPen:
        painter.setCompositionMode(QPainter::RasterOp_NotSourceAndDestination);
        break;
    case DrawMode::NotCopyPen:
        painter.setCompositionMode(QPainter::RasterOp_NotSource);
        break;
    case DrawMode::MaskPenNot:
        painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
        break;
    case DrawMode::Not:
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        break;
    case DrawMode::XorPen:
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    case DrawMode::NotMaskPen:
        painter.setCompositionMode(QPainter::RasterOp_NotSourceOrNotDestination);
        break;
    case DrawMode::MaskPen:
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case DrawMode::NotXorPen:
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        break;
    case DrawMode::Nop:
        // Nop hides the pen, so no outline is drawn; an opaque fill, painted before this, still
        // shows.
        pen.setStyle(Qt::NoPen);
        break;
    case DrawMode::MergeNotPen:
        painter.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
        break;
    case DrawMode::MergePenNot:
        painter.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
        break;
    case DrawMode::MergePen:
        painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        break;
    case DrawMode::CopyPen:
        break;
    }
}

} // namespace

VbShape::VbShape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VbShape::setBackColor(BgrColor color)
{
    backColor_ = color;
    update();
}

void VbShape::setBorderColor(BgrColor color)
{
    borderColor_ = color;
    update();
}

void VbShape::setOpaque(bool opaque)
{
    opaque_ = opaque;
    update();
}

void VbShape::setBorderStyle(Border style)
{
    border_ = style;
    update();
}

void VbShape::setBorderStyleCode(int code)
{
    // Codes outside 0..6, such as 7, leave the border unchanged; code 6 maps to Solid like code 1.
    if (code >= 0 && code < int(kShapeBorderOfCode.size()))
        setBorderStyle(kShapeBorderOfCode[size_t(code)]);
}

void VbShape::setDrawMode(int mode)
{
    drawMode_ = mode;
    update();
}

void VbShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The fill comes before setShapeRasterOp, so it always copies the back colour; the draw mode
    // touches only the outline.
    if (opaque_)
        painter.fillRect(rect(), backColor_.toQColor());
    QPen pen(borderColor_.toQColor());
    pen.setStyle(qtPenStyle(border_));
    setShapeRasterOp(painter, pen, drawMode_);
    painter.setPen(pen);
    // For a 100 x 50 widget the outline runs from 0,0 to 99,49, on the last pixel column and row;
    // without the shrink its right and bottom edges would fall outside and be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace orv
