#pragma once

#include "platform/PictureResult.h"

#include <QByteArray>
#include <QList>
#include <QSize>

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

// One picture of a file that holds several sizes of it (an icon or cursor).
struct IconFrame {
    QSize size;
    int bitsPerPixel = 0; // 0 where the file does not tell
};
// The frame to draw in a cell of target size: the nearest in size (width
// and height together), of two as near the larger, which shrinks rather than
// grows, then the one of more colours, then the first. -1 for no frames.
int nearestIconFrame(const QList<IconFrame> &frames, QSize target);

// Reads the frame of an icon or cursor file ("ico" or "cur") nearest to
// target, under the same limits as readPictureWithQt.
PictureResult readIconWithQt(QIODevice &device, qint64 dataBytes, const char *format, QSize target);

} // namespace orv
