#include "platform/MetafileHeaders.h"

#include <QtEndian>

namespace orv {
namespace {

quint32 u32At(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.data() + at);
}

// Optional parts of the EMF header record: a count and where it starts.
bool partInsideRecord(quint64 offset, quint64 bytes, quint64 recordSize, quint64 fixedSize)
{
    return bytes == 0 || (offset >= fixedSize && offset + bytes <= recordSize);
}

} // namespace

bool wmfHeaderFits(QByteArrayView head, qint64 dataBytes)
{
    constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
    constexpr qsizetype kPlaceableSize = 22, kMetaHeaderSize = 18;
    const qsizetype at = head.size() >= 4 && u32At(head, 0) == kPlaceableKey ? kPlaceableSize : 0;
    if (head.size() < at + kMetaHeaderSize || dataBytes < head.size())
        return false;
    const quint64 rest = quint64(dataBytes - at);
    const quint64 objects = qFromLittleEndian<quint16>(head.data() + at + 10);
    const quint64 largestRecord = quint64(u32At(head, at + 12)) * 2;
    return objects <= rest && largestRecord <= rest;
}

bool emfHeaderFits(QByteArrayView head, qint64 dataBytes)
{
    // The fields every EMF header has, up to the reference device's size in
    // millimetres; a longer header may add a pixel format.
    constexpr qsizetype kFixedSize = 88, kWithPixelFormat = 100;
    constexpr quint32 kHeaderRecord = 1, kSignature = 0x464D4520;
    if (head.size() < kFixedSize || dataBytes < head.size())
        return false;
    const quint64 recordSize = u32At(head, 4), totalSize = u32At(head, 48);
    if (u32At(head, 0) != kHeaderRecord || u32At(head, 40) != kSignature)
        return false;
    if (recordSize < quint64(kFixedSize) || recordSize % 4 != 0 || recordSize > quint64(dataBytes))
        return false;
    if (totalSize < recordSize || totalSize > quint64(dataBytes))
        return false;
    const quint64 descriptionBytes = quint64(qFromLittleEndian<quint32>(head.data() + 60)) * 2;
    if (!partInsideRecord(u32At(head, 64), descriptionBytes, recordSize, kFixedSize))
        return false;
    if (recordSize < quint64(kWithPixelFormat) || head.size() < kWithPixelFormat)
        return true;
    return partInsideRecord(u32At(head, 92), u32At(head, 88), recordSize, kFixedSize);
}

} // namespace orv
