#include "platform/MetafileHeaders.h"

#include <QtEndian>

#include <algorithm>

namespace orv {
namespace {

quint32 u32At(QByteArrayView data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.data() + at);
}

// Optional parts of the EMF header record: where one starts and its size.
// A part is missing when both are 0; any other must start inside the record,
// after its fixed fields, whatever its size: the converter reads at the
// offset it is given even when the size is 0.
bool partInsideRecord(quint64 offset, quint64 bytes, quint64 recordSize, quint64 fixedSize)
{
    if (offset == 0 && bytes == 0)
        return true;
    return offset >= fixedSize && offset < recordSize && bytes <= recordSize - offset;
}

// A description of no declared length is read up to its first zero
// character, which must then lie inside the record.
bool descriptionEndsInsideRecord(QByteArrayView head, quint64 offset, quint64 recordSize)
{
    const quint64 end = std::min(recordSize, quint64(head.size()));
    for (quint64 at = offset; at + 2 <= end; at += 2)
        if (qFromLittleEndian<quint16>(head.data() + at) == 0)
            return true;
    return false;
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
    const quint64 descriptionBytes = quint64(u32At(head, 60)) * 2, descriptionOffset = u32At(head, 64);
    if (!partInsideRecord(descriptionOffset, descriptionBytes, recordSize, kFixedSize))
        return false;
    if (descriptionBytes == 0 && descriptionOffset != 0 &&
        !descriptionEndsInsideRecord(head, descriptionOffset, recordSize))
        return false;
    if (recordSize < quint64(kWithPixelFormat) || head.size() < kWithPixelFormat)
        return true;
    return partInsideRecord(u32At(head, 92), u32At(head, 88), recordSize, kFixedSize);
}

} // namespace orv
