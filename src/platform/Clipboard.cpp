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

bool clipboardHoldsPicture()
{
    return platform::clipboard().holdsPicture();
}

} // namespace orv
