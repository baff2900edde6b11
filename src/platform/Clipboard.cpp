#include "platform/Clipboard.h"

#include "platform/Platform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace orv {

bool SystemClipboard::holdsPicture() const
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

QImage SystemClipboard::picture() const
{
    return QGuiApplication::clipboard()->image();
}

void SystemClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void SystemClipboard::setPicture(const QImage &picture)
{
    QGuiApplication::clipboard()->setImage(picture.convertToFormat(QImage::Format_RGB32));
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
