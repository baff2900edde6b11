#include "common/ResourceCursor.h"

#include "common/FileHelpers.h"
#include "platform/AniCursor.h"

#include <QPixmap>

namespace orv {

std::optional<QCursor> resourceCursor(int number)
{
    const std::optional<QByteArray> data = resourceData(number, QStringLiteral("CURSOR"));
    const std::optional<CursorFrame> frame = data ? readCursorImage(*data) : std::nullopt;
    if (!frame)
        return std::nullopt;
    return QCursor(QPixmap::fromImage(frame->image), frame->hotSpot.x(), frame->hotSpot.y());
}

} // namespace orv
