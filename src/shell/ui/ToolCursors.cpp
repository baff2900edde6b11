#include "shell/ui/ToolCursors.h"

#include "shell/ResourceCursor.h"
#include "shell/ShellSettingsKeys.h"

#include <QWidget>

namespace orv {
namespace {

// A resource number without a cursor behind it leaves the pictures as they are.
void setToolCursor(const shellkeys::Key &key, QWidget *zoomedTop, QWidget *zoomedBottom)
{
    const std::optional<QCursor> cursor = resourceCursor(shellkeys::readNumber(key));
    if (!cursor)
        return;
    for (QWidget *picture : {zoomedTop, zoomedBottom}) {
        if (picture)
            picture->setCursor(*cursor);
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
