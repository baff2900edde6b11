/*
 * Packs a palette colour into drag data and reads it back. Each source has its own private data
 * type, built from its name by dragSourceType.
 */
#include "designer/PaletteColorDrag.h"

#include "designer/DragSourceTypes.h"

#include <QMimeData>

namespace orv {
namespace {

// These are built once at static initialisation, before any drag.
const QString kPaletteCellType = dragSourceType(QLatin1String(kPaletteCellDragName));
const QString kPaletteMixerType = dragSourceType(QLatin1String(kPaletteMixerDragName));

} // namespace

QMimeData *paletteColorDragData(const PaletteColorDrag &drag)
{
    auto *data = new QMimeData;
    // Any name other than the cell's goes out as a mixer drag. A cell carries "index,colour" in
    // Latin-1, while the mixer carries only the colour.
    if (drag.name == QLatin1String(kPaletteCellDragName))
        data->setData(kPaletteCellType, QStringLiteral("%1,%2").arg(drag.index).arg(colorText(drag.color)).toLatin1());
    else
        data->setData(kPaletteMixerType, colorText(drag.color).toLatin1());
    return data;
}

std::optional<PaletteColorDrag> droppedPaletteColor(const QMimeData &data)
{
    PaletteColorDrag drag;
    if (data.hasFormat(kPaletteCellType)) {
        const QList<QByteArray> parts = data.data(kPaletteCellType).split(',');
        bool ok = false;
        // ok stays false unless the data splits into exactly two parts with an integer first,
        // which keeps parts[1] from being read out of range.
        drag.index = parts.size() == 2 ? parts[0].toInt(&ok) : -1;
        const std::optional<BgrColor> color =
            ok ? parseColor(QString::fromLatin1(parts[1])) : std::optional<BgrColor>();
        // A negative index or an unreadable colour rejects the cell data without trying the mixer
        // type.
        if (!color || drag.index < 0)
            return std::nullopt;
        drag.name = QString::fromLatin1(kPaletteCellDragName);
        drag.color = *color;
        return drag;
    }
    if (data.hasFormat(kPaletteMixerType)) {
        const std::optional<BgrColor> color = parseColor(QString::fromLatin1(data.data(kPaletteMixerType)));
        if (!color)
            return std::nullopt;
        drag.name = QString::fromLatin1(kPaletteMixerDragName);
        drag.color = *color;
        return drag;
    }
    return std::nullopt;
}

} // namespace orv
