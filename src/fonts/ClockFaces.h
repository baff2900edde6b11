#pragma once

#include <QImage>

namespace orv {

// The working clock's face for an hour (0 = twelve o'clock): a round dial with
// its hour marks and one hand pointing at the hour, drawn in `ink` on a
// transparent square of `pixels`.
QImage clockFace(int hour, int pixels, QColor ink = Qt::black);

} // namespace orv
