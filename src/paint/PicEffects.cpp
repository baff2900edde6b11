/*
 * Applies picture filters in place on a 32-bit RGB form of the picture, column by column, with
 * optional progress reports. Filters that read neighbours or other channels go through arrayPass,
 * which first loads the whole picture into a PixelArray so every read sees unchanged pixels.
 * Brightness and colour adjustment use directPass, which rewrites each pixel from its own old
 * value. Each filter finishes its channel values with either clamped, which cuts them to 0..255,
 * or folded, which sends values above 255 through the colour extractors. Fractional results are
 * rounded half to even.
 */
#include "paint/PicEffects.h"

#include "designer/PixelArray.h"

#include <QImage>

#include <array>
#include <cmath>
#include <cstdlib>

namespace orv {
namespace {

using PicChannels = std::array<qint64, 3>;
// Maps channel index 0, 1 and 2 to the array's red, green and blue, the order PicChannels holds
// them in.
constexpr std::array<PixelArray::Channel, 3> kPicChannelOrder = {PixelArray::Red, PixelArray::Green, PixelArray::Blue};

// Whole numbers from fractions: the nearest, and at one half the even one
// (the rounding mode in force is to nearest).
qint64 roundHalfEven(double v)
{
    // For example, 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3.
    return qint64(std::nearbyint(v));
}

qint64 clampChannel(qint64 v)
{
    // For example, -12 gives 0 and 300 gives 255.
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// A result past 255 goes through its channel's own extractor as if it were a
// colour. Each channel then lands in its own byte: a carry into the next
// channel would change a colour the fold has already settled.
qint64 foldChannel(qint64 v, int channel)
{
    if (v < 0)
        return 0;
    if (v < 256)
        return v;
    const auto colour = qint32(v);
    const qint32 split = channel == 0 ? GetRed(colour) : channel == 1 ? GetGreen(colour) : GetBlue(colour);
    // The mask keeps only the low byte, so the result is always from 0 to 255.
    return split & 0xFF;
}

QRgb clamped(const PicChannels &c)
{
    return qRgb(int(clampChannel(c[0])), int(clampChannel(c[1])), int(clampChannel(c[2])));
}

QRgb folded(const PicChannels &c)
{
    return qRgb(int(foldChannel(c[0], 0)), int(foldChannel(c[1], 1)), int(foldChannel(c[2], 2)));
}

PicChannels channelsAt(const PixelArray &array, int x, int y)
{
    return {array.at(x, y, PixelArray::Red), array.at(x, y, PixelArray::Green), array.at(x, y, PixelArray::Blue)};
}

void makeWritable(QImage &picture)
{
    // RGB32 lets each scan line be written as whole QRgb words, as both passes do.
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
}

// Columns and rows from `first` to the picture's size less `fromEnd`, both
// inclusive. A range that reaches the size itself visits the positions just
// outside the picture, where nothing is written.
struct PassRange {
    int first;
    // For example, with width 10, {1, 2} visits 1 to 8, and {0, 0} visits 0 to 10, where 10 is
    // skipped.
    int fromEnd;
};

// The pass of the filters that read the array: it holds the picture as it was,
// one column and one row beyond it included, so every neighbour is an old one.
template <typename PixelFn>
void arrayPass(QImage &picture, PassRange range, const FilterProgress &progress, PixelFn pixel)
{
    makeWritable(picture);
    const int w = picture.width();
    const int h = picture.height();
    std::function<void(int)> loaded;
    // Progress runs to 2 * w: loading reports the first half and the columns report the second.
    if (progress)
        loaded = [&progress, w](int x) { progress(x, 2 * w); };
    // The array is loaded before any write, so later pixels never see the results of earlier ones.
    const PixelArray array = LoadPixelArray(picture, loaded);
    for (int x = range.first; x <= w - range.fromEnd; ++x) {
        for (int y = range.first; y <= h - range.fromEnd; ++y) {
            // Skips the row and column at the picture's size, which ranges with fromEnd 0 reach.
            if (x < w && y < h)
                reinterpret_cast<QRgb *>(picture.scanLine(y))[x] = pixel(array, x, y);
        }
        if (progress)
            progress(x + w, 2 * w);
    }
}

// The pass of the filters that read each pixel just before writing it.
template <typename ChannelFn> void directPass(QImage &picture, const FilterProgress &progress, ChannelFn channel)
{
    makeWritable(picture);
    const int w = picture.width();
    const int h = picture.height();
    // Works column by column so progress can be reported per column, as arrayPass does.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            QRgb &px = reinterpret_cast<QRgb *>(picture.scanLine(y))[x];
            px = clamped({channel(qRed(px), 0), channel(qGreen(px), 1), channel(qBlue(px), 2)});
        }
        if (progress)
            progress(x, w);
    }
    // A last report at w takes the progress to its end.
    if (progress)
        progress(w, w);
}

qint64 picValueOrOne(int v)
{
    // Zero becomes one so the value can divide, as ApplyDilate needs.
    return v == 0 ? 1 : v;
}

} // namespace

