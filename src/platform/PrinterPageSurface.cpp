/*
 * Records every drawing call twice: the recorder describes it, and a lambda that captures its
 * arguments by value can draw it again on another surface. keep() pairs the recorder's last
 * description with that lambda and appends the pair to the open page, opening a new page on the
 * first call after endPage() or takePages().
 */
#include "platform/PrinterPageSurface.h"

namespace orv {

void PrintedPage::drawOn(CanvasSurface &target) const
{
    for (const PrintedCall &c : calls)
        c.draw(target);
}

QStringList PrintedPage::describe() const
{
    QStringList lines;
    for (const PrintedCall &c : calls)
        lines << c.call.toString();
    return lines;
}

PrinterPageSurface::PrinterPageSurface(QSize size, double dotsPerInch) : recorder_(size, dotsPerInch) {}

void PrinterPageSurface::setDevice(QSize size, double dotsPerInch)
{
    // Replacing the recorder loses no kept call, since keep() has already moved each description
    // out, and pages_ stay as they are.
    recorder_ = RecordingSurface(size, dotsPerInch);
}

QList<PrintedPage> PrinterPageSurface::takePages()
{
    // Closing the page makes the next drawing open a new page instead of adding to one already
    // handed out.
    pageOpen_ = false;
    return std::exchange(pages_, {});
}

// The call was just made on the recorder too: it describes it.
void PrinterPageSurface::keep(std::function<void(CanvasSurface &)> draw, QImage picture)
{
    if (!pageOpen_) {
        pages_.append(PrintedPage{});
        pageOpen_ = true;
    }
    // Relies on the caller having drawn on the recorder just before, so calls() is not empty and
    // its last entry is this call.
    pages_.last().calls.append({recorder_.calls().last(), std::move(draw), std::move(picture)});
    // Clearing leaves the recorder holding at most one call, so it does not grow with the job.
    recorder_.clearCalls();
}

void PrinterPageSurface::drawPixel(QPointF at, const PenState &pen)
{
    recorder_.drawPixel(at, pen);
    // Captured by value, so replay does not depend on the caller's arguments outliving the call.
    keep([=](CanvasSurface &s) { s.drawPixel(at, pen); });
}

void PrinterPageSurface::drawLine(QPointF from, QPointF to, const PenState &pen)
{
    recorder_.drawLine(from, to, pen);
    keep([=](CanvasSurface &s) { s.drawLine(from, to, pen); });
}

void PrinterPageSurface::drawBox(QPointF corner1, QPointF corner2, const PenState &pen, const FillState &fill)
{
    recorder_.drawBox(corner1, corner2, pen, fill);
    keep([=](CanvasSurface &s) { s.drawBox(corner1, corner2, pen, fill); });
}

void PrinterPageSurface::drawEllipse(QPointF centre, QSizeF radii, const ArcSpan &arc, const PenState &pen,
                                     const FillState &fill)
{
    recorder_.drawEllipse(centre, radii, arc, pen, fill);
    keep([=](CanvasSurface &s) { s.drawEllipse(centre, radii, arc, pen, fill); });
}

void PrinterPageSurface::drawText(QPointF topLeft, const QString &text, const TextState &state)
{
    recorder_.drawText(topLeft, text, state);
    keep([=](CanvasSurface &s) { s.drawText(topLeft, text, state); });
}

void PrinterPageSurface::drawPicture(const QImage &picture, QPointF destTopLeft, QSizeF destSize, const QRect &source,
                                     quint32 rop, QRgb brush)
{
    recorder_.drawPicture(picture, destTopLeft, destSize, source, rop, brush);
    // The picture is also stored apart from the lambda, so a back end can reach it without
    // replaying the call.
    keep([=](CanvasSurface &s) { s.drawPicture(picture, destTopLeft, destSize, source, rop, brush); }, picture);
}

QSizeF PrinterPageSurface::textSize(const QString &text, const QFont &font) const
{
    return recorder_.textSize(text, font);
}

} // namespace orv
