/*
 * Paints two sample pictures for each button category and saves them as JPEG files. Each kSamples
 * entry names a file that its category's pattern matches, a size, two colours and a painting
 * routine. writeSampleButtonPictures fills an RGB32 image of that size with the routine and
 * encodes it at quality 90 into memory. It then hands the bytes to writeFileAtomically. The whole
 * set is skipped when the folder already holds any file that the all-categories pattern matches.
 */
#include "icons/ButtonSamplePictures.h"

#include "icons/ButtonDropperTables.h"
#include "platform/AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace orv {
namespace {

// paint gets the full image rectangle from 0,0 and the two colours in table order.
struct SamplePicture {
    const char *file;
    QSize size;
    QColor first;
    QColor second;
    void (*paint)(QPainter &, QRectF, QColor, QColor);
};

void paintLinear(QPainter &p, QRectF r, QColor a, QColor b, QPointF from, QPointF to)
{
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, a);
    gradient.setColorAt(1, b);
    p.fillRect(r, gradient);
}

void stripes(QPainter &p, QRectF r, QColor a, QColor b)
{
    p.fillRect(r, a);
    p.setPen(QPen(b, 4));
    for (qreal x = -r.height(); x < r.width(); x += 12)
        p.drawLine(QPointF(x, r.height()), QPointF(x + r.height(), 0));
}

void radial(QPainter &p, QRectF r, QColor a, QColor b)
{
    // The radius is half the width, so on a square picture b reaches the middle of each edge and
    // fills the corners.
    QRadialGradient gradient(r.center(), r.width() / 2);
    gradient.setColorAt(0, a);
    gradient.setColorAt(1, b);
    p.fillRect(r, gradient);
}

void cubes(QPainter &p, QRectF r, QColor a, QColor b)
{
    // Tiles of 18 start at 0 and run past the edge: 135 gives 8 per row, and the image cuts the
    // last one to 9.
    constexpr qreal kSide = 18;
    for (qreal y = 0; y < r.height(); y += kSide)
        for (qreal x = 0; x < r.width(); x += kSide) {
            paintLinear(p, QRectF(x, y, kSide, kSide), a, b, {x, y}, {x + kSide, y + kSide});
            p.setPen(b.darker(150));
            p.drawRect(QRectF(x, y, kSide - 1, kSide - 1));
        }
}

void diagonal(QPainter &p, QRectF r, QColor a, QColor b)
{
    paintLinear(p, r, a, b, r.topLeft(), r.bottomRight());
}

void vertical(QPainter &p, QRectF r, QColor a, QColor b)
{
    paintLinear(p, r, a, b, r.topLeft(), r.bottomLeft());
}

void horizontal(QPainter &p, QRectF r, QColor a, QColor b)
{
    paintLinear(p, r, a, b, r.topLeft(), r.topRight());
}

void headerBar(QPainter &p, QRectF r, QColor a, QColor b)
{
    // The first call fills the whole rectangle from b at the top to a at the middle. The second
    // repaints the lower half from a back to b, so both edges show b and the middle shows a.
    paintLinear(p, r, b, a, r.topLeft(), QPointF(r.left(), r.center().y()));
    paintLinear(p, QRectF(r.left(), r.center().y(), r.width(), r.height() / 2), a, b, QPointF(0, r.center().y()),
                r.bottomLeft());
}

void rings(QPainter &p, QRectF r, QColor a, QColor b)
{
    p.fillRect(r, a);
    p.setPen(QPen(b, 3));
    // The rings are 10 apart, from radius 6 while below the full width, so the outer ones show
    // only in the corners. A 68 square gets seven, radii 6 to 66.
    for (qreal radius = 6; radius < r.width(); radius += 10)
        p.drawEllipse(r.center(), radius, radius);
}

void specks(QPainter &p, QRectF r, QColor a, QColor b)
{
    p.fillRect(r, a);
    // A fixed sequence, so that every installation draws the same specks.
    quint32 seed = 12345;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    for (int i = 0; i < 160; ++i)
        p.drawEllipse(QPointF(next() % int(r.width()), next() % int(r.height())), 1.5, 1.5);
}

void sphere(QPainter &p, QRectF r, QColor a, QColor b)
{
    p.fillRect(r, Qt::white);
    // The focal point sits a sixth of the size up and left of the centre, which gives an
    // off-centre highlight: white, then a at 0.3, then b at the rim.
    QRadialGradient gradient(r.center(), r.width() / 2 - 2, r.center() - QPointF(r.width() / 6, r.height() / 6));
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(0.3, a);
    gradient.setColorAt(1, b);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(r.adjusted(2, 2, -2, -2));
}

void star(QPainter &p, QRectF r, QColor a, QColor b)
{
    p.fillRect(r, a);
    QPainterPath path;
    const qreal outer = r.width() / 2 - 3;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between the outer radius and 0.42 of it, 36 degrees apart and
        // starting straight up, which makes a five-pointed star.
        const qreal radius = i % 2 == 0 ? outer : outer * 0.42;
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
        const QPointF point = r.center() + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    p.drawPath(path);
}

