/*
 * Keeps the linear map between a surface's own scale and device pixels. In the fixed modes, left,
 * top, width and height are worked out again from the device size and resolution whenever the mode
 * or the device changes. Any direct setter switches to user mode, and from then on those four
 * values stay as set. Conversions subtract the origin, then multiply by device size over scale
 * size.
 */
#include "platform/CanvasScale.h"

#include <algorithm>

namespace orv {

CanvasScale::CanvasScale(QSize deviceSize, double dotsPerInch)
    : device_(deviceSize.expandedTo(QSize(1, 1))), dpi_(dotsPerInch)
{
    deriveFixedSize();
}

double CanvasScale::unitsPerPixel() const
{
    switch (mode_) {
    case ScaleMode::Twips:
        return kTwipsPerInch / dpi_;
    case ScaleMode::Points:
        // At 96 dpi, points give 72 / 96 = 0.75 units per pixel, so an 800-pixel-wide device is
        // 600 points wide.
        return 72.0 / dpi_;
    case ScaleMode::Pixels:
    case ScaleMode::User:
        break;
    }
    return 1.0;
}

void CanvasScale::deriveFixedSize()
{
    // A user scale outlives a device change: its units stretch over the new pixel size instead of
    // being recalculated.
    if (mode_ == ScaleMode::User)
        return;
    left_ = top_ = 0;
    width_ = device_.width() * unitsPerPixel();
    height_ = device_.height() * unitsPerPixel();
}

void CanvasScale::setMode(ScaleMode mode)
{
    mode_ = mode;
    deriveFixedSize();
}

// A device of no size still needs a usable map; one pixel stands in.
void CanvasScale::setDevice(QSize size, double dotsPerInch)
{
    device_ = size.expandedTo(QSize(1, 1));
    dpi_ = dotsPerInch;
    deriveFixedSize();
}

void CanvasScale::makeUser()
{
    mode_ = ScaleMode::User;
}

void CanvasScale::setLeft(double v)
{
    makeUser();
    left_ = v;
}

void CanvasScale::setTop(double v)
{
    makeUser();
    top_ = v;
}

void CanvasScale::setWidth(double v)
{
    if (v == 0)
        return;
    makeUser();
    width_ = v;
}

void CanvasScale::setHeight(double v)
{
    if (v == 0)
        return;
    makeUser();
    height_ = v;
}

void CanvasScale::setUserScale(QPointF topLeft, QPointF bottomRight)
{
    const QPointF size = bottomRight - topLeft;
    if (size.x() == 0 || size.y() == 0)
        return;
    makeUser();
    left_ = topLeft.x();
    top_ = topLeft.y();
    width_ = size.x();
    height_ = size.y();
}

QPointF CanvasScale::toDevice(QPointF p) const
{
    return {toDeviceX(p.x() - left_), toDeviceY(p.y() - top_)};
}

QPointF CanvasScale::fromDevice(QPointF d) const
{
    return {left_ + fromDeviceX(d.x()), top_ + fromDeviceY(d.y())};
}

} // namespace orv
