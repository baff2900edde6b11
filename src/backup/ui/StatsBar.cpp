/*
 * Draws a box whose left part, in the bar's colour, covers value over scale of its width; setScale
 * and fillTo only store a number and schedule a repaint.
 */
#include "backup/ui/StatsBar.h"

#include <QPainter>

#include <algorithm>

namespace orv {

StatsBar::StatsBar(const QColor &colour, QWidget *parent) : QWidget(parent), colour_(colour)
{
    setMinimumHeight(10);
}

void StatsBar::setScale(double scale)
{
    scale_ = scale;
    update();
}

void StatsBar::fillTo(double value)
{
    value_ = value;
    update();
}

double StatsBar::filledShare() const
{
    // With scale 200 and value 50 the share is 0.25. Shares outside 0 to 1 are clamped, and a zero
    // or negative scale draws the bar empty.
    return scale_ > 0 ? std::clamp(value_ / scale_, 0.0, 1.0) : 0.0;
}

void StatsBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.fillRect(QRect(0, 0, int(width() * filledShare() + 0.5), height()), colour_);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace orv
