/*
 * Keeps the label's Qt state in step with its properties. The colour setters store BGR values and
 * rewrite the palette's Window and WindowText roles. The caption, font and auto-size setters refit
 * the size when auto size is on. The placement helpers convert twips to pixels through px.
 */
#include "platform/ui/VbLabel.h"

#include "platform/Units.h"

#include <QPalette>
#include <cmath>

namespace orv {

VbLabel::VbLabel(QWidget *parent) : PlainLabel(parent)
{
    setAutoFillBackground(true);
    applyColors();
}

void VbLabel::setCaption(const QString &caption)
{
    // An equal caption returns before the signal, so handlers that write the caption back end the
    // chain there.
    if (caption == text())
        return;
    setText(caption);
    if (autoSize_)
        adjustSize();
    emit captionChanged(caption);
}

void VbLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        adjustSize();
}

void VbLabel::setLabelFont(const QFont &font)
{
    setFont(font);
    if (autoSize_)
        adjustSize();
}

void VbLabel::setBackColor(BgrColor color)
{
    backColor_ = color;
    applyColors();
}

void VbLabel::setForeColor(BgrColor color)
{
    foreColor_ = color;
    applyColors();
}

void VbLabel::setTransparent(bool transparent)
{
    transparent_ = transparent;
    setAutoFillBackground(!transparent);
    applyColors();
}

void VbLabel::applyColors()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, backColor_.toQColor());
    p.setColor(QPalette::WindowText, foreColor_.toQColor());
    setPalette(p);
}

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

void moveTwips(QWidget *widget, int left, int top)
{
    widget->move(px(left), px(top));
}

} // namespace orv
