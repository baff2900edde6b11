#include "platform/Colors.h"

#include <array>
#include <limits>

namespace orv {
namespace {
// The classic Windows scheme, as BGR longs, indexed by the COLOR_* numbers.
constexpr std::array<quint32, 25> classicScheme = {
    0xC0C0C0, // 0 scroll bar
    0x808000, // 1 desktop (teal)
    0x800000, // 2 active caption (dark blue)
    0x808080, // 3 inactive caption
    0xC0C0C0, // 4 menu
    0xFFFFFF, // 5 window
    0x000000, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0xFFFFFF, // 9 caption text
    0xC0C0C0, // 10 active border
    0xC0C0C0, // 11 inactive border
    0x808080, // 12 application workspace
    0x800000, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xC0C0C0, // 15 button face
    0x808080, // 16 button shadow
    0x808080, // 17 grey text
    0x000000, // 18 button text
    0xC0C0C0, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x000000, // 21 3D dark shadow
    0xC0C0C0, // 22 3D light
    0x000000, // 23 tooltip text
    0xE1FFFF, // 24 tooltip background
};

constexpr std::array<quint32, 16> qbPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

std::optional<quint32> parseHex(QStringView digits)
{
    if (digits.endsWith(QLatin1Char('&')))
        digits.chop(1);
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    bool ok = false;
    const quint32 value = digits.toUInt(&ok, 16);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<quint32> parseDecimal(QStringView digits)
{
    if (digits.endsWith(QLatin1Char('&')))
        digits.chop(1);
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok, 10);
    // Longs were signed: the system colours come back as negative numbers.
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return quint32(value);
}
} // namespace

BgrColor BgrColor::fromRgb(int r, int g, int b)
{
    return BgrColor(quint32(qBound(0, r, 255)) | quint32(qBound(0, g, 255)) << 8 | quint32(qBound(0, b, 255)) << 16);
}

BgrColor BgrColor::fromQColor(const QColor &c)
{
    return fromRgb(c.red(), c.green(), c.blue());
}

QColor BgrColor::toQColor() const
{
    return QColor::fromRgb(toRgb());
}

QRgb BgrColor::toRgb() const
{
    const BgrColor c = resolveColor(*this);
    return qRgb(c.red(), c.green(), c.blue());
}

BgrColor systemColor(int index)
{
    // An unknown index reads as black, as the system answered for one.
    if (index < 0 || index >= int(classicScheme.size()))
        return BgrColor(0);
    return BgrColor(classicScheme[size_t(index)]);
}

BgrColor resolveColor(BgrColor c)
{
    return c.isSystemColor() ? systemColor(int(c.value & 0x00FFFFFF)) : c;
}

std::optional<BgrColor> qbColor(int index)
{
    if (index < 0 || index >= int(qbPalette.size()))
        return std::nullopt;
    return BgrColor(qbPalette[size_t(index)]);
}

std::optional<BgrColor> parseColor(const QString &text)
{
    const QStringView t = QStringView(text).trimmed();
    const auto value = t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ? parseHex(t.mid(2)) : parseDecimal(t);
    return value ? std::optional(BgrColor(*value)) : std::nullopt;
}

QString colorText(BgrColor c)
{
    return QString::number(qint32(c.value));
}

} // namespace orv
