/*
 * Names drag MIME types by a fixed prefix plus a source name, and packs and unpacks an icon-list
 * path as UTF-8 under that source's type.
 */
#include "designer/DragSourceTypes.h"

#include <QMimeData>

namespace orv {
namespace {

constexpr QLatin1StringView kDragTypePrefix("application/x-orvanta-drag-");

} // namespace

QString dragSourceType(const QString &sourceName)
{
    return kDragTypePrefix + sourceName;
}

QString dragSourceName(const QMimeData &data)
{
    // The first format that has the prefix and a non-empty name after it wins; if none does, the
    // result is an empty string.
    for (const QString &format : data.formats())
        if (format.startsWith(kDragTypePrefix) && format.size() > kDragTypePrefix.size())
            return format.mid(kDragTypePrefix.size());
    return {};
}

QMimeData *iconListDragData(const QString &path)
{
    auto *data = new QMimeData;
    // The data is made without a parent, so whoever receives the pointer must delete it or hand it
    // to a QDrag.
    data->setData(dragSourceType(QLatin1String(kIconListSource)), path.toUtf8());
    return data;
}

std::optional<QString> droppedIconListPath(const QMimeData &data)
{
    const QString type = dragSourceType(QLatin1String(kIconListSource));
    // Only a missing type gives nullopt; an empty path still counts as present.
    if (!data.hasFormat(type))
        return std::nullopt;
    return QString::fromUtf8(data.data(type));
}

} // namespace orv
