#pragma once

#include "platform/Canvas.h"
#include "platform/ImageSurface.h"

#include <QImage>
#include <functional>
#include <memory>

namespace orv::test {

// The plain colours the painting tests draw with.
inline constexpr BgrColor kBlack{0x000000};
inline constexpr BgrColor kRed{0x0000FF};
inline constexpr BgrColor kGreen{0x00FF00};
inline constexpr BgrColor kBlue{0xFF0000};
inline constexpr BgrColor kWhite{0xFFFFFF};

// The smallest rectangle holding every pixel that is wanted.
inline QRect areaWhere(const QImage &image, const std::function<bool(QRgb)> &wanted)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(image.pixel(x, y)))
                area |= QRect(x, y, 1, 1);
    return area;
}

inline QRect areaOf(const QImage &image, BgrColor colour)
{
    return areaWhere(image, [rgb = colour.toRgb()](QRgb pixel) { return pixel == rgb; });
}

// Where text written in a dark colour went: the pixels darker than mid-grey.
inline QRect darkArea(const QImage &image)
{
    return areaWhere(image, [](QRgb pixel) { return qGray(pixel) < 128; });
}

// A white picture box in pixel scale, drawn as the canvases are at design:
// solid fill, inside-solid outlines.
struct PaintCanvas {
    explicit PaintCanvas(QSize size) : canvas(std::make_unique<ImageSurface>(size))
    {
        canvas.setScaleMode(ScaleMode::Pixels);
        canvas.setFillStyle(FillStyle::Solid);
        canvas.setDrawStyle(DrawStyle::InsideSolid);
    }

    const QImage &image() const { return static_cast<const ImageSurface &>(canvas.surface()).image(); }

    // The points of the given colour, row by row.
    QList<QPoint> pointsOf(BgrColor colour) const
    {
        QList<QPoint> points;
        for (int y = 0; y < image().height(); ++y)
            for (int x = 0; x < image().width(); ++x)
                if (image().pixel(x, y) == colour.toRgb())
                    points << QPoint(x, y);
        return points;
    }

    // The smallest rectangle holding every pixel that is not white.
    QRect paintedArea() const
    {
        return areaWhere(image(), [](QRgb pixel) { return pixel != qRgb(255, 255, 255); });
    }

    Canvas canvas;
};

} // namespace orv::test
