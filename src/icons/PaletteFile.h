#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace orv {

// A colour palette as its files keep it: 380 cells (the last cell of every
// 76 is hidden but kept) and a name. Colours are stored as they were set,
// with the flag of a randomised colour when it has one.
inline constexpr int kPaletteCellCount = 380;
inline constexpr qint32 kRandomColorFlag = 0x2000000;
// The most a record holds: a cell's caption beside its two colours, a name.
inline constexpr int kPaletteCaptionMax = 32;
inline constexpr int kPaletteNameMax = 40;

struct PaletteCell {
    QString caption;
    qint32 back = 0;
    qint32 fore = 0;
    friend bool operator==(const PaletteCell &, const PaletteCell &) = default;
};

struct Palette {
    QString name;
    std::array<PaletteCell, kPaletteCellCount> cells{};
};

// The colour a screen shows for a stored cell colour: the randomised flag
// (and anything else above the three channels) masked off.
constexpr quint32 paletteScreenColor(qint32 stored)
{
    return quint32(stored) & 0xFFFFFFu;
}

// The file's bytes, read record by record. A record never reads past its 48
// bytes: a length that does not fit, an unknown tag or a missing record
// reads as Empty (empty text, colour 0), and so does everything after it in
// that record.
Palette decodePalette(const QByteArray &bytes);

// The bytes of the palette written over existing (empty for a new file): the
// name record first, then every cell record, each from its record's first
// byte; the rest of existing stays, and the result is never shorter than
// existing. Nothing when the name or a caption does not fit its record.
std::optional<QByteArray> encodePalette(const Palette &palette, const QByteArray &existing = {});

// Largest palette file read or rewritten; the format needs 18,336 bytes.
inline constexpr qint64 kPaletteFileLimit = 16 * 1024 * 1024;

// Reads a palette file (a regular file within the limit); nothing when it
// cannot be opened or read.
std::optional<Palette> readPaletteFile(const QString &path);

// Writes the palette into the file at path, keeping the bytes of an existing
// file beyond what is written; the old file stays whole when anything fails.
// Empty on success, else the reason.
[[nodiscard]] QString writePaletteFile(const QString &path, const Palette &palette);

} // namespace orv
