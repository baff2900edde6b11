#include "shell/ui/AboutPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace orv {

namespace {
QPixmap blank(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QPixmap aboutIconPicture(int size)
{
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    QConicalGradient shine(16, 16, 30);
    shine.setColorAt(0, QColor(200, 200, 215));
    shine.setColorAt(0.3, QColor(150, 170, 220));
    shine.setColorAt(0.6, QColor(210, 180, 220));
    shine.setColorAt(1, QColor(200, 200, 215));
    painter.setPen(QPen(QColor(70, 70, 90), 1));
    painter.setBrush(shine);
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    painter.setBrush(QColor(236, 233, 216));
    painter.drawEllipse(QRectF(12.5, 12.5, 7, 7));
    return pixmap;
}

// A mountain lake: the tarn the last tip tells the user to watch for.
QPixmap aboutLogoPicture(int size)
{
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(170, 210, 240));
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    painter.setBrush(QColor(90, 100, 120));
    painter.drawPolygon(QPolygonF({QPointF(1, 22), QPointF(11, 6), QPointF(17, 15), QPointF(22, 9), QPointF(31, 22)}));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({QPointF(9, 9.2), QPointF(11, 6), QPointF(13, 9.2)}));
    painter.setBrush(QColor(30, 90, 170));
    painter.drawEllipse(QRectF(3, 19, 26, 10));
    return pixmap;
}

QIcon aboutListIcon(int index)
{
    // Each index gets a colour of its own, so rows of different kinds stand apart.
    static const QColor colours[] = {
        Qt::darkGray,        Qt::darkRed,         Qt::darkGreen,        QColor(200, 60, 160), QColor(40, 110, 200),
        QColor(0, 140, 140), QColor(190, 120, 0), QColor(120, 60, 200), QColor(0, 120, 60),   QColor(160, 40, 40),
        QColor(90, 90, 160), QColor(20, 60, 120), QColor(140, 110, 40), QColor(60, 140, 200)};
    const QColor colour = colours[qBound(0, index, int(std::size(colours)) - 1)];
    QPixmap pixmap = blank(16);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(150));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QString::number(index));
    return QIcon(pixmap);
}

} // namespace orv
