#pragma once

#include "platform/PictureResult.h"

#include <QByteArray>
#include <QByteArrayView>

namespace orv {

// Device-independent bitmaps of every depth (1, 4, 8, 16, 24, 32, with or
// without bit-field masks), bottom-up and top-down rows and the 8- and 4-bit
// run-length encodings, decoded by Qt's reader after our own check of the
// headers and the data's extent. The result is Format_RGB32; a cut-off,
// damaged or absurd file yields PictureError::Corrupt.
PictureResult decodeBmp(QByteArrayView data);

// The same checks of the headers alone, from the first bytes of a file of
// fileSize bytes, so that a file is refused before its pixels are read:
// ok() when the rest is worth reading (the image stays empty).
PictureResult checkBmpHeaders(QByteArrayView head, qint64 fileSize);

// A 24-bit bottom-up bitmap with rows padded to four bytes and 2835 pixels a
// metre (72 dpi), the layout SavePicture has always written.
QByteArray encodeBmp24(const QImage &image);

} // namespace orv
