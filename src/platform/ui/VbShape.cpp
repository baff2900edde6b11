#include "platform/ui/VbShape.h"

#include <QPainter>

namespace orv {

VbShape::VbShape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VbShape::setBackColor(BgrColor color)
{
    backColor_ = color;
    update();
}

void VbShape::setBorderColor(BgrColor color)
{
    borderColor_ = color;
    update();
}

void VbShape::setOpaque(bool opaque)
{
    opaque_ = opaque;
    update();
}

void VbShape::setBorderStyle(Border style)
{
    border_ = style;
    update();
}

void VbShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (opaque_)
        painter.fillRect(rect(), backColor_.toQColor());
    QPen pen(borderColor_.toQColor());
    pen.setStyle(border_ == Border::Dot ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace orv
