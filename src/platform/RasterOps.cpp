/*
 * Applies Windows-style binary operations (pen with destination) and ternary operations (brush,
 * source and destination) to 32-bit pixels. withOp turns a DrawMode into a lambda and passes it to
 * a generic callback, so spanLoop and maskLoop are built once per mode. All the rop2 and applyRop2
 * forms go through it, and the image forms clip to the image and do nothing on an image that is
 * not RGB32 or ARGB32. rop3 evaluates an opcode's truth table bitwise over whole pixels, and
 * applyRop3 applies it pixel by pixel. Each result written has its alpha byte set to 0xFF.
 */
#include "platform/RasterOps.h"

namespace orv {
namespace {

// ORed into every result, so whatever an operation does to the alpha bits of pen and destination
// is overwritten with full opacity.
constexpr quint32 kOpaque = 0xFF000000u;

// Each operation as a small function object, so that the pixel loops below are
// compiled once per mode with the operation inlined (and vectorised).
template <typename Op> void spanLoop(QRgb *span, int count, QRgb pen, Op op)
{
    for (int i = 0; i < count; ++i)
        span[i] = op(span[i], pen) | kOpaque;
}

template <typename Op> void maskLoop(QRgb *span, const uchar *mask, int count, QRgb pen, Op op)
{
    for (int i = 0; i < count; ++i)
        if (mask[i])
            span[i] = op(span[i], pen) | kOpaque;
}

template <typename Fn> void withOp(DrawMode mode, Fn fn)
{
    // A DrawMode outside the sixteen named values matches no case, so fn is never called and
    // nothing changes; drawModeFromInt keeps integers inside the range.
    switch (mode) {
    case DrawMode::Black:
        return fn([](quint32, quint32) { return 0u; });
    case DrawMode::NotMergePen:
        return fn([](quint32 d, quint32 p) { return ~(p | d); });
    case DrawMode::MaskNotPen:
        return fn([](quint32 d, quint32 p) { return ~p & d; });
    case DrawMode::NotCopyPen:
        return fn([](quint32, quint32 p) { return ~p; });
    case DrawMode::MaskPenNot:
        return fn([](quint32 d, quint32 p) { return p & ~d; });
    case DrawMode::Not:
        return fn([](quint32 d, quint32) { return ~d; });
    case DrawMode::XorPen:
        return fn([](quint32 d, quint32 p) { return p ^ d; });
    case DrawMode::NotMaskPen:
        return fn([](quint32 d, quint32 p) { return ~(p & d); });
    case DrawMode::MaskPen:
        return fn([](quint32 d, quint32 p) { return p & d; });
    case DrawMode::NotXorPen:
        return fn([](quint32 d, quint32 p) { return ~(p ^ d); });
    case DrawMode::Nop:
        return fn([](quint32 d, quint32) { return d; });
    case DrawMode::MergeNotPen:
        return fn([](quint32 d, quint32 p) { return ~p | d; });
    case DrawMode::CopyPen:
        return fn([](quint32, quint32 p) { return p; });
    case DrawMode::MergePenNot:
        return fn([](quint32 d, quint32 p) { return p | ~d; });
    case DrawMode::MergePen:
        return fn([](quint32 d, quint32 p) { return p | d; });
    case DrawMode::White:
        return fn([](quint32, quint32) { return 0xFFFFFFFFu; });
    }
}

bool is32Bit(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

} // namespace

DrawMode drawModeFromInt(int mode)
{
    // Example: 13 gives CopyPen, and so do 0 and 17.
    return mode >= 1 && mode <= 16 ? DrawMode(mode) : DrawMode::CopyPen;
}

QRgb rop2(DrawMode mode, QRgb dst, QRgb pen)
{
    QRgb result = dst;
    // The single pixel goes through the span path with a count of 1, so it gets exactly the result
    // the loops give.
    applyRop2(mode, &result, 1, pen);
    return result;
}

void applyRop2(DrawMode mode, QRgb *span, int count, QRgb pen)
{
    withOp(mode, [&](auto op) { spanLoop(span, count, pen, op); });
}

void applyRop2(DrawMode mode, QImage &image, const QRect &rect, QRgb pen)
{
    // After clipping, a rectangle wholly outside the image, or an image of another format, changes
    // nothing.
    const QRect r = rect.intersected(image.rect());
    if (r.isEmpty() || !is32Bit(image))
        return;
    withOp(mode, [&](auto op) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            spanLoop(reinterpret_cast<QRgb *>(image.scanLine(y)) + r.left(), r.width(), pen, op);
    });
}

void applyRop2(DrawMode mode, QImage &image, const QImage &mask, QPoint offset, QRgb pen)
{
    // The mask is read one byte per pixel, so any depth other than 8 is left alone.
    if (!is32Bit(image) || mask.depth() != 8)
        return;
    // r is in image coordinates and the mask is indexed by subtracting offset. Example: offset
    // (-3, 0) clips r.left() to 0, which reads mask column 3.
    const QRect r = QRect(offset, mask.size()).intersected(image.rect());
    if (r.isEmpty())
        return;
    withOp(mode, [&](auto op) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const uchar *m = mask.constScanLine(y - offset.y()) + (r.left() - offset.x());
            maskLoop(reinterpret_cast<QRgb *>(image.scanLine(y)) + r.left(), m, r.width(), pen, op);
        }
    });
}

QRgb rop3(quint32 opcode, QRgb src, QRgb dst, QRgb brush)
{
    // Bit i of the table is the result for brush, source and destination
    // bits (i >> 2, i >> 1, i) & 1, the layout of the Windows opcodes.
    const quint32 table = (opcode >> 16) & 0xFF;
    quint32 result = 0;
    for (int i = 0; i < 8; ++i) {
        if (!(table & (1u << i)))
            continue;
        const quint32 p = (i & 4) ? brush : ~brush;
        const quint32 s = (i & 2) ? src : ~src;
        const quint32 d = (i & 1) ? dst : ~dst;
        // Each term is one row of the truth table applied to all 32 bit positions at once; ORing
        // the selected rows gives the operation's result.
        result |= p & s & d;
    }
    return result | kOpaque;
}

void applyRop3(quint32 opcode, const QImage &src, QImage &dst, QPoint dstOffset, QRgb brush)
{
    if (!is32Bit(dst) || !is32Bit(src))
        return;
    // The source, placed at dstOffset, is clipped to dst; a source lying wholly outside dst leaves
    // r empty and the loop never runs.
    const QRect r = QRect(dstOffset, src.size()).intersected(dst.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *s =
            reinterpret_cast<const QRgb *>(src.constScanLine(y - dstOffset.y())) + (r.left() - dstOffset.x());
        QRgb *d = reinterpret_cast<QRgb *>(dst.scanLine(y)) + r.left();
        for (int x = 0; x < r.width(); ++x)
            d[x] = rop3(opcode, s[x], d[x], brush);
    }
}

} // namespace orv
