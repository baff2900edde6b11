#include "platform/Images.h"

#include "platform/AtomicFile.h"
#include "platform/BmpCodec.h"
#include "platform/QtPictureReader.h"

#include <QFile>

namespace orv {
namespace {

MetafileRenderer &metafileRenderer()
{
    static MetafileRenderer renderer;
    return renderer;
}

bool startsWith(QByteArrayView head, std::initializer_list<uchar> magic)
{
    if (head.size() < qsizetype(magic.size()))
        return false;
    qsizetype i = 0;
    for (uchar m : magic)
        if (uchar(head[i++]) != m)
            return false;
    return true;
}

bool isEmf(QByteArrayView head)
{
    // An EMR_HEADER record (type 1) carrying the " EMF" signature at byte 40.
    return startsWith(head, {1, 0, 0, 0}) && head.size() >= 44 && head.sliced(40, 4) == QByteArrayView(" EMF");
}

// ICO and CUR share one layout; the type word and a non-zero image count tell them.
PictureFormat iconKind(QByteArrayView head)
{
    if (head.size() < 6 || (uchar(head[4]) == 0 && uchar(head[5]) == 0))
        return PictureFormat::Unknown;
    if (startsWith(head, {0, 0, 1, 0}))
        return PictureFormat::Ico;
    if (startsWith(head, {0, 0, 2, 0}))
        return PictureFormat::Cur;
    return PictureFormat::Unknown;
}

PictureResult readWithQt(const QByteArray &data, const char *format)
{
    PictureResult result = readPictureWithQt(data, format);
    if (result.ok())
        result.image = result.image.convertToFormat(QImage::Format_RGB32);
    return result;
}

} // namespace

PictureFormat sniffPictureFormat(QByteArrayView head)
{
    if (startsWith(head, {'B', 'M'}))
        return PictureFormat::Bmp;
    if (startsWith(head, {0xFF, 0xD8, 0xFF}))
        return PictureFormat::Jpeg;
    if (startsWith(head, {'G', 'I', 'F', '8'}) && head.size() >= 6 && (head[4] == '7' || head[4] == '9') &&
        head[5] == 'a')
        return PictureFormat::Gif;
    if (startsWith(head, {0xD7, 0xCD, 0xC6, 0x9A}) || startsWith(head, {1, 0, 9, 0}) || startsWith(head, {2, 0, 9, 0}))
        return PictureFormat::Wmf;
    if (isEmf(head))
        return PictureFormat::Emf;
    return iconKind(head);
}

PictureResult loadPicture(const QByteArray &data)
{
    switch (sniffPictureFormat(data)) {
    case PictureFormat::Bmp:
        return decodeBmp(data);
    case PictureFormat::Jpeg:
        return readWithQt(data, "jpeg");
    case PictureFormat::Gif:
        return readWithQt(data, "gif");
    case PictureFormat::Ico:
        return readWithQt(data, "ico");
    case PictureFormat::Cur:
        return readWithQt(data, "cur");
    case PictureFormat::Wmf:
    case PictureFormat::Emf:
        if (metafileRenderer())
            return metafileRenderer()(sniffPictureFormat(data), data);
        return PictureResult::failure(PictureError::NotAPicture, QStringLiteral("no metafile renderer"));
    case PictureFormat::Unknown:
        break;
    }
    return PictureResult::failure(PictureError::NotAPicture, QStringLiteral("unknown picture format"));
}

PictureResult loadPictureFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PictureResult::failure(PictureError::Unreadable, file.errorString());
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return PictureResult::failure(PictureError::Unreadable, file.errorString());
    return loadPicture(data);
}

std::optional<QByteArray> pictureFileBytes(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    return encodeBmp24(image);
}

PictureError savePictureFile(const QImage &image, const QString &path)
{
    const std::optional<QByteArray> bytes = pictureFileBytes(image);
    if (!bytes)
        return PictureError::NotAPicture;
    return replaceFilesTogether({{path, *bytes}}) ? PictureError::Unwritable : PictureError::None;
}

void setMetafileRenderer(MetafileRenderer renderer)
{
    metafileRenderer() = std::move(renderer);
}

} // namespace orv
