#pragma once

namespace orv {

// Lengths that must not be mixed up: twips (1440 an inch, the unit of the
// program's layouts and files) and device pixels. Conversions take the
// device's resolution; the screen's 96 dpi gives the familiar 15 twips a pixel.
struct Twips {
    double value = 0;
    constexpr explicit Twips(double v = 0) : value(v) {}
};

struct Pixels {
    double value = 0;
    constexpr explicit Pixels(double v = 0) : value(v) {}
};

constexpr double kTwipsPerInch = 1440.0;
constexpr double kScreenDpi = 96.0;

constexpr Pixels toPixels(Twips t, double dpi = kScreenDpi)
{
    return Pixels(t.value * dpi / kTwipsPerInch);
}

constexpr Twips toTwips(Pixels p, double dpi = kScreenDpi)
{
    return Twips(p.value * kTwipsPerInch / dpi);
}

// A layout length in twips as whole screen pixels, as the windows place their controls.
constexpr int px(int twips)
{
    return int(twips >= 0 ? (twips * kScreenDpi + kTwipsPerInch / 2) / kTwipsPerInch
                          : (twips * kScreenDpi - kTwipsPerInch / 2) / kTwipsPerInch);
}

} // namespace orv
