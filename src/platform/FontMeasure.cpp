/*
 * Gives a text's width in twips as a 96-dpi screen drew it, summing whole-pixel advances per
 * character.
 */
#include "platform/FontMeasure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace orv {

int textWidthTwips(const QFont &font, const QString &text)
{
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    constexpr double kTwipsPerPixel = 15.0;
    QFont screenFont(font);
    // For example, 12 points gives 16 pixels; a tiny size still gets 1 pixel.
    screenFont.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * kPixelsPerPoint))));
    // The screen advanced each character by whole pixels and did not kern.
    const QFontMetricsF metrics(screenFont);
    int pixels = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is measured as one character, and each advance is rounded on its own:
        // three advances of 7.4 pixels give 21 pixels, 315 twips.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        pixels += int(std::lround(metrics.horizontalAdvance(text.mid(i, length))));
        i += length - 1;
    }
    return int(pixels * kTwipsPerPixel);
}

} // namespace orv
