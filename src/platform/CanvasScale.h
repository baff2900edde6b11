#pragma once

#include "platform/Units.h"

#include <QPointF>
#include <QSize>

namespace orv {

enum class ScaleMode : int { User = 0, Twips = 1, Points = 2, Pixels = 3 };

// The mapping between a drawing surface's own coordinates (its scale) and
// device pixels. Every scale is the same linear map, device = (v - left) *
// deviceSize / scaleSize; the fixed modes merely derive their size from the
// device, so this is the one place where coordinates are converted.
class CanvasScale {
  public:
    CanvasScale(QSize deviceSize, double dotsPerInch);

    ScaleMode mode() const { return mode_; }
    void setMode(ScaleMode mode);
    // A new device: its size in pixels and its resolution (a printer chosen anew may have another).
    void setDevice(QSize size, double dotsPerInch);

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    // Setting any of these makes the scale the user's own. A zero size would
    // collapse the map, so it is ignored (the runtime refuses it too).
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void setUserScale(QPointF topLeft, QPointF bottomRight);

    QPointF toDevice(QPointF p) const;
    QPointF fromDevice(QPointF d) const;
    double toDeviceX(double length) const { return length * device_.width() / width_; }
    double toDeviceY(double length) const { return length * device_.height() / height_; }
    double fromDeviceX(double length) const { return length * width_ / device_.width(); }
    double fromDeviceY(double length) const { return length * height_ / device_.height(); }
    Twips toTwipsX(double length) const { return toTwips(Pixels(toDeviceX(length)), dpi_); }
    Twips toTwipsY(double length) const { return toTwips(Pixels(toDeviceY(length)), dpi_); }

  private:
    double unitsPerPixel() const;
    void deriveFixedSize();
    void makeUser();

    QSize device_;
    double dpi_;
    ScaleMode mode_ = ScaleMode::Twips;
    double left_ = 0;
    double top_ = 0;
    double width_ = 1;
    double height_ = 1;
};

} // namespace orv
