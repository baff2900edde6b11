#pragma once

#include "platform/CanvasScale.h"
#include "platform/CanvasSurface.h"
#include "platform/Colors.h"

#include <QObject>
#include <memory>
#include <optional>

namespace orv {

// How Line treats its two points: a line, an outlined box (filled with
// FillColor/FillStyle) or a box filled with the line's own colour.
enum class LineShape { Line, Box, FilledBox };

// Whether Print ends the line (CurrentX back to the left edge, CurrentY one
// text line down) or leaves the position after the text, as a trailing ";".
enum class PrintEnd { NewLine, StayOnLine };

// The drawing model of the runtime's picture box and printer: a scale, a
// current position and the drawing state in front of a back end that
// receives device coordinates. Arguments are in the current scale.
class Canvas : public QObject {
    Q_OBJECT

  public:
    explicit Canvas(std::unique_ptr<CanvasSurface> surface, QObject *parent = nullptr);
    ~Canvas() override;

    CanvasSurface &surface() { return *surface_; }
    const CanvasSurface &surface() const { return *surface_; }
    // Keeps the drawing where old and new sizes overlap; the rest is BackColor.
    // The scale takes the surface's resolution as it stands then.
    void resizeDevice(QSize pixels);
    // The device takes the image's size and the image as its drawing, without
    // copying it; the background picture stays as it is.
    void replaceDrawing(QImage image);

    // Scale
    ScaleMode scaleMode() const { return scale_.mode(); }
    void setScaleMode(ScaleMode mode) { scale_.setMode(mode); }
    const CanvasScale &scale() const { return scale_; }
    double scaleLeft() const { return scale_.left(); }
    double scaleTop() const { return scale_.top(); }
    double scaleWidth() const { return scale_.width(); }
    double scaleHeight() const { return scale_.height(); }
    void setScaleLeft(double v) { scale_.setLeft(v); }
    void setScaleTop(double v) { scale_.setTop(v); }
    void setScaleWidth(double v) { scale_.setWidth(v); }
    void setScaleHeight(double v) { scale_.setHeight(v); }
    void setScale(QPointF topLeft, QPointF bottomRight) { scale_.setUserScale(topLeft, bottomRight); }

    // State
    double currentX() const { return current_.x(); }
    double currentY() const { return current_.y(); }
    void setCurrentX(double x) { current_.setX(x); }
    void setCurrentY(double y) { current_.setY(y); }
    BgrColor foreColor() const { return foreColor_; }
    void setForeColor(BgrColor c) { foreColor_ = c; }
    BgrColor backColor() const { return backColor_; }
    // As in the runtime, a new back colour repaints the background and so
    // erases what was drawn.
    void setBackColor(BgrColor c);
    BgrColor fillColor() const { return fillColor_; }
    void setFillColor(BgrColor c) { fillColor_ = c; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle s) { fillStyle_ = s; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int w) { drawWidth_ = std::max(1, w); }
    DrawStyle drawStyle() const { return drawStyle_; }
    void setDrawStyle(DrawStyle s) { drawStyle_ = s; }
    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode m) { drawMode_ = m; }
    void setDrawMode(int m) { drawMode_ = drawModeFromInt(m); }
    const QFont &font() const { return font_; }
    void setFont(const QFont &f) { font_ = f; }
    bool fontTransparent() const { return fontTransparent_; }
    // As in the runtime, FontTransparent sets the device's background mode too.
    void setFontTransparent(bool t) { fontTransparent_ = backgroundTransparent_ = t; }
    // The device's own background mode, which text drawn past Print uses.
    bool backgroundTransparent() const { return backgroundTransparent_; }
    void setBackgroundTransparent(bool t) { backgroundTransparent_ = t; }
    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }

    // The background picture (Picture property): shown at the top left and
    // kept under what is drawn, so Cls brings it back.
    const QImage &picture() const { return picture_; }
    void setPicture(const QImage &picture);

    // Drawing methods
    void cls();
    void pset(QPointF at, std::optional<BgrColor> color = {});
    // The colour at a point, or -1 (all bits set) outside the surface.
    BgrColor point(QPointF at) const;
    void line(QPointF from, QPointF to, std::optional<BgrColor> color = {}, LineShape shape = LineShape::Line);
    // Line -(x, y): from the current position.
    void lineTo(QPointF to, std::optional<BgrColor> color = {}, LineShape shape = LineShape::Line);
    // Angles in radians; a negative angle also draws the radius to that end.
    void circle(QPointF centre, double radius, std::optional<BgrColor> color = {}, std::optional<double> start = {},
                std::optional<double> end = {}, double aspect = 1.0);
    // Without a size the picture keeps its own; without a source rectangle
    // the whole picture is used. The source is in this canvas's scale too.
    void paintPicture(const QImage &picture, QPointF dest, std::optional<QSizeF> destSize = {},
                      std::optional<QRectF> source = {}, quint32 rasterOp = kSrcCopy);
    void print(const QString &text, PrintEnd end = PrintEnd::NewLine);
    // Text drawn straight onto the device, as the system's own text output
    // does: at device pixels, in the caller's font, turned by angle degrees
    // counter-clockwise, in ForeColor and the device's background mode.
    // CurrentX and CurrentY stay.
    void textOut(QPointF devicePos, const QString &text, const QFont &font, double angle = 0);
    double textWidth(const QString &text) const;
    double textHeight(const QString &text) const;

    static constexpr BgrColor kNoPoint{0xFFFFFFFFu};

  signals:
    void changed();

  private:
    PenState pen(std::optional<BgrColor> color) const;
    FillState fill() const;
    TextState textState() const;
    QRect sourcePixels(const QImage &picture, std::optional<QRectF> source) const;
    QSizeF pictureSizeInScale(const QImage &picture) const;
    void paintBackground();

    std::unique_ptr<CanvasSurface> surface_;
    CanvasScale scale_;
    QPointF current_;
    BgrColor foreColor_{0x000000};
    BgrColor backColor_{0xFFFFFF};
    BgrColor fillColor_{0x000000};
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    DrawMode drawMode_ = DrawMode::CopyPen;
    QFont font_;
    bool fontTransparent_ = true;
    bool backgroundTransparent_ = true;
    bool autoRedraw_ = false;
    QImage picture_;
};

} // namespace orv
