/*
 * Draws one clock face per call: a circle, four dots at 12, 3, 6 and 9 o'clock, and a single hand
 * that points to the hour.
 */
#include "fonts/ClockFaces.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace orv {

QImage clockFace(int hour, int pixels, QColor ink)
{
    QImage face(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(pixels / 2.0, pixels / 2.0);
    const double radius = pixels / 2.0 - 1.5;
    painter.setPen(QPen(ink, 1.5));
    painter.drawEllipse(centre, radius, radius);
    const auto at = [&](int h, double length) {
        // Hours run clockwise from the top, 30 degrees an hour. The y is negated because image y
        // grows downward, and h % 12 puts 12 on 0.
        const double angle = (h % 12) * std::numbers::pi / 6;
        return centre + QPointF(std::sin(angle), -std::cos(angle)) * length;
    };
    for (int h = 0; h < 12; h += 3)
        painter.drawPoint(at(h, radius * 0.8));
    painter.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, at(hour, radius * 0.7));
    return face;
}

} // namespace orv
