#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace orv {

// Whole-picture changes of the panels, each a pure function of its pictures:
// the menu commands, the drops, the paste box and the zoom window share them.

// The picture stretched (or shrunk) to size by nearest neighbour, as the
// panels show a loaded file: every target pixel takes the source pixel its
// centre falls on, so colours are never blended.
QImage stretchNearest(const QImage &picture, QSize size);

// The picture turned by 180 degrees: (x, y) goes to (w - 1 - x, h - 1 - y).
QImage flipHalfTurn(const QImage &picture);

// The picture turned a quarter turn clockwise: the old left edge becomes the
// top edge, the new pixel (x, y) is the old (y, h - 1 - x).
QImage quarterTurnClockwise(const QImage &picture);

// Paints tile again and again over area of target, from the area's top left,
// rows and columns one tile apart; tiles are cut off at the area's edge.
void tileInto(QImage &target, const QRect &area, const QImage &tile);

// Paints picture at its own size with its top left at topLeft; what reaches
// past the target's edges is cut off.
void paintAt(QImage &target, const QImage &picture, QPoint topLeft);

// Icons are stamped 32 x 32 pixels whatever their own size, centred on the point.
inline constexpr int kIconStampSize = 32;
void stampIcon(QImage &target, const QImage &icon, QPoint centre);

} // namespace orv
