#pragma once

#include "platform/RasterOps.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace orv {

// DrawStyle: 5 draws no outline; 6 keeps a wide outline inside the shape.
enum class DrawStyle : int { Solid = 0, Dash, Dot, DashDot, DashDotDot, Transparent, InsideSolid };

// FillStyle: 2..7 are the hatches.
enum class FillStyle : int {
    Solid = 0,
    Transparent,
    HorizontalLine,
    VerticalLine,
    UpwardDiagonal,
    DownwardDiagonal,
    Cross,
    DiagonalCross
};

struct PenState {
    QRgb color = 0xFF000000;
    int width = 1; // device pixels
    DrawStyle style = DrawStyle::Solid;
    DrawMode mode = DrawMode::CopyPen;
};

struct FillState {
    QRgb color = 0xFF000000;
    FillStyle style = FillStyle::Transparent;
};

struct TextState {
    QFont font;
    QRgb color = 0xFF000000;
    bool transparent = true;
    QRgb background = 0xFFFFFFFF;
    // Degrees counter-clockwise about the top-left of the text's cell.
    double angle = 0;
};

// Part of an ellipse, angles in radians counter-clockwise from three o'clock.
// A whole ellipse has no angles; the pie flags draw the radius to that end.
struct ArcSpan {
    bool whole = true;
    double start = 0;
    double end = 0;
    bool pieStart = false;
    bool pieEnd = false;
};

// A drawing back end: the image of a picture box, a printer page, or a
// recorder for tests. It receives device coordinates; the scale, the current
// position and the drawing state are kept by Canvas in front of it.
class CanvasSurface {
  public:
    virtual ~CanvasSurface() = default;

    virtual QSize deviceSize() const = 0;
    virtual double dotsPerInch() const = 0;
    // Keeps what is drawn where the old and new sizes overlap.
    virtual void resize(QSize size, QRgb background) = 0;
    // The device takes the image's size and shows the image alone.
    virtual void replaceDrawing(QImage image)
    {
        resize(image.size(), 0xFFFFFFFF);
        drawPicture(image, {0, 0}, image.size(), image.rect(), kSrcCopy, 0);
    }

    virtual void clear(QRgb color) = 0;
    // The whole device in the background colour with the picture over it
    // from the top left, as the picture is shown behind a drawing.
    virtual void paintBackground(QRgb color, const QImage &picture)
    {
        clear(color);
        if (!picture.isNull())
            drawPicture(picture, {0, 0}, picture.size(), picture.rect(), kSrcCopy, 0);
    }
    virtual void drawPixel(QPointF at, const PenState &pen) = 0;
    // The end point is left out, as the runtime's lines do.
    virtual void drawLine(QPointF from, QPointF to, const PenState &pen) = 0;
    // Both corners are inside the box.
    virtual void drawBox(QPointF corner1, QPointF corner2, const PenState &pen, const FillState &fill) = 0;
    virtual void drawEllipse(QPointF centre, QSizeF radii, const ArcSpan &arc, const PenState &pen,
                             const FillState &fill) = 0;
    virtual void drawText(QPointF topLeft, const QString &text, const TextState &state) = 0;
    // source is in the picture's pixels; a negative dest size mirrors.
    virtual void drawPicture(const QImage &picture, QPointF destTopLeft, QSizeF destSize, const QRect &source,
                             quint32 rop, QRgb brush) = 0;

    // Empty outside the surface, or where it keeps no pixels.
    virtual std::optional<QRgb> pixel(QPointF at) const = 0;
    virtual QSizeF textSize(const QString &text, const QFont &font) const = 0;
};

} // namespace orv
