#include "shell/ui/ToolCursors.h"

#include "platform/AniCursor.h"
#include "shell/FileHelpers.h"
#include "shell/ShellSettingsKeys.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

namespace orv {
namespace {

// A resource number without a cursor behind it leaves the pictures as they are.
void setToolCursor(const shellkeys::Key &key, QWidget *zoomedTop, QWidget *zoomedBottom)
{
    const std::optional<QByteArray> data = resourceData(shellkeys::readNumber(key), QStringLiteral("CURSOR"));
    const std::optional<CursorFrame> frame = data ? readCursorImage(*data) : std::nullopt;
    if (!frame)
        return;
    const QCursor cursor(QPixmap::fromImage(frame->image), frame->hotSpot.x(), frame->hotSpot.y());
    for (QWidget *picture : {zoomedTop, zoomedBottom}) {
        if (picture)
            picture->setCursor(cursor);
    }
}

} // namespace

void SetEraserCursor(QWidget *zoomedTop, QWidget *zoomedBottom)
{
    setToolCursor(shellkeys::ERCur, zoomedTop, zoomedBottom);
}

void SetBucketCursor(QWidget *zoomedTop, QWidget *zoomedBottom)
{
    setToolCursor(shellkeys::PBCur, zoomedTop, zoomedBottom);
}

} // namespace orv
