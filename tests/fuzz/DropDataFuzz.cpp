#include "FuzzSupport.h"
#include "designer/DragSourceTypes.h"
#include "designer/PictureDropSource.h"
#include "designer/ui/ControlDrag.h"
#include "designer/ui/PictureDrag.h"

#include <QMimeData>

// The data of a control dropped on the designer. The input is cut at zero
// bytes into the formats it offers: a byte of flags, then the control's, the
// label's and the colour's data, then a picture source's and the icon list's
// (any other program may offer the program's private types). A colour that
// reads is written back the same; a picture source keeps the name of its type.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orv;
    const QList<QByteArray> parts = fuzz::bytes(data, size).split('\0');
    const uchar flags = parts[0].isEmpty() ? 0 : uchar(parts[0][0]);
    QMimeData mime;
    if (flags & 1)
        mime.setData(QStringLiteral("application/x-orvanta-control"), parts.value(1));
    if (flags & 2)
        mime.setData(QStringLiteral("application/x-orvanta-label"), parts.value(2));
    if (flags & 4)
        mime.setData(QStringLiteral("application/x-orvanta-color"), parts.value(3));
    if (flags & 8)
        mime.setData(dragSourceType(QLatin1String(kButtonPictureSource)), parts.value(4));
    if (flags & 16)
        mime.setData(dragSourceType(QLatin1String(kIconListSource)), parts.value(5));
    if (const auto source = droppedPictureSource(mime); source && (flags & 8)) {
        fuzz::require(source->name == QLatin1String(kButtonPictureSource), "picture source renamed");
        buttonGrabPoint(source->tag);
    }
    droppedIconListPath(mime);
    const auto dropped = droppedControl(mime);
    if (dropped && dropped->color)
        fuzz::require(parseColor(colorText(*dropped->color)) == dropped->color, "colour changed in a round trip");
    return 0;
}
