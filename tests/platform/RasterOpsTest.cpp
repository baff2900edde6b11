/*
 * Checks the raster routines against expectations written out by hand. rop2 is compared with a
 * formula table for every listed mode and several colour pairs. drawModeFromInt is checked in and
 * out of range, applyRop2 is checked on a clipped rectangle and on a shifted mask, and rop3 is
 * checked on block transfer opcodes.
 */
#include "platform/RasterOps.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using Formula = std::function<quint32(quint32 d, quint32 p)>;

// The documented boolean formula of each mode, written out independently of
// the routine under test.
const std::vector<std::pair<DrawMode, Formula>> &formulas()
{
    // Built once on first call and returned by reference; the formulas work on whole 32-bit words,
    // so the caller masks off the alpha byte.
    static const std::vector<std::pair<DrawMode, Formula>> table = {
        {DrawMode::Black, [](quint32, quint32) { return 0u; }},
        {DrawMode::NotMergePen, [](quint32 d, quint32 p) { return ~(d | p); }},
        {DrawMode::MaskNotPen, [](quint32 d, quint32 p) { return d & ~p; }},
        {DrawMode::NotCopyPen, [](quint32, quint32 p) { return ~p; }},
        {DrawMode::MaskPenNot, [](quint32 d, quint32 p) { return p & ~d; }},
        {DrawMode::Not, [](quint32 d, quint32) { return ~d; }},
        {DrawMode::XorPen, [](quint32 d, quint32 p) { return d ^ p; }},
        {DrawMode::NotMaskPen, [](quint32 d, quint32 p) { return ~(d & p); }},
        {DrawMode::MaskPen, [](quint32 d, quint32 p) { return d & p; }},
        {DrawMode::NotXorPen, [](quint32 d, quint32 p) { return ~(d ^ p); }},
        {DrawMode::Nop, [](quint32 d, quint32) { return d; }},
        {DrawMode::MergeNotPen, [](quint32 d, quint32 p) { return d | ~p; }},
        {DrawMode::CopyPen, [](quint32, quint32 p) { return p; }},
        {DrawMode::MergePenNot, [](quint32 d, quint32 p) { return p | ~d; }},
        {DrawMode::MergePen, [](quint32 d, quint32 p) { return d | p; }},
        {DrawMode::White, [](quint32, quint32) { return 0xFFFFFFu; }},
    };
    return table;
}

TEST(RasterOps, EveryModeMatchesItsFormulaAndStaysOpaque)
{
    const std::pair<QRgb, QRgb> pairs[] = {
        {0xFF000000, 0xFFFFFFFF}, {0xFF123456, 0xFFABCDEF}, {0xFFF0F0F0, 0xFF0FF00F}, {0x00808080, 0x00FF0000}};
    ASSERT_EQ(formulas().size(), 16u);
    for (const auto &[mode, formula] : formulas()) {
        for (const auto &[dst, pen] : pairs) {
            // Only the low 24 colour bits come from the formula, and alpha is forced to 0xFF. The
            // last pair has zero alpha in both inputs and checks that the result is still opaque:
            // Not on 0x00808080 gives 0xFF7F7F7F.
            const QRgb expected = (formula(dst, pen) & 0xFFFFFF) | 0xFF000000;
            EXPECT_EQ(rop2(mode, dst, pen), expected) << "mode " << int(mode) << " dst " << std::hex << dst;
        }
    }
}

TEST(RasterOps, ModeNumbersOutsideTheRangeCopyThePen)
{
    // 0 and 17 fall outside the range and copy the pen, while 6 is in range and maps to Not.
    EXPECT_EQ(drawModeFromInt(0), DrawMode::CopyPen);
    EXPECT_EQ(drawModeFromInt(17), DrawMode::CopyPen);
    EXPECT_EQ(drawModeFromInt(6), DrawMode::Not);
}

TEST(RasterOps, RectangleIsClippedAndMaskLimitsTheChange)
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(0xFF000000);
    // The rectangle runs past the 4x3 image and is clipped to columns 2 and 3, rows 1 and 2;
    // pixels left of it and above it stay black.
    applyRop2(DrawMode::Not, img, QRect(2, 1, 10, 10), 0);
    EXPECT_EQ(img.pixel(1, 1), 0xFF000000u);
    EXPECT_EQ(img.pixel(2, 1), 0xFFFFFFFFu);
    EXPECT_EQ(img.pixel(3, 2), 0xFFFFFFFFu);
    EXPECT_EQ(img.pixel(3, 0), 0xFF000000u);

    QImage mask(2, 2, QImage::Format_Alpha8);
    mask.fill(0);
    mask.scanLine(1)[1] = 255; // lands on (0, 0) after the offset
    mask.scanLine(0)[0] = 255; // off the image
    img.fill(0xFF000000);
    // An offset of (-1, -1) shifts the mask up and left, so only its (1, 1) texel reaches the
    // image. Image pixel (1, 0) maps to mask (2, 1), outside the mask, and stays black.
    applyRop2(DrawMode::XorPen, img, mask, QPoint(-1, -1), 0xFF00FF00);
    EXPECT_EQ(img.pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(img.pixel(1, 0), 0xFF000000u);
}

TEST(RasterOps, BlockTransferOperationsCombineSourceAndDestination)
{
    struct Case {
        quint32 opcode;
        QRgb expected;
    };
    // Per channel the source is 0x0F and the destination 0x33, so OR gives 0x3F, AND 0x03, XOR
    // 0x3C, and inverting the source or the destination gives 0xF0 or 0xCC.
    const QRgb src = 0xFF0F0F0F, dst = 0xFF333333;
    const Case cases[] = {
        {kSrcCopy, 0xFF0F0F0F},
        {0x00EE0086, 0xFF3F3F3F} /* SRCPAINT */,
        {0x008800C6, 0xFF030303} /* SRCAND */,
        {0x00660046, 0xFF3C3C3C} /* SRCINVERT */,
        {0x00330008, 0xFFF0F0F0} /* NOTSRCCOPY */,
        {0x00550009, 0xFFCCCCCC} /* DSTINVERT */,
        {0x00000042, 0xFF000000} /* BLACKNESS */,
    };
    for (const auto &c : cases)
        EXPECT_EQ(rop3(c.opcode, src, dst, 0), c.expected) << std::hex << c.opcode;
}

} // namespace
} // namespace orv
