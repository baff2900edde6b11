/*
 * Shows a canvas's image in a widget, optionally inside a one-pixel border, and reports mouse
 * events as signals in the canvas's scale. The box owns the Canvas, and the Canvas holds the
 * ImageSurface that surface_ points to for painting and size checks. fitCanvas keeps that surface
 * at the widget's size less the border, and runs on resizes, on border changes and on every
 * canvas() or image() call.
 */
#include "platform/ui/PictureBox.h"

#include "platform/Canvas.h"
#include "platform/ImageSurface.h"
#include "platform/ui/MouseCodes.h"

#include <QMouseEvent>
#include <QPainter>

namespace orv {

PictureBox::PictureBox(QWidget *parent, bool border) : QWidget(parent), border_(border)
{
    // A 1x1 surface serves until the box has a size; fitCanvas resizes it later.
    auto surface = std::make_unique<ImageSurface>(QSize(1, 1));
    // The pointer is taken before the surface moves into the canvas that holds it.
    surface_ = surface.get();
    canvas_ = std::make_unique<Canvas>(std::move(surface));
    connect(canvas_.get(), &Canvas::changed, this, qOverload<>(&QWidget::update));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBox::~PictureBox() = default;

const QImage &PictureBox::image()
{
    canvas();
    return surface_->image();
}

void PictureBox::setPictureAutoSize(const QImage &picture)
{
    resize(picture.width() + 2 * inset(), picture.height() + 2 * inset());
    // The picture is all the box will show, so the canvas takes its size with
    // it at once rather than keeping the old drawing at the new size first.
    canvas_->replaceDrawing(picture);
    canvas().setPicture(picture);
}

void PictureBox::setDrawingAutoSize(QImage image)
{
    const QSize size = image.size();
    // The canvas has its new size before the box: the resize finds nothing to redraw.
    canvas_->replaceDrawing(std::move(image));
    resize(size.width() + 2 * inset(), size.height() + 2 * inset());
}

Canvas &PictureBox::canvas()
{
    fitCanvas();
    return *canvas_;
}

void PictureBox::fitCanvas()
{
    // With a border, a 100x50 box gives 98x48; a box of 2x2 or smaller gives 1x1, never an empty
    // surface.
    const QSize inside = (size() - QSize(2 * inset(), 2 * inset())).expandedTo(QSize(1, 1));
    if (surface_->image().size() != inside)
        canvas_->resizeDevice(inside);
}

void PictureBox::setOverlay(const QImage &view)
{
    overlay_ = view;
    update();
}

void PictureBox::clearOverlay()
{
    // With no overlay set, there is nothing to clear and no repaint.
    if (overlay_.isNull())
        return;
    overlay_ = QImage();
    update();
}

void PictureBox::setBorder(bool on)
{
    border_ = on;
    // The inset has changed the inner area, so the canvas is refitted.
    fitCanvas();
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // An overlay, when set, is painted in place of the surface's image; the image itself is left
    // alone.
    painter.drawImage(inset(), inset(), overlay_.isNull() ? surface_->image() : overlay_);
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    fitCanvas();
}

QPointF PictureBox::toScale(QPointF widgetPos) const
{
    // With a border, widget point (1, 1) becomes device point (0, 0) before the canvas's scale
    // converts it.
    return canvas_->scale().fromDevice(widgetPos - QPointF(inset(), inset()));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = toScale(event->position());
    // button() is the button that changed; the move handler uses buttons(), which are those held.
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = toScale(event->position());
    emit mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), p.x(), p.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF p = toScale(event->position());
    emit mouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), p.x(), p.y());
}

} // namespace orv
