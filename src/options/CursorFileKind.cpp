#include "options/CursorFileKind.h"

#include <QFile>

namespace orv {
namespace {

constexpr qsizetype kCursorHeadBytes = 12;

quint16 littleEndianWord(const QByteArray &bytes, qsizetype at)
{
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

} // namespace

CursorFileKind cursorFileKind(const QByteArray &head)
{
    if (head.size() >= kCursorHeadBytes && head.startsWith("RIFF") && head.mid(8, 4) == "ACON")
        return CursorFileKind::AnimatedCursor;
    // Reserved word 0, type 2, at least one image.
    if (head.size() >= 6 && littleEndianWord(head, 0) == 0 && littleEndianWord(head, 2) == 2 &&
        littleEndianWord(head, 4) > 0)
        return CursorFileKind::Cursor;
    return CursorFileKind::None;
}

CursorFileKind cursorFileKindOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CursorFileKind::None;
    return cursorFileKind(file.read(kCursorHeadBytes));
}

} // namespace orv
