#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QtGlobal>

namespace orv {

// The sixteen binary raster operations of the Windows pen (DrawMode 1..16).
enum class DrawMode : int {
    Black = 1,
    NotMergePen,
    MaskNotPen,
    NotCopyPen,
    MaskPenNot,
    Not,
    XorPen,
    NotMaskPen,
    MaskPen,
    NotXorPen,
    Nop,
    MergeNotPen,
    CopyPen,
    MergePenNot,
    MergePen,
    White,
};

// Out-of-range values fall back to CopyPen, the runtime's default, rather than
// leaving the pen undefined.
DrawMode drawModeFromInt(int mode);

// One destination pixel combined with the pen. Only the colour bits take part:
// the result is always opaque.
QRgb rop2(DrawMode mode, QRgb dst, QRgb pen);

// Combines count pixels of an ARGB32/RGB32 row with the pen.
void applyRop2(DrawMode mode, QRgb *span, int count, QRgb pen);

// The same over a rectangle of a 32-bit image, clipped to the image.
void applyRop2(DrawMode mode, QImage &image, const QRect &rect, QRgb pen);

// The same wherever mask (Format_Alpha8 or Grayscale8, non-zero = covered)
// covers; the mask's top-left lies at offset in image, and is clipped to it.
void applyRop2(DrawMode mode, QImage &image, const QImage &mask, QPoint offset, QRgb pen);

// The ternary raster operation of a bit block transfer (SRCCOPY 0xCC0020,
// SRCINVERT 0x660046, ...): source, destination and brush combined by the
// operation's truth table (its third byte).
QRgb rop3(quint32 opcode, QRgb src, QRgb dst, QRgb brush);

// src and dst must have the same size and be 32-bit; dst receives the result.
void applyRop3(quint32 opcode, const QImage &src, QImage &dst, QPoint dstOffset, QRgb brush);

constexpr quint32 kSrcCopy = 0x00CC0020;

} // namespace orv
