#include "platform/AniCursor.h"

#include "platform/QtPictureReader.h"

#include <QtEndian>
#include <cstdlib>

namespace orv {
namespace {

constexpr quint32 kIconFlag = 0x1;     // frames are icon or cursor files, not raw bitmaps
constexpr quint32 kSequenceFlag = 0x2; // a "seq " chunk orders the steps
constexpr int kHeaderSize = 36;
constexpr qsizetype kMaxCount = 4096; // far beyond any real cursor; keeps a hostile count from allocating
constexpr int kCursorDirSize = 6, kCursorEntrySize = 16;
// No cursor is larger than this; a bigger frame is refused before decoding.
constexpr qint64 kMaxCursorSide = 256;
// All frames of one animated cursor together: 256 frames at the largest size.
constexpr qint64 kMaxAniPixels = 256 * kMaxCursorSide * kMaxCursorSide;

quint32 dword(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

quint16 word(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

// The pixels of the first picture of an icon or cursor file as its own header
// (PNG or bitmap) declares them, read before anything is decoded; nothing
// when the header is missing or the picture is larger than a cursor can be.
std::optional<qint64> declaredCursorPixels(const QByteArray &data)
{
    if (data.size() < kCursorDirSize + kCursorEntrySize)
        return std::nullopt;
    const quint32 bytes = dword(data, kCursorDirSize + 8);
    const quint32 offset = dword(data, kCursorDirSize + 12);
    if (quint64(offset) + bytes > quint64(data.size()))
        return std::nullopt;
    const QByteArray image = data.mid(offset, bytes);
    qint64 width = 0, height = 0;
    if (image.startsWith("\x89PNG\r\n\x1a\n")) {
        if (image.size() < 24)
            return std::nullopt;
        width = qFromBigEndian<quint32>(image.constData() + 16);
        height = qFromBigEndian<quint32>(image.constData() + 20);
    } else {
        if (image.size() < 12)
            return std::nullopt;
        width = qFromLittleEndian<qint32>(image.constData() + 4);
        height = std::abs(qint64(qFromLittleEndian<qint32>(image.constData() + 8))) / 2; // colour and mask rows
    }
    if (width <= 0 || height <= 0 || width > kMaxCursorSide || height > kMaxCursorSide)
        return std::nullopt;
    return width * height;
}

struct Chunk {
    QByteArray id;
    QByteArray body;
};

// Splits data into RIFF chunks; empty when a chunk claims more than is there.
// The pad byte after an odd-sized chunk may be missing at the very end.
std::optional<QList<Chunk>> chunks(const QByteArray &data)
{
    QList<Chunk> result;
    qsizetype at = 0;
    while (at < data.size()) {
        if (data.size() - at < 8)
            return std::nullopt;
        const quint32 size = dword(data, at + 4);
        if (size > quint64(data.size() - at - 8))
            return std::nullopt;
        result.append({data.mid(at, 4), data.mid(at + 8, size)});
        at += 8 + qsizetype(size) + (size & 1);
    }
    return result;
}

std::optional<QList<int>> dwordList(const QByteArray &body, quint32 count)
{
    if (quint64(body.size()) != quint64(count) * 4)
        return std::nullopt;
    QList<int> values;
    for (quint32 i = 0; i < count; ++i)
        values.append(int(std::min<quint32>(dword(body, i * 4), INT_MAX)));
    return values;
}

struct AniHeader {
    quint32 frames = 0;
    quint32 steps = 0;
    quint32 rate = 0;
    quint32 flags = 0;
};

std::optional<AniHeader> header(const QByteArray &body)
{
    if (body.size() < kHeaderSize || dword(body, 0) != kHeaderSize)
        return std::nullopt;
    AniHeader h{dword(body, 4), dword(body, 8), dword(body, 28), dword(body, 32)};
    if (h.frames == 0 || h.steps == 0 || h.frames > kMaxCount || h.steps > kMaxCount || !(h.flags & kIconFlag))
        return std::nullopt;
    return h;
}

// The "icon" chunks of a LIST "fram"; empty when the list holds anything else.
std::optional<QList<CursorFrame>> frameList(const QByteArray &listBody)
{
    const auto inner = chunks(listBody.mid(4));
    if (!inner)
        return std::nullopt;
    qint64 pixels = 0;
    for (const Chunk &c : *inner) {
        const auto framePixels = c.id == "icon" ? declaredCursorPixels(c.body) : std::nullopt;
        if (!framePixels || (pixels += *framePixels) > kMaxAniPixels)
            return std::nullopt;
    }
    QList<CursorFrame> frames;
    for (const Chunk &c : *inner) {
        auto frame = readCursorImage(c.body);
        if (!frame)
            return std::nullopt;
        frames.append(*frame);
    }
    return frames;
}

} // namespace

std::optional<CursorFrame> readCursorImage(const QByteArray &data)
{
    if (data.size() < kCursorDirSize + kCursorEntrySize || word(data, 0) != 0 || word(data, 4) == 0)
        return std::nullopt;
    const quint16 type = word(data, 2);
    if ((type != 1 && type != 2) || !declaredCursorPixels(data))
        return std::nullopt;

    PictureResult read = readPictureWithQt(data, "ico", kMaxCursorSide * kMaxCursorSide);
    if (!read.ok())
        return std::nullopt;
    QImage image = std::move(read.image);
    const QPoint hotSpot = type == 2 ? QPoint(word(data, kCursorDirSize + 4), word(data, kCursorDirSize + 6))
                                     : QPoint(image.width() / 2, image.height() / 2);
    if (!image.rect().contains(hotSpot))
        return std::nullopt;
    return CursorFrame{std::move(image), hotSpot};
}

std::optional<LoadedCursor> readAniCursor(const QByteArray &data)
{
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "ACON")
        return std::nullopt;
    if (dword(data, 4) < 4 || dword(data, 4) > quint64(data.size() - 8))
        return std::nullopt;
    const auto top = chunks(data.mid(12, dword(data, 4) - 4));
    if (!top)
        return std::nullopt;

    std::optional<AniHeader> head;
    std::optional<QList<int>> rates, sequence;
    std::optional<QList<CursorFrame>> frames;
    QByteArray rateBody, seqBody;
    bool hasRate = false, hasSeq = false;
    for (const Chunk &c : *top) {
        if (c.id == "anih") {
            if (head || !(head = header(c.body)))
                return std::nullopt;
        } else if (c.id == "rate") {
            hasRate = true;
            rateBody = c.body;
        } else if (c.id == "seq ") {
            hasSeq = true;
            seqBody = c.body;
        } else if (c.id == "LIST" && c.body.startsWith("fram")) {
            if (frames || !(frames = frameList(c.body)))
                return std::nullopt;
        }
    }
    if (!head || !frames || quint32(frames->size()) != head->frames)
        return std::nullopt;

    LoadedCursor cursor;
    cursor.frames = *frames;
    if (hasSeq || (head->flags & kSequenceFlag)) {
        if (!hasSeq || !(sequence = dwordList(seqBody, head->steps)))
            return std::nullopt;
        for (int index : *sequence)
            if (index < 0 || index >= frames->size())
                return std::nullopt;
        cursor.steps = *sequence;
    } else {
        if (head->steps != head->frames)
            return std::nullopt;
        for (int i = 0; i < frames->size(); ++i)
            cursor.steps.append(i);
    }
    if (hasRate && !(rates = dwordList(rateBody, head->steps)))
        return std::nullopt;
    for (quint32 i = 0; i < head->steps; ++i)
        cursor.jiffies.append(std::max(1, rates ? (*rates)[i] : int(std::min<quint32>(head->rate, INT_MAX))));
    return cursor;
}

} // namespace orv
