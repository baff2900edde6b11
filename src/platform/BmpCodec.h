#pragma once

#include "platform/PictureResult.h"

#include <QByteArray>
#include <QByteArrayView>

namespace orv {

// Device-independent bitmaps read with our own bounds-checked code: every
// bit depth (1, 4, 8, 16, 24, 32, with or without bit-field masks), bottom-up
// and top-down rows, and the 8- and 4-bit run-length encodings. The result is
// Format_RGB32; a damaged file yields PictureError::Corrupt and never reads
// outside the data it was given.
PictureResult decodeBmp(QByteArrayView data);

// A 24-bit bottom-up bitmap with rows padded to four bytes and 2835 pixels a
// metre (72 dpi), the layout SavePicture has always written.
QByteArray encodeBmp24(const QImage &image);

// Largest side and area we accept, far above any insert picture, so that a
// forged header cannot make us allocate gigabytes.
constexpr int kMaxBmpSide = 32768;
constexpr qint64 kMaxBmpPixels = qint64(8192) * 8192;

} // namespace orv
