#include "platform/Images.h"

#include "platform/AtomicFile.h"
#include "platform/BmpCodec.h"
#include "platform/InputFile.h"
#include "platform/MetafileHeaders.h"
#include "platform/QtPictureReader.h"

#include <QBuffer>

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

// Enough of a file to tell its format and to hold the headers that declare
// its size.
constexpr qint64 kPictureHeadBytes = 64 * 1024;

PictureResult asRgb32(PictureResult result)
{
    if (result.ok())
        result.image = result.image.convertToFormat(QImage::Format_RGB32);
    return result;
}

PictureResult withMask(PictureResult result)
{
    if (result.ok())
        result.image =
            result.image.convertToFormat(result.image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return result;
}

PictureResult readWithQt(QIODevice &device, qint64 size, const char *format)
{
    return asRgb32(readPictureWithQt(device, size, format));
}

qint64 gifScreenPixels(QByteArrayView head)
{
    constexpr qsizetype kScreenAt = 6;
    if (head.size() < kScreenAt + 4)
        return 0;
    const uchar *screen = reinterpret_cast<const uchar *>(head.data()) + kScreenAt;
    return qint64(screen[0] | screen[1] << 8) * (screen[2] | screen[3] << 8);
}

PictureResult corruptPicture(const char *why)
{
    return PictureResult::failure(PictureError::Corrupt, QString::fromLatin1(why));
}

PictureResult readMetafile(PictureFormat format, QIODevice &device, QByteArrayView head, qint64 size)
{
    if (!metafileRenderer())
        return PictureResult::failure(PictureError::NotAPicture, QStringLiteral("no metafile renderer"));
    const bool fits = format == PictureFormat::Emf ? emfHeaderFits(head, size) : wmfHeaderFits(head, size);
    if (!fits)
        return corruptPicture("the metafile header asks for more than the file holds");
    return metafileRenderer()(format, device.read(size));
}

// Every picture is read from a device, a file or memory, in the same way:
// what its headers declare is weighed against its size first, so a picture
// that is refused costs its headers and not its data.
PictureResult readPicture(QIODevice &device)
{
    const qint64 size = device.size();
    const QByteArray head = device.peek(kPictureHeadBytes);
    switch (const PictureFormat format = sniffPictureFormat(head)) {
    case PictureFormat::Bmp:
        if (PictureResult checked = checkBmpHeaders(head, size); !checked.ok())
            return checked;
        return decodeBmp(device.read(size));
    case PictureFormat::Jpeg:
        return readWithQt(device, size, "jpeg");
    case PictureFormat::Gif:
        // Qt's reader finds a GIF's size by walking every frame to the end
        // of the file; the screen the frames are drawn on is in the header.
        if (gifScreenPixels(head) > maxPixelsForData(size))
            return corruptPicture("the GIF screen is too large");
        return readWithQt(device, size, "gif");
    case PictureFormat::Ico:
    case PictureFormat::Cur:
        // An icon keeps its mask as its alpha: it is drawn through it.
        return withMask(readIconWithQt(device, size, format == PictureFormat::Ico ? "ico" : "cur", kIconDrawSize));
    case PictureFormat::Wmf:
    case PictureFormat::Emf:
        return readMetafile(format, device, head, size);
    case PictureFormat::Unknown:
        break;
    }
    return PictureResult::failure(PictureError::NotAPicture, QStringLiteral("unknown picture format"));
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
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return readPicture(buffer);
}

PictureResult loadPictureFile(const QString &path)
{
    InputFile file(path, kMaxPictureFileBytes);
    if (file.failure() == InputFile::Failure::TooLarge)
        return PictureResult::failure(PictureError::Corrupt, file.errorString());
    if (!file.isOpen())
        return PictureResult::failure(PictureError::Unreadable, file.errorString());
    PictureResult result = readPicture(file.device());
    if (file.readFailed())
        return PictureResult::failure(PictureError::Unreadable, file.errorString());
    return result;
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
    // The path is the user's choice, asked about as the file it leads to.
    return replaceFilesTogether({{path, *bytes, LinkAtEnd::Follow}}) ? PictureError::Unwritable : PictureError::None;
}

void setMetafileRenderer(MetafileRenderer renderer)
{
    metafileRenderer() = std::move(renderer);
}

} // namespace orv