void ApplyBrightness(QImage &picture, int amount, const FilterProgress &progress)
{
    // For example, 250 plus 10 clamps to 255; a negative amount darkens.
    directPass(picture, progress, [amount](qint64 c, int) { return c + amount; });
}

void ApplyAdjustRBG(QImage &picture, int redPercent, int greenPercent, int bluePercent, const FilterProgress &progress)
{
    // Percentages become fractions, e.g. 50 gives 0.5.
    const std::array<double, 3> factors = {redPercent / 100.0, greenPercent / 100.0, bluePercent / 100.0};
    // Adds the floor of the channel times its factor. For example, 100 at 50% gives 150, and 101
    // at -50% gives 101 - 51 = 50.
    directPass(picture, progress,
               [&factors](qint64 c, int channel) { return c + qint64(std::floor(double(c) * factors[channel])); });
}

void ApplySolarize(QImage &picture, int amount, const FilterProgress &progress)
{
    // Range {1, 2} leaves the first and last row and column as they were.
    arrayPass(picture, {1, 2}, progress, [amount](const PixelArray &a, int x, int y) {
        PicChannels c = channelsAt(a, x, y);
        for (qint64 &t : c) {
            t += amount;
            // Shifted values outside 128..255 are mirrored. With amount 0, 100 becomes 155 and 200
            // stays. With amount 100, 200 becomes 300, then -45, which is clamped to 0.
            if (t >= 256 || t < 128)
                t = 255 - t;
        }
        return clamped(c);
    });
}

void ApplyGrayscale(QImage &picture, const FilterProgress &progress)
{
    // Range {1, 1} leaves the first row and column as they were.
    arrayPass(picture, {1, 1}, progress, [](const PixelArray &a, int x, int y) {
        const PicChannels c = channelsAt(a, x, y);
        // A weighted sum of the channels, e.g. (200, 100, 0) gives 60 + 59 = 119.
        const qint64 g = roundHalfEven(0.3 * double(c[0]) + 0.59 * double(c[1]) + 0.11 * double(c[2]));
        return clamped({g, g, g});
    });
}

void ApplyEmboss(QImage &picture, const FilterProgress &progress)
{
    // Range {0, 1} covers every pixel; the last row and column compare with the array's extra
    // column and row.
    arrayPass(picture, {0, 1}, progress, [](const PixelArray &a, int x, int y) {
        const PicChannels here = channelsAt(a, x, y);
        const PicChannels lowerRight = channelsAt(a, x + 1, y + 1);
        PicChannels c;
        for (int i = 0; i < 3; ++i)
            c[i] = std::llabs(here[i] - lowerRight[i] + 128);
        return folded(c);
    });
}

void ApplyEmbossByColor(QImage &picture, int red, int green, int blue, const FilterProgress &progress)
{
    const std::array<qint64, 3> values = {red, green, blue};
    arrayPass(picture, {1, 2}, progress, [&values](const PixelArray &a, int x, int y) {
        const PicChannels here = channelsAt(a, x, y);
        const PicChannels lowerRight = channelsAt(a, x + 1, y + 1);
        PicChannels c;
        for (int i = 0; i < 3; ++i)
            c[i] = std::llabs(values[i] + here[i] - lowerRight[i]);
        return clamped(c);
    });
}

void ApplySharpen(QImage &picture, double factor, const FilterProgress &progress)
{
    // Starting at 1 keeps the upper-left neighbour inside the picture; with fromEnd 0 the range
    // reaches the size, which arrayPass skips.
    arrayPass(picture, {1, 0}, progress, [factor](const PixelArray &a, int x, int y) {
        const PicChannels here = channelsAt(a, x, y);
        const PicChannels upperLeft = channelsAt(a, x - 1, y - 1);
        PicChannels c;
        for (int i = 0; i < 3; ++i)
            c[i] = roundHalfEven(double(here[i]) + double(here[i] - upperLeft[i]) * factor);
        return clamped(c);
    });
}

void ApplyBlur(QImage &picture, const FilterProgress &progress)
{
    // Range {1, 2} keeps the whole 3 by 3 block inside the picture.
    arrayPass(picture, {1, 2}, progress, [](const PixelArray &a, int x, int y) {
        PicChannels c;
        for (int i = 0; i < 3; ++i) {
            qint64 sum = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    sum += a.at(x + dx, y + dy, kPicChannelOrder[i]);
            // The mean of the nine values, e.g. a sum of 904 gives 100.44…, which rounds to 100.
            c[i] = roundHalfEven(double(sum) / 9.0);
        }
        return clamped(c);
    });
}

