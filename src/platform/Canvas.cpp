/*
 * Turns the runtime's drawing calls, given in the current scale, into device coordinates and
 * back-end colours, and hands them with the current pen, fill or text state to the CanvasSurface.
 * Each drawing method converts its points through scale_ and builds that state from the stored
 * colours and styles. It then moves the current position where the call moves it and emits
 * changed(). Text and picture sizes go the other way: they are measured on the surface in device
 * pixels and converted back into the scale.
 */
#include "platform/Canvas.h"

#include <QStringList>
#include <cmath>
#include <numbers>

namespace orv {
namespace {

QRgb deviceColor(BgrColor c)
{
    return c.toRgb();
}

BgrColor bgrOf(QRgb c)
{
    return BgrColor::fromRgb(qRed(c), qGreen(c), qBlue(c));
}

// Both "\r\n" and "\n" end a line; empty text still gives one empty line, so printing it moves
// down a line.
QStringList textLines(const QString &text)
{
    QString unified = text;
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return unified.split(QLatin1Char('\n'));
}

} // namespace

// scale_ is built from surface_ in the initializer, which relies on surface_ being declared before
// scale_.
Canvas::Canvas(std::unique_ptr<CanvasSurface> surface, QObject *parent)
    : QObject(parent), surface_(std::move(surface)), scale_(surface_->deviceSize(), surface_->dotsPerInch())
{
}

Canvas::~Canvas() = default;

void Canvas::resizeDevice(QSize pixels)
{
    // The surface resizes first, so the scale takes its resolution after the resize.
    surface_->resize(pixels, deviceColor(backColor_));
    scale_.setDevice(pixels, surface_->dotsPerInch());
    emit changed();
}

void Canvas::replaceDrawing(QImage image)
{
    surface_->replaceDrawing(std::move(image));
    // The scale reads the device size back from the surface, which now has the image's size.
    scale_.setDevice(surface_->deviceSize(), surface_->dotsPerInch());
    emit changed();
}

void Canvas::setBackColor(BgrColor c)
{
    backColor_ = c;
    paintBackground();
}

void Canvas::setPicture(const QImage &picture)
{
    picture_ = picture;
    paintBackground();
}

void Canvas::paintBackground()
{
    surface_->paintBackground(deviceColor(backColor_), picture_);
    emit changed();
}

void Canvas::cls()
{
    // Clearing also returns the current position to the origin (0, 0).
    current_ = QPointF(0, 0);
    paintBackground();
}

PenState Canvas::pen(std::optional<BgrColor> color) const
{
    // A colour given to one call overrides ForeColor for that call alone.
    return {deviceColor(color.value_or(foreColor_)), drawWidth_, drawStyle_, drawMode_};
}

FillState Canvas::fill() const
{
    return {deviceColor(fillColor_), fillStyle_};
}

TextState Canvas::textState() const
{
    return {font_, deviceColor(foreColor_), fontTransparent_, deviceColor(backColor_)};
}

void Canvas::pset(QPointF at, std::optional<BgrColor> color)
{
    surface_->drawPixel(scale_.toDevice(at), pen(color));
    current_ = at;
    emit changed();
}

BgrColor Canvas::point(QPointF at) const
{
    const std::optional<QRgb> px = surface_->pixel(scale_.toDevice(at));
    // A point with no pixel on the surface reads as kNoPoint.
    return px ? bgrOf(*px) : kNoPoint;
}

void Canvas::line(QPointF from, QPointF to, std::optional<BgrColor> color, LineShape shape)
{
    const QPointF a = scale_.toDevice(from), b = scale_.toDevice(to);
    PenState p = pen(color);
    switch (shape) {
    case LineShape::Line:
        surface_->drawLine(a, b, p);
        break;
    case LineShape::Box:
        surface_->drawBox(a, b, p, fill());
        break;
    case LineShape::FilledBox:
        // The whole box takes the line's colour, whatever the pen's style.
        p.style = DrawStyle::Solid;
        surface_->drawBox(a, b, p, {p.color, FillStyle::Solid});
        break;
    }
    // The current position moves to the end point, in scale units, for a later lineTo.
    current_ = to;
    emit changed();
}

void Canvas::lineTo(QPointF to, std::optional<BgrColor> color, LineShape shape)
{
    line(current_, to, color, shape);
}

void Canvas::circle(QPointF centre, double radius, std::optional<BgrColor> color, std::optional<double> start,
                    std::optional<double> end, double aspect)
{
    // The radius runs along the longer axis, measured in that axis's scale.
    QSizeF radii;
    // With aspect 0.5 and a radius of 100 units, the horizontal radius is 100 units in device x
    // and the vertical one half of that; with aspect 2, the vertical radius takes the full radius
    // in device y and the horizontal one half of it.
    if (aspect <= 1.0) {
        const double r = std::abs(scale_.toDeviceX(radius));
        radii = QSizeF(r, r * std::abs(aspect));
    } else {
        const double r = std::abs(scale_.toDeviceY(radius));
        radii = QSizeF(r / aspect, r);
    }
    ArcSpan arc;
    // An arc is drawn only when an angle is given. A missing start is 0 and a missing end a full
    // turn; each angle's magnitude is the angle, and its sign chooses whether a radius line is
    // drawn.
    if (start || end) {
        arc.whole = false;
        arc.start = std::abs(start.value_or(0.0));
        arc.end = std::abs(end.value_or(2 * std::numbers::pi));
        arc.pieStart = start.value_or(0.0) < 0;
        arc.pieEnd = end.value_or(0.0) < 0;
    }
    surface_->drawEllipse(scale_.toDevice(centre), radii, arc, pen(color), fill());
    current_ = centre;
    emit changed();
}

QSizeF Canvas::pictureSizeInScale(const QImage &picture) const
{
    // A picture's size is its pixels at the screen's resolution, whatever the surface.
    const double dpi = surface_->dotsPerInch();
    // Pixels go to twips and back to pixels at the surface's resolution, then into scale units.
    const double w = toPixels(toTwips(Pixels(picture.width())), dpi).value;
    const double h = toPixels(toTwips(Pixels(picture.height())), dpi).value;
    return {scale_.fromDeviceX(w), scale_.fromDeviceY(h)};
}

QRect Canvas::sourcePixels(const QImage &picture, std::optional<QRectF> source) const
{
    if (!source)
        return picture.rect();
    const QSizeF unitsPerPicture = pictureSizeInScale(picture);
    // These are picture pixels per scale unit on each axis: a 200-pixel-wide picture that is 3000
    // units wide gives 1/15, so a source x of 1500 becomes pixel 100. normalized() turns a
    // negative width or height into a positive one.
    const double fx = picture.width() / unitsPerPicture.width(), fy = picture.height() / unitsPerPicture.height();
    const QRectF px =
        QRectF(source->x() * fx, source->y() * fy, source->width() * fx, source->height() * fy).normalized();
    return QRect(QPoint(int(std::lround(px.left())), int(std::lround(px.top()))),
                 QSize(int(std::lround(px.width())), int(std::lround(px.height()))));
}

void Canvas::paintPicture(const QImage &picture, QPointF dest, std::optional<QSizeF> destSize,
                          std::optional<QRectF> source, quint32 rasterOp)
{
    // A null picture draws nothing and emits no change.
    if (picture.isNull())
        return;
    // A source rectangle without a destination size is drawn at the source's own size.
    const QSizeF size = destSize.value_or(source ? source->size() : pictureSizeInScale(picture));
    const QSizeF deviceSize(scale_.toDeviceX(size.width()), scale_.toDeviceY(size.height()));
    surface_->drawPicture(picture, scale_.toDevice(dest), deviceSize, sourcePixels(picture, source), rasterOp,
                          deviceColor(fillColor_));
    emit changed();
}

void Canvas::print(const QString &text, PrintEnd end)
{
    const QStringList lines = textLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Each line is drawn at the current position. Every line except a last one under
        // StayOnLine then moves down one text height and back to ScaleLeft; that last one only
        // moves right by its width.
        surface_->drawText(scale_.toDevice(current_), lines[i], textState());
        const bool last = i == lines.size() - 1;
        if (last && end == PrintEnd::StayOnLine) {
            current_.rx() += textWidth(lines[i]);
        } else {
            current_.ry() += textHeight(lines[i]);
            current_.setX(scale_.left());
        }
    }
    emit changed();
}

void Canvas::textOut(QPointF devicePos, const QString &text, const QFont &font, double angle)
{
    TextState state = textState();
    state.font = font;
    // Unlike print, this takes transparency from the device's background mode, not
    // FontTransparent, and leaves the current position where it was.
    state.transparent = backgroundTransparent_;
    state.angle = angle;
    surface_->drawText(devicePos, text, state);
    emit changed();
}

double Canvas::textWidth(const QString &text) const
{
    double widest = 0;
    for (const QString &line : textLines(text))
        widest = std::max(widest, surface_->textSize(line, font_).width());
    // The widest line decides the width, converted from device pixels into scale units.
    return scale_.fromDeviceX(widest);
}

double Canvas::textHeight(const QString &text) const
{
    // One line's height in the font, taken from an empty string, times the number of lines: three
    // lines give three times that height.
    return scale_.fromDeviceY(surface_->textSize(QString(), font_).height() * textLines(text).size());
}

} // namespace orv
