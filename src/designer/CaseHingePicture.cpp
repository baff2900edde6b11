/*
 * Draws a face-coloured strip with a shadow line near the top, a highlight line near the bottom,
 * and highlight and shadow rib pairs every 6 pixels between them.
 */
#include "designer/CaseHingePicture.h"

#include <QPainter>

namespace orv {
namespace {

constexpr int kHingeRibPitch = 6;
constexpr int kHingeMargin = 3;

} // namespace

QImage caseHingePicture(QSize size, BgrColor face, BgrColor highlight, BgrColor shadow)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(face.toRgb());
    QPainter painter(&picture);
    // Both lines sit 3 pixels in from the edges; a strip 7 pixels high puts bottom on top, so the
    // ribs draw nothing between them.
    const int top = kHingeMargin, bottom = size.height() - 1 - kHingeMargin;
    // A sunken channel along the strip with raised ribs across it.
    painter.setPen(shadow.toQColor());
    painter.drawLine(0, top, size.width() - 1, top);
    painter.setPen(highlight.toQColor());
    painter.drawLine(0, bottom, size.width() - 1, bottom);
    // Ribs start at x 3 and repeat every 6; the x + 1 test keeps each rib's shadow column inside,
    // so width 20 gives ribs at 3, 9 and 15.
    for (int x = kHingeRibPitch / 2; x + 1 < size.width(); x += kHingeRibPitch) {
        painter.setPen(highlight.toQColor());
        painter.drawLine(x, top + 1, x, bottom - 1);
        painter.setPen(shadow.toQColor());
        painter.drawLine(x + 1, top + 1, x + 1, bottom - 1);
    }
    return picture;
}

} // namespace orv
