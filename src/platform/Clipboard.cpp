/*
 * Reads and writes pictures and text on the desktop clipboard through Qt. setPicture remembers the
 * QMimeData it hands over, so a later read knows its own copy and takes the image back directly.
 * Another program's data is decoded only from the listed raster MIME types, tried in table order,
 * using the format the table names. copyPictureRegion clears the clipboard before clipping the
 * region to the picture, so an empty overlap leaves nothing on it.
 */
#include "platform/Clipboard.h"

#include "platform/Platform.h"
#include "platform/QtPictureReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace orv {

namespace {

// The raster types taken from another program, in the order tried, with
// the format Qt decodes each as.
struct PastedType {
    QLatin1StringView mimeType;
    const char *format;
};
constexpr PastedType kPastedTypes[] = {
    {QLatin1StringView("image/png"), "png"},   {QLatin1StringView("image/bmp"), "bmp"},
    {QLatin1StringView("image/x-bmp"), "bmp"}, {QLatin1StringView("image/x-MS-bmp"), "bmp"},
    {QLatin1StringView("image/jpeg"), "jpeg"}, {QLatin1StringView("image/gif"), "gif"},
};

// The types of kPastedTypes that data offers, as it names them, in the
// order tried, each with its format.
QList<std::pair<QString, const char *>> offeredPastedTypes(const QMimeData &data)
{
    QList<std::pair<QString, const char *>> found;
    const QStringList offered = data.formats();
    // The outer loop over the table sets the priority: a PNG offer is tried before a BMP one,
    // whatever order the source lists them in. Matching ignores case, and the offer's own spelling
    // is kept so its bytes can be fetched.
    for (const PastedType &type : kPastedTypes)
        for (const QString &mimeType : offered)
            if (mimeType.compare(type.mimeType, Qt::CaseInsensitive) == 0)
                found.append({mimeType, type.format});
    return found;
}

} // namespace

bool SystemClipboard::holdsPicture() const
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && (data == ownPicture_ || !offeredPastedTypes(*data).isEmpty());
}

QImage SystemClipboard::picture() const
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    if (data == ownPicture_)
        return qvariant_cast<QImage>(data->imageData());
    for (const auto &[mimeType, format] : offeredPastedTypes(*data)) {
        PictureResult read = readPictureWithQt(data->data(mimeType), format);
        // A type that fails to decode falls through to the next offered one; if every one fails,
        // the result is a null image.
        if (read.ok())
            return read.image;
    }
    return {};
}

void SystemClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void SystemClipboard::setPicture(const QImage &picture)
{
    auto *data = new QMimeData;
    data->setImageData(picture.convertToFormat(QImage::Format_RGB32));
    ownPicture_ = data;
    QGuiApplication::clipboard()->setMimeData(data);
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void SystemClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool clipboardHoldsPicture()
{
    return platform::clipboard().holdsPicture();
}

QRect copyPictureRegion(const QImage &picture, const QRect &region)
{
    Clipboard &clipboard = platform::clipboard();
    clipboard.clear();
    const QRect inside = region.intersected(picture.rect());
    if (!inside.isEmpty())
        clipboard.setPicture(picture.copy(inside));
    return inside;
}

} // namespace orv
