#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace orv {

// A colour as the program stores it in settings and project files: a long
// &H00BBGGRR with red in the low byte, or a system colour &H800000nn that is
// resolved through systemColor().
struct BgrColor {
    quint32 value = 0;

    constexpr BgrColor() = default;
    constexpr explicit BgrColor(quint32 v) : value(v) {}

    static BgrColor fromRgb(int r, int g, int b);
    static BgrColor fromQColor(const QColor &c);

    constexpr int red() const { return int(value & 0xFF); }
    constexpr int green() const { return int((value >> 8) & 0xFF); }
    constexpr int blue() const { return int((value >> 16) & 0xFF); }
    constexpr bool isSystemColor() const { return (value & 0xFF000000u) == 0x80000000u; }

    // System colours are resolved first.
    QColor toQColor() const;
    // 0xAARRGGBB as QImage stores it, opaque; system colours resolved.
    QRgb toRgb() const;

    friend constexpr bool operator==(BgrColor a, BgrColor b) { return a.value == b.value; }
};

// The 25 system colours of the classic Windows scheme, fixed so that the
// program looks and tests the same everywhere (index 0 scroll bar .. 24 info background).
BgrColor systemColor(int index);
// Resolves &H800000nn; any other colour comes back unchanged.
BgrColor resolveColor(BgrColor c);

// The standard 16-colour palette (black, dark blue, ... white); empty outside 0..15.
std::optional<BgrColor> qbColor(int index);

// Colours as text the way settings hold them: a decimal long ("16711680");
// "&HFF0000" and "&H80000005&" are read too. Empty when the text is not a colour.
std::optional<BgrColor> parseColor(const QString &text);
QString colorText(BgrColor c);

} // namespace orv
