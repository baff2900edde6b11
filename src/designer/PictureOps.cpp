/*
 * Whole-picture operations that first bring their input to 32-bit RGB and then copy pixels by
 * index, or paint through a QPainter. Stretching builds one column table and one row table of
 * source indexes and reuses them for every pixel. The turns build a new image; painting, tiling
 * and stamping change the target in place. A null input gives a null result or leaves the target
 * unchanged.
 */
#include "designer/PictureOps.h"

#include <QPainter>

#include <vector>

namespace orv {
namespace {

// The source index each target index takes: the one its centre falls on.
std::vector<int> nearestIndexes(int from, int to)
{
    // A negative target size gives an empty table.
    std::vector<int> indexes(size_t(std::max(to, 0)));
    for (int i = 0; i < to; ++i)
        indexes[size_t(i)] = int((qint64(2 * i + 1) * from) / (2 * qint64(to)));
    return indexes;
}

QImage asRgb32(const QImage &picture)
{
    // Converts only when needed, so every result below is RGB32 and its scan lines can be read as
    // QRgb.
    return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage stretchNearest(const QImage &picture, QSize size)
{
    // A null picture or an empty size gives a null image.
    if (picture.isNull() || size.isEmpty())
        return {};
    const QImage source = asRgb32(picture);
    QImage result(size, QImage::Format_RGB32);
    const std::vector<int> columns = nearestIndexes(source.width(), size.width());
    const std::vector<int> rows = nearestIndexes(source.height(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(rows[size_t(y)]));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            out[x] = in[columns[size_t(x)]];
    }
    return result;
}

QImage flipHalfTurn(const QImage &picture)
{
    if (picture.isNull())
        return {};
    // Mirroring both ways is the same as turning by 180 degrees.
    return asRgb32(picture).mirrored(true, true);
}

QImage quarterTurnClockwise(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QImage source = asRgb32(picture);
    const int w = source.width(), h = source.height();
    QImage result(h, w, QImage::Format_RGB32);
    // The result has h columns and w rows, so rows run over the old width. For a 2-wide, 3-high
    // picture, the new (0,0) is the old (0,2), the bottom-left pixel.
    for (int y = 0; y < w; ++y) {
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < h; ++x)
            out[x] = reinterpret_cast<const QRgb *>(source.constScanLine(h - 1 - x))[y];
    }
    return result;
}

void paintAt(QImage &target, const QImage &picture, QPoint topLeft)
{
    if (picture.isNull() || target.isNull())
        return;
    QPainter painter(&target);
    // Source mode replaces target pixels, alpha included, instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(topLeft, picture);
}

void tileInto(QImage &target, const QRect &area, const QImage &tile)
{
    if (tile.isNull() || target.isNull() || area.isEmpty())
        return;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRect(area);
    // The tile is not null here, so its width and height are positive and the loops end; the clip
    // cuts the last row and column at the area's edge.
    for (int x = area.left(); x <= area.right(); x += tile.width())
        for (int y = area.top(); y <= area.bottom(); y += tile.height())
            painter.drawImage(QPoint(x, y), tile);
}

void stampIcon(QImage &target, const QImage &icon, QPoint centre)
{
    const int half = kIconStampSize / 2;
    // FastTransformation scales without smoothing; a null icon scales to a null stamp, which the
    // next check catches.
    const QImage stamp = icon.scaled(kIconStampSize, kIconStampSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (stamp.isNull() || target.isNull())
        return;
    // Icons keep their transparent parts: the picture shows through them.
    QPainter painter(&target);
    // A centre of (50,50) puts the stamp's top left at (34,34); the default composition mode
    // blends by alpha.
    painter.drawImage(centre - QPoint(half, half), stamp);
}

} // namespace orv
