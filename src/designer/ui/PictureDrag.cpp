/*
 * Packs a picture source into drag data under a type made from the source's name, reads a drop
 * back into a source, and runs the drag. Reading tries a palette colour drag first, then a picture
 * source, then a dragged control, and gives nothing for other data.
 */
#include "designer/ui/PictureDrag.h"

#include "designer/DragSourceTypes.h"
#include "designer/PaletteColorDrag.h"
#include "designer/ui/ControlDrag.h"

#include <QDataStream>
#include <QDrag>
#include <QIODevice>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

namespace orv {

QMimeData *pictureDragData(const PictureDropSource &source)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The read in droppedPictureSource must take these fields in this order.
    out << int(source.kind) << source.name << source.index << source.picture << source.shownSize << source.tag
        << source.placeButton;
    auto *data = new QMimeData;
    data->setData(dragSourceType(source.name), bytes);
    return data;
}

std::optional<PictureDropSource> droppedPictureSource(const QMimeData &data)
{
    if (const std::optional<PaletteColorDrag> colour = droppedPaletteColor(data)) {
        // A palette colour becomes a Label source with only its name and index.
        PictureDropSource source;
        source.kind = PictureDropSource::Kind::Label;
        source.name = colour->name;
        source.index = colour->index;
        return source;
    }
    const QString name = dragSourceName(data);
    if (!name.isEmpty()) {
        PictureDropSource source;
        QDataStream in(data.data(dragSourceType(name)));
        int kind = 0;
        in >> kind >> source.name >> source.index >> source.picture >> source.shownSize >> source.tag >>
            source.placeButton;
        // A source that carries no picture, or data that does not match its
        // type, is a drag from another control of ours: the picture refuses it.
        if (in.status() != QDataStream::Ok || source.name != name || kind < 0 ||
            kind > int(PictureDropSource::Kind::Other))
            return PictureDropSource{PictureDropSource::Kind::Other, name};
        // The kind has passed the range check, so the cast gives a valid kind.
        source.kind = PictureDropSource::Kind(kind);
        return source;
    }
    const std::optional<DroppedControl> control = droppedControl(data);
    if (!control)
        return std::nullopt;
    PictureDropSource source;
    // Controls carry no picture: a label gives a Label source, anything else Other.
    source.kind = control->isLabel ? PictureDropSource::Kind::Label : PictureDropSource::Kind::Other;
    source.name = control->name;
    return source;
}

void startPictureDrag(QWidget &from, const PictureDropSource &source)
{
    auto *drag = new QDrag(&from);
    drag->setMimeData(pictureDragData(source));
    // A 32x32 preview only when the source has a picture.
    if (!source.picture.isNull())
        drag->setPixmap(QPixmap::fromImage(source.picture.scaled(32, 32)));
    drag->exec(Qt::CopyAction);
}

} // namespace orv