void sun(QPainter &p, QRectF r, QColor a, QColor b)
{
    p.fillRect(r, a);
    p.setPen(QPen(b, 3));
    const qreal radius = r.width() / 2 - 3;
    for (int ray = 0; ray < 12; ++ray) {
        const qreal angle = qDegreesToRadians(30.0 * ray);
        p.drawLine(r.center(), r.center() + QPointF(std::cos(angle), std::sin(angle)) * radius);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    // Twelve rays lie 30 degrees apart under a disc whose radius is the ray length divided by 2.5.
    // A 68 square gives rays of 31 and a disc radius of 12.4.
    p.drawEllipse(r.center(), radius / 2.5, radius / 2.5);
}

// Every size except the header bars and the sidebars is one of the predefined sizes.
const SamplePicture kSamples[] = {
    {"Back1.jpg", {135, 135}, QColor(230, 230, 250), QColor(180, 190, 230), stripes},
    {"Back2.jpg", {135, 135}, QColor(250, 240, 220), QColor(220, 200, 160), cubes},
    {"circ1.jpg", {90, 90}, QColor(255, 255, 200), QColor(200, 80, 0), radial},
    {"circ2.jpg", {68, 68}, QColor(200, 255, 255), QColor(0, 60, 140), radial},
    {"cube1.jpg", {135, 135}, QColor(200, 220, 255), QColor(40, 70, 160), cubes},
    {"cube2.jpg", {90, 90}, QColor(220, 255, 220), QColor(30, 120, 40), cubes},
    {"diag1.jpg", {135, 135}, QColor(255, 210, 230), QColor(120, 20, 80), diagonal},
    {"diag2.jpg", {132, 151}, QColor(210, 240, 255), QColor(20, 60, 120), diagonal},
    {"grad1.jpg", {135, 135}, QColor(255, 255, 255), QColor(40, 90, 200), vertical},
    {"grad2.jpg", {132, 151}, QColor(255, 240, 200), QColor(200, 90, 20), horizontal},
    {"head1.jpg", {263, 22}, QColor(90, 140, 230), QColor(10, 30, 100), headerBar},
    {"head2.jpg", {263, 22}, QColor(240, 200, 90), QColor(120, 60, 0), headerBar},
    {"misc1.jpg", {68, 68}, QColor(250, 250, 250), QColor(150, 30, 30), rings},
    {"misc2.jpg", {54, 54}, QColor(20, 20, 40), QColor(240, 220, 80), rings},
    {"spec1.jpg", {135, 135}, QColor(245, 245, 235), QColor(120, 120, 110), specks},
    {"spec2.jpg", {90, 90}, QColor(20, 30, 60), QColor(230, 230, 255), specks},
    {"sphe1.jpg", {54, 54}, QColor(90, 160, 255), QColor(0, 20, 90), sphere},
    {"sphe2.jpg", {38, 38}, QColor(255, 120, 120), QColor(110, 0, 0), sphere},
    {"star1.jpg", {54, 54}, QColor(255, 255, 255), QColor(240, 180, 0), star},
    {"star2.jpg", {33, 34}, QColor(20, 30, 80), QColor(255, 255, 180), star},
    {"sund1.jpg", {68, 68}, QColor(200, 230, 255), QColor(255, 170, 0), sun},
    {"sund2.jpg", {44, 43}, QColor(255, 250, 230), QColor(230, 90, 0), sun},
    {"vsid1.jpg", {22, 151}, QColor(200, 220, 255), QColor(20, 50, 140), horizontal},
    {"vsid2.jpg", {22, 151}, QColor(230, 255, 230), QColor(20, 110, 40), horizontal},
};

} // namespace

SamplePicturesWritten writeSampleButtonPictures(const QString &folder)
{
    SamplePicturesWritten result;
    // Any existing file of any category, in any letter case, stops the run with nothing written
    // and nothing failed.
    if (!buttonPictureFiles(folder, QLatin1String(kButtonCategories[0].pattern)).isEmpty())
        return result;
    for (const SamplePicture &sample : kSamples) {
        QImage picture(sample.size, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        sample.paint(painter, QRectF(QPointF(0, 0), QSizeF(sample.size)), sample.first, sample.second);
        painter.end();
        QBuffer encoded;
        encoded.open(QIODevice::WriteOnly);
        // A piece of a picture must never stand: once the folder holds
        // any picture, none is written again.
        if (!picture.save(&encoded, "jpeg", 90))
            continue;
        const QString path = QDir(folder).filePath(QLatin1String(sample.file));
        FileWriteFailure why;
        if (writeFileAtomically(path, encoded.data(), MissingFolder::Fail, &why))
            ++result.written;
        else
            result.failed.push_back({path, why});
    }
    return result;
}

} // namespace orv
