#pragma once

#include <QImage>
#include <QtGlobal>
#include <functional>

namespace orv {

// What a read outside a picture returns.
inline constexpr qint32 kInvalidPixel = -1;

// Channel split of a colour long. Plain colours give their low, middle and
// high byte; the invalid pixel -1 that a read outside a picture returns gives
// -1, -65281 and 255, and the filters rely on exactly those values.
qint32 GetRed(qint32 colour);
qint32 GetGreen(qint32 colour);
qint32 GetBlue(qint32 colour);

// The red, green and blue of every column 0..PixelArrayWidth and row
// 0..PixelArrayHeight of a picture, shared by print smoothing and the filters.
// It reaches one column and one row past the picture: those hold the split of
// the invalid pixel, which the neighbour reads of the filters expect to find.
// The picture is kept as it was loaded (an implicitly shared copy), so a pass
// that rewrites the picture still reads the old pixels here.
class PixelArray {
  public:
    enum Channel { Red = 0, Green = 1, Blue = 2 };

    PixelArray() = default;

    // The picture's width and height in pixels, so one less than the number
    // of columns and rows held.
    int PixelArrayWidth() const { return width_; }
    int PixelArrayHeight() const { return height_; }

    // x in 0..PixelArrayWidth, y in 0..PixelArrayHeight.
    qint32 at(int x, int y, Channel channel) const
    {
        if (x >= width_ || y >= height_)
            return outside(channel);
        // A pixel of the picture is a plain colour: its split is its bytes.
        const QRgb px = reinterpret_cast<const QRgb *>(bits_ + y * stride_)[x];
        return channel == Red ? qRed(px) : channel == Green ? qGreen(px) : qBlue(px);
    }

  private:
    friend PixelArray LoadPixelArray(const QImage &, const std::function<void(int)> &);
    static qint32 outside(Channel channel);

    QImage picture_;
    // Cached, since the filters read every position several times.
    int width_ = 0;
    int height_ = 0;
    const uchar *bits_ = nullptr;
    qsizetype stride_ = 0;
};

// Takes the picture into a new array. columnDone, when given, is told each
// column x (0..PixelArrayWidth) in order, so a caller can draw the first half
// of a progress bar of 2 x PixelArrayWidth.
PixelArray LoadPixelArray(const QImage &picture, const std::function<void(int column)> &columnDone = {});

} // namespace orv
