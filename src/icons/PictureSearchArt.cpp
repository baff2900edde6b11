/*
 * Paints the picture search's small images in code onto transparent premultiplied ARGB images: a
 * 16 by 16 lamp, and 32 by 24 frames of the scanning animation.
 */
#include "icons/PictureSearchArt.h"

#include <QPainter>

namespace orv {

QImage folderIndicatorPicture(bool lit)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    painter.setBrush(lit ? QColor(0, 220, 0) : QColor(96, 96, 96));
    // The half-pixel offset lays the 1-pixel outline on whole pixels.
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, lit ? 200 : 70));
    painter.drawEllipse(QRectF(4, 4, 4, 4));
    return image;
}

QImage scanFramePicture(int frame)
{
    QImage image(32, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Four small pictures in a row, the one under the glass lit up.
    for (int i = 0; i < kScanFrameCount; ++i) {
        painter.setPen(QColor(0, 0, 128));
        painter.setBrush(i == frame ? QColor(255, 255, 0) : QColor(192, 192, 192));
        // Boxes sit 7.5 pixels apart, so box 3 spans 24 to 30, inside the 32-pixel width.
        painter.drawRect(QRectF(1.5 + i * 7.5, 14.5, 6, 7));
    }
    // The glass centre is the lit box's centre, 1.5 + 7.5 × frame plus half of the 6-pixel width;
    // a frame outside 0 to 3 lights no box.
    const QPointF glass(4.5 + frame * 7.5, 8);
    painter.setPen(QPen(QColor(0, 0, 0), 2));
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawEllipse(glass, 4, 4);
    painter.drawLine(glass + QPointF(3, 3), glass + QPointF(6, 6));
    return image;
}

} // namespace orv
