/*
 * A centred label whose effect, when on, draws the caption three times: a light copy up and left,
 * a dark copy down and right, then the normal text on top.
 */
#include "common/ui/EmbossLabel3DX.h"

#include <QPainter>

namespace orv {

EmbossLabel3DX::EmbossLabel3DX(const QString &caption, QWidget *parent) : PlainLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
}

void EmbossLabel3DX::setEffect(int on)
{
    // Any nonzero value counts as on, not only -1, and update repaints the label in its new look.
    effect_ = on != 0;
    update();
}

void EmbossLabel3DX::paintEvent(QPaintEvent *event)
{
    // With the effect off, QLabel draws the label as any plain label.
    if (!effect_) {
        QLabel::paintEvent(event);
        return;
    }
    // A light edge above left and a shadow below right raise the text.
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect();
    // Word wrap is always added, so all three copies break their lines at the same places.
    const int flags = int(alignment()) | Qt::TextWordWrap;
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(area.translated(-1, -1), flags, text());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(area.translated(2, 2), flags, text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, flags, text());
}

} // namespace orv
