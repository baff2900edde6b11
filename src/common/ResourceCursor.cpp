/*
 * Reads a cursor resource by number and returns it either as a cursor or as its image. Both go
 * through one helper that fetches the "CURSOR" data and decodes one frame, and a failure in either
 * step gives empty.
 */
#include "common/ResourceCursor.h"

#include "common/FileHelpers.h"
#include "platform/AniCursor.h"

#include <QPixmap>

namespace orv {
namespace {

std::optional<CursorFrame> resourceCursorFrame(int number)
{
    const std::optional<QByteArray> data = resourceData(number, QStringLiteral("CURSOR"));
    return data ? readCursorImage(*data) : std::nullopt;
}

} // namespace

std::optional<QCursor> resourceCursor(int number)
{
    const std::optional<CursorFrame> frame = resourceCursorFrame(number);
    if (!frame)
        return std::nullopt;
    return QCursor(QPixmap::fromImage(frame->image), frame->hotSpot.x(), frame->hotSpot.y());
}

std::optional<QImage> resourceCursorImage(int number)
{
    const std::optional<CursorFrame> frame = resourceCursorFrame(number);
    if (!frame)
        return std::nullopt;
    return frame->image;
}

} // namespace orv
