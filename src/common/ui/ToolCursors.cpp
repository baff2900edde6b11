#include "common/ui/ToolCursors.h"

#include "common/CommonSettingsKeys.h"
#include "common/ResourceCursor.h"

#include <QWidget>

namespace orv {
namespace {

// A resource number without a cursor behind it leaves the pictures as they are.
void setToolCursor(const commonkeys::Key &key, QWidget *zoomedTop, QWidget *zoomedBottom)
{
    const std::optional<QCursor> cursor = resourceCursor(commonkeys::readNumber(key));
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
    setToolCursor(commonkeys::ERCur, zoomedTop, zoomedBottom);
}

void SetBucketCursor(QWidget *zoomedTop, QWidget *zoomedBottom)
{
    setToolCursor(commonkeys::PBCur, zoomedTop, zoomedBottom);
}

} // namespace orv