void ApplyChannelMix(QImage &picture, int redSource, int greenSource, int blueSource, const FilterProgress &progress)
{
    const std::array<int, 3> sources = {redSource, greenSource, blueSource};
    arrayPass(picture, {0, 0}, progress, [&sources](const PixelArray &a, int x, int y) {
        const PicChannels here = channelsAt(a, x, y);
        // Integer division truncates, e.g. red 219 gives 10.
        const qint64 lift = std::llabs(here[0] / 20);
        PicChannels c;
        for (int i = 0; i < 3; ++i)
            c[i] = std::llabs(lift + here[sources[i]]);
        return clamped(c);
    });
}

void ApplyDiffuse(QImage &picture, const RandomSource &random, const FilterProgress &progress)
{
    // A random value from 0 up to below 1 gives an offset from -2 to 2.
    const auto offset = [&random] { return int(std::floor(random() * 5.0 - 2.0)); };
    // Range {2, 3} keeps every shifted read, up to two away, inside the picture.
    arrayPass(picture, {2, 3}, progress, [&offset](const PixelArray &a, int x, int y) {
        // Drawn in separate statements so the three draws always come in red, green, blue order.
        const int ra = offset();
        const int gb = offset();
        const int bc = offset();
        // Red moves along the column, green along the row and blue along the diagonal.
        return folded({a.at(x, y + ra, PixelArray::Red), a.at(x + gb, y, PixelArray::Green),
                       a.at(x + bc, y + bc, PixelArray::Blue)});
    });
}

void ApplyEmplodeByColor(QImage &picture, int red, int green, int blue, const FilterProgress &progress)
{
    const std::array<qint64, 3> values = {red, green, blue};
    arrayPass(picture, {0, 0}, progress, [&values](const PixelArray &a, int x, int y) {
        PicChannels c = channelsAt(a, x, y);
        for (int i = 0; i < 3; ++i)
            c[i] = std::llabs(c[i] - values[i]);
        return folded(c);
    });
}

void ApplyInfuseByColor(QImage &picture, int red, int green, int blue, const FilterProgress &progress)
{
    arrayPass(picture, {0, 1}, progress, [red, green, blue](const PixelArray &a, int x, int y) {
        PicChannels c = channelsAt(a, x, y);
        // A zero green or blue would divide by zero below.
        if (c[1] == 0 || c[2] == 0) {
            c[1] = 1;
            c[2] = 1;
        }
        const double r = double(c[0]), g = double(c[1]), b = double(c[2]);
        // Each channel scales its value by the sine of an angle taken from the other two. For
        // example, with equal green and blue, red 200 gives 200 × 0.707… ≈ 141.
        return folded({roundHalfEven(std::abs(red * std::sin(std::atan(g / b)))),
                       roundHalfEven(std::abs(green * std::sin(std::atan(r / b)))),
                       roundHalfEven(std::abs(blue * std::sin(std::atan(r / g))))});
    });
}

void ApplyAugateByColor(QImage &picture, int, int, int, const FilterProgress &progress)
{
    // The values are taken but not used: the result depends on the picture alone.
    arrayPass(picture, {0, 0}, progress, [](const PixelArray &a, int x, int y) {
        const PicChannels c = channelsAt(a, x, y);
        // For example, (100, 100, 50) gives (200, 100, 200).
        return clamped({c[0] + c[1], 2 * c[2], c[0] + c[1]});
    });
}

void ApplyDarken(QImage &picture, double factor, const FilterProgress &progress)
{
    arrayPass(picture, {0, 0}, progress, [factor](const PixelArray &a, int x, int y) {
        PicChannels c = channelsAt(a, x, y);
        for (qint64 &v : c)
            v = roundHalfEven(std::abs(double(v) * factor - double(v)));
        return folded(c);
    });
}

void ApplyDilate(QImage &picture, int red, int green, int blue, const FilterProgress &progress)
{
    // Zero values become one so the divisions below stay defined.
    const double vr = double(picValueOrOne(red)), vg = double(picValueOrOne(green)), vb = double(picValueOrOne(blue));
    arrayPass(picture, {1, 2}, progress, [vr, vg, vb](const PixelArray &a, int x, int y) {
        const PicChannels c = channelsAt(a, x, y);
        const double r = double(c[0]), g = double(c[1]), b = double(c[2]);
        // Red comes from green, green from red and blue from itself. For example, green 160 with a
        // red value of 10 gives 25600 / 10 / 256 = 10.
        return folded({roundHalfEven(std::abs(g * g / vr) / 256.0), roundHalfEven(std::abs(r * r / vg) / 256.0),
                       roundHalfEven(std::abs(b * b / vb) / 256.0)});
    });
}

void InvertPicture(QImage &picture)
{
    // In memory: the program folder may be read-only, so no temporary file.
    makeWritable(picture);
    // InvertRgb leaves alpha alone; each channel becomes 255 minus itself.
    picture.invertPixels(QImage::InvertRgb);
}

} // namespace orv
