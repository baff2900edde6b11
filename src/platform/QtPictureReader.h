#pragma once

#include "platform/PictureResult.h"

#include <QByteArray>

class QIODevice;

namespace orv {

// The most pixels dataBytes of compressed data may make (kMaxPixelsPerByte),
// never more than limit.
qint64 maxPixelsForData(qint64 dataBytes, qint64 limit = kMaxPicturePixels);

// Reads a picture of the given Qt format from memory, refusing one of more
// than maxPixels, or more than its data can make (kMaxPixelsPerByte), before
// it is decoded where the format tells its size up front. The image keeps
// the format Qt gives it.
PictureResult readPictureWithQt(const QByteArray &data, const char *format, qint64 maxPixels = kMaxPicturePixels);

// The same from an open device of dataBytes bytes, of which Qt reads only
// what it needs: a picture refused by its header costs the header alone.
PictureResult readPictureWithQt(QIODevice &device, qint64 dataBytes, const char *format,
                                qint64 maxPixels = kMaxPicturePixels);

} // namespace orv
