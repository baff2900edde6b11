/*
 * Reads and writes palette files as fixed 48-byte records: records 1 to 380 each hold a caption
 * and two colours, and record 382 holds the name. Every value is a two-byte little-endian tag and
 * its data: a Long takes four bytes, a Text takes a two-byte length and that many bytes.
 * decodePalette gives each record its own PaletteRecordReader. encodePalette writes each record
 * over a copy of the existing bytes, so writePaletteFile keeps whatever lies between and after the
 * records.
 */
#include "icons/PaletteFile.h"

#include "platform/AtomicFile.h"
#include "platform/InputFile.h"
#include "platform/NoFileNamed.h"
#include "platform/TextFileEncoding.h"

#include <QtEndian>

namespace orv {
namespace {

constexpr int kPaletteRecordSize = 48;
constexpr int kPaletteNameRecord = 382;
constexpr quint16 kTagEmpty = 0;
constexpr quint16 kTagLong = 3;
constexpr quint16 kTagText = 8;

qsizetype recordOffset(int record)
{
    // Records count from 1: record 382 starts at 381 × 48 = 18288 bytes.
    return qsizetype(record - 1) * kPaletteRecordSize;
}

// Reads the tagged values of one record in order; once a value does not fit
// or is not understood, it and the rest read as Empty.
class PaletteRecordReader {
  public:
    PaletteRecordReader(const QByteArray &bytes, int record)
    {
        const qsizetype start = recordOffset(record);
        // A record that starts past the end stays an empty view, so every read returns Empty; a
        // last record cut short keeps only the bytes present.
        if (start < bytes.size())
            record_ =
                QByteArrayView(bytes).sliced(start, std::min<qsizetype>(kPaletteRecordSize, bytes.size() - start));
    }

    QString text(int maxLength)
    {
        const std::optional<quint16> tag = readTag();
        // An Empty tag gives an empty string and leaves the reader usable; a wrong tag, a missing
        // tag, or no room for the length breaks the reader.
        if (tag != kTagText || !has(2))
            return failEmpty<QString>(tag);
        const quint16 length = qFromLittleEndian<quint16>(record_.data() + pos_);
        // A 33-byte caption exceeds kPaletteCaptionMax and breaks the reader, so that cell's two
        // colours read as 0 as well.
        if (length > maxLength || !has(2 + length))
            return failEmpty<QString>(std::nullopt);
        const QByteArray data = record_.sliced(pos_ + 2, length).toByteArray();
        pos_ += 2 + length;
        return TextFileLines(data).decode();
    }

    qint32 number()
    {
        const std::optional<quint16> tag = readTag();
        if (tag != kTagLong || !has(4))
            return failEmpty<qint32>(tag);
        const qint32 value = qFromLittleEndian<qint32>(record_.data() + pos_);
        pos_ += 4;
        return value;
    }

  private:
    // Once broken_ is set, has is false for any count, so every later read in the record fails.
    bool has(qsizetype count) const { return !broken_ && pos_ + count <= record_.size(); }

    std::optional<quint16> readTag()
    {
        if (!has(2))
            return std::nullopt;
        const quint16 tag = qFromLittleEndian<quint16>(record_.data() + pos_);
        pos_ += 2;
        return tag;
    }

    // An Empty value is read and the next one follows it; anything else
    // leaves the record unreadable from here on.
    template <typename T> T failEmpty(std::optional<quint16> tag)
    {
        // A missing tag (nullopt) is not Empty either, so running out of bytes also breaks the
        // reader.
        if (tag != kTagEmpty)
            broken_ = true;
        return T{};
    }

    QByteArrayView record_;
    qsizetype pos_ = 0;
    bool broken_ = false;
};

void putTag(QByteArray &out, quint16 tag)
{
    char bytes[2];
    qToLittleEndian(tag, bytes);
    out.append(bytes, 2);
}

void putText(QByteArray &out, const QByteArray &text)
{
    putTag(out, kTagText);
    putTag(out, quint16(text.size()));
    out.append(text);
}

void putLong(QByteArray &out, qint32 value)
{
    putTag(out, kTagLong);
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void overwriteAt(QByteArray &file, qsizetype at, const QByteArray &record)
{
    // A short or empty file is padded with zero bytes to the record's end; the name record written
    // into an empty file makes it 18288 bytes plus the record.
    if (file.size() < at + record.size())
        file.resize(at + record.size(), '\0');
    file.replace(at, record.size(), record);
}

} // namespace

Palette decodePalette(const QByteArray &bytes)
{
    Palette palette;
    // Each cell gets a fresh reader, so a broken record never spoils the next one.
    palette.name = PaletteRecordReader(bytes, kPaletteNameRecord).text(kPaletteNameMax);
    for (int n = 1; n <= kPaletteCellCount; ++n) {
        PaletteRecordReader reader(bytes, n);
        PaletteCell &cell = palette.cells[size_t(n - 1)];
        cell.caption = reader.text(kPaletteCaptionMax);
        cell.back = reader.number();
        cell.fore = reader.number();
    }
    return palette;
}

std::optional<QByteArray> encodePalette(const Palette &palette, const QByteArray &existing)
{
    QByteArray file = existing;
    const QByteArray name = encodeTextFile(palette.name);
    // The limit applies to the encoded bytes, not to the QString's characters.
    if (name.size() > kPaletteNameMax)
        return std::nullopt;
    QByteArray record;
    putText(record, name);
    // Two Empty tags follow the name, where a cell record holds its colours.
    putTag(record, kTagEmpty);
    putTag(record, kTagEmpty);
    overwriteAt(file, recordOffset(kPaletteNameRecord), record);
    for (int n = 1; n <= kPaletteCellCount; ++n) {
        const PaletteCell &cell = palette.cells[size_t(n - 1)];
        const QByteArray caption = encodeTextFile(cell.caption);
        // One caption over the limit discards the whole result, even though earlier records were
        // already written into the copy.
        if (caption.size() > kPaletteCaptionMax)
            return std::nullopt;
        record.clear();
        putText(record, caption);
        putLong(record, cell.back);
        putLong(record, cell.fore);
        overwriteAt(file, recordOffset(n), record);
    }
    return file;
}

std::optional<Palette> readPaletteFile(const QString &path)
{
    // Only the records up to the name's are ever read.
    const std::optional<QByteArray> bytes =
        InputFile(path, kPaletteFileLimit).head(recordOffset(kPaletteNameRecord + 1));
    if (!bytes)
        return std::nullopt;
    return decodePalette(*bytes);
}

QString writePaletteFile(const QString &path, const Palette &palette)
{
    if (namesNoFile(path))
        return noFileNamedText(path);
    QByteArray existing;
    InputFile old(path, kPaletteFileLimit);
    if (old.isOpen()) {
        const std::optional<QByteArray> bytes = old.readAll();
        if (!bytes)
            return old.errorString();
        existing = *bytes;
    } else if (old.failure() != InputFile::Failure::Missing) {
        return old.errorString();
    }
    const std::optional<QByteArray> bytes = encodePalette(palette, existing);
    if (!bytes)
        return QStringLiteral("The palette's name or a cell's text is too long for its record.");
    FileWriteFailure failure;
    // On failure the write's own description becomes the returned reason; an empty string means
    // success.
    if (!writeFileAtomically(path, *bytes, MissingFolder::Fail, &failure))
        return failure.description;
    return {};
}

} // namespace orv
