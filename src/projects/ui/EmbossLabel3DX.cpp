/*
 * Draws a caption twice, word-wrapped in the set alignment: first a shadow copy shifted down and
 * right by the current offset, then the text on top. A timer, started and stopped by setEffect,
 * calls step to move the offset between 1 and kMaxShadowOffset and back, repainting each time.
 * Switching the effect off resets the offset and direction to 1.
 */
#include "projects/ui/EmbossLabel3DX.h"

#include <QPainter>

namespace orv {

EmbossLabel3DX::EmbossLabel3DX(QWidget *parent) : QWidget(parent)
{
    timer_.setInterval(timingValue_);
    connect(&timer_, &QTimer::timeout, this, &EmbossLabel3DX::step);
}

void EmbossLabel3DX::setCaption(const QString &caption)
{
    caption_ = caption;
    update();
}

void EmbossLabel3DX::setTimingValue(int milliseconds)
{
    // Intervals below 1 millisecond are raised to 1.
    timingValue_ = std::max(1, milliseconds);
    timer_.setInterval(timingValue_);
}

void EmbossLabel3DX::setEffect(int on)
{
    // Any nonzero value starts the timer, not only -1.
    if (on != 0) {
        timer_.start();
        return;
    }
    timer_.stop();
    offset_ = 1;
    direction_ = 1;
    update();
}

void EmbossLabel3DX::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void EmbossLabel3DX::setColors(const QColor &text, const QColor &shadow)
{
    text_ = text;
    shadow_ = shadow;
    update();
}

void EmbossLabel3DX::step()
{
    // The direction reverses before a step would leave 1 to kMaxShadowOffset, so with 3 the offset
    // runs 1, 2, 3, 2, 1, 2 and so on.
    if (offset_ + direction_ < 1 || offset_ + direction_ > kMaxShadowOffset)
        direction_ = -direction_;
    offset_ += direction_;
    update();
}

void EmbossLabel3DX::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const int flags = int(alignment_) | Qt::TextWordWrap;
    painter.setPen(shadow_);
    painter.drawText(rect().translated(offset_, offset_), flags, caption_);
    painter.setPen(text_);
    painter.drawText(rect(), flags, caption_);
}

} // namespace orv
