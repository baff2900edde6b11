#include "options/CursorFileKind.h"

#include "platform/InputFile.h"

namespace orv {
namespace {

constexpr qsizetype kCursorHeadBytes = 12;
// Cursors of many frames stay well below this; a larger file is no cursor.
constexpr qint64 kMaxCursorKindFileBytes = 4 << 20;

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
    return cursorFileKind(InputFile(path, kMaxCursorKindFileBytes).head(kCursorHeadBytes).value_or(QByteArray()));
}

} // namespace orv
