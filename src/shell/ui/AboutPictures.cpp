/*
 * Draws the about box's pictures in code: two pictures designed on a 32-unit grid and scaled to
 * any size, and small list icons chosen by index. Every function starts from the transparent
 * square that blank makes, paints on it with antialiasing and returns it. The list icons come from
 * a table of painter functions. aboutListIcon sets one shared outline pen before calling the
 * chosen function, so each function sets only its brushes and any pen of its own. Each icon gets a
 * fresh QPainter, so a pen or font one function changes never reaches the next icon.
 */
#include "shell/ui/AboutPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace orv {

namespace {
// A new QPixmap's contents are uninitialised, so the transparent fill is what keeps any area a
// picture leaves unpainted see-through.
QPixmap blank(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QPixmap aboutIconPicture(int size)
{
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit design grid onto size pixels. With size 64 every coordinate doubles, so the
    // ring at (2, 2, 28, 28) covers pixels 4 to 60. The 1-unit pen scales the same way.
    painter.scale(size / 32.0, size / 32.0);
    // The gradient is centred on the ring's centre (16, 16) and its sweep starts at 30 degrees.
    // Stops 0 and 1 share one colour, so the sweep closes without a seam.
    QConicalGradient shine(16, 16, 30);
    shine.setColorAt(0, QColor(200, 200, 215));
    shine.setColorAt(0.3, QColor(150, 170, 220));
    shine.setColorAt(0.6, QColor(210, 180, 220));
    shine.setColorAt(1, QColor(200, 200, 215));
    painter.setPen(QPen(QColor(70, 70, 90), 1));
    painter.setBrush(shine);
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    painter.setBrush(QColor(236, 233, 216));
    // The inner disc spans 12.5 to 19.5 on both axes. Its centre is therefore 16, the same centre
    // as the ring, which leaves an even band of the gradient around it.
    painter.drawEllipse(QRectF(12.5, 12.5, 7, 7));
    return pixmap;
}

// A mountain lake: the tarn the last tip tells the user to watch for.
QPixmap aboutLogoPicture(int size)
{
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    // Without a pen the shapes are bare fills. Each later shape covers the earlier ones, giving
    // this order: sky, mountain, snow, lake.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(170, 210, 240));
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    painter.setBrush(QColor(90, 100, 120));
    // The ridge has two peaks, at (11, 6) and (22, 9), and its base runs along y = 22 from edge to
    // edge of the sky box.
    painter.drawPolygon(QPolygonF({QPointF(1, 22), QPointF(11, 6), QPointF(17, 15), QPointF(22, 9), QPointF(31, 22)}));
    painter.setBrush(Qt::white);
    // The snow cap shares its apex (11, 6) with the left peak, so it sits exactly on that summit.
    painter.drawPolygon(QPolygonF({QPointF(9, 9.2), QPointF(11, 6), QPointF(13, 9.2)}));
    painter.setBrush(QColor(30, 90, 170));
    // The lake spans y 19 to 29 and so overlaps the ridge's base at 22, which hides the mountain's
    // foot under water.
    painter.drawEllipse(QRectF(3, 19, 26, 10));
    return pixmap;
}

namespace {

using IconPainter = void (*)(QPainter &);

// Each picture is drawn on a 16 x 16 grid with a dark outline.
const QColor kAboutIconEdge(40, 40, 60);

// The rectangles sit on half-unit coordinates so that the 1-pixel antialiased outline falls on
// whole pixel columns and stays sharp. The stand line below uses the shared outline pen.
void paintScreen(QPainter &p) // the splash toggle: a screen filled wide
{
    p.setBrush(QColor(30, 30, 40));
    p.drawRect(QRectF(1.5, 2.5, 13, 9));
    p.setBrush(QColor(255, 0, 255));
    p.drawRect(QRectF(3.5, 4.5, 9, 5));
    p.drawLine(QPointF(6, 13.5), QPointF(10, 13.5));
}

void paintPalette(QPainter &p) // colour depth
{
    p.setBrush(QColor(230, 200, 150));
    p.drawEllipse(QRectF(1.5, 2.5, 13, 11));
    // The four paint dabs are drawn as radius-1.6 circles around the points in at, each in the
    // colour at the same index.
    const QColor dabs[] = {Qt::red, QColor(0, 160, 0), Qt::blue, QColor(240, 200, 0)};
    const QPointF at[] = {{5, 6}, {8.5, 5}, {11.5, 7}, {10, 10.5}};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dabs[i]);
        p.drawEllipse(at[i], 1.6, 1.6);
    }
}

void paintHelpBook(QPainter &p) // a help file (also the credits)
{
    p.setBrush(QColor(40, 90, 180));
    p.drawRect(QRectF(3.5, 1.5, 10, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 12.5, 10, 2));
    // A thicker white pen draws the question mark on the cover: an arc for the hook, a line down
    // to (8.5, 8) and a dot below it.
    p.setPen(QPen(Qt::white, 1.6));
    // Qt measures arc angles in sixteenths of a degree. 180 * 16 is a half circle running
    // counter-clockwise from three o'clock, which gives the top of the hook.
    p.drawArc(QRectF(6, 3.5, 5, 4), 0, 180 * 16);
    p.drawLine(QPointF(11, 5.5), QPointF(8.5, 8));
    p.drawPoint(QPointF(8.5, 10.2));
}

void paintCamera(QPainter &p) // the capture tool
{
    p.setBrush(QColor(90, 90, 100));
    p.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 1.5, 1.5);
    // Still using the body's brush, this draws the viewfinder bump on top of the body.
    p.drawRect(QRectF(5.5, 2.5, 5, 2));
    p.setBrush(QColor(150, 200, 240));
    p.drawEllipse(QPointF(8, 9), 2.8, 2.8);
}

void paintFolderIn(QPainter &p) // the project importer
{
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
    p.drawRect(QRectF(1.5, 2.5, 5, 2));
    // The arrow's shaft and its two head strokes all end at (8, 11.5), so it points down into the
    // folder.
    p.setPen(QPen(QColor(0, 110, 0), 1.8));
    p.drawLine(QPointF(8, 6), QPointF(8, 11.5));
    p.drawLine(QPointF(5.5, 9), QPointF(8, 11.5));
    p.drawLine(QPointF(10.5, 9), QPointF(8, 11.5));
}

void paintList(QPainter &p) // Quirelist
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    for (int row = 0; row < 4; ++row) {
        // fillRect ignores the pen, so bullets and text bars get no outline. The rows step 2.8
        // units: row 3 starts at y = 3.5 + 8.4 = 11.9.
        p.fillRect(QRectF(4, 3.5 + 2.8 * row, 1.5, 1.5), QColor(200, 30, 30));
        p.fillRect(QRectF(6.5, 3.7 + 2.8 * row, 5.5, 1), QColor(60, 60, 60));
    }
}

void paintIconGrid(QPainter &p) // the icon extractor
{
    const QColor tiles[] = {QColor(220, 60, 60), QColor(60, 160, 60), QColor(60, 100, 220), QColor(240, 190, 30)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(tiles[i]);
        // i % 2 picks the column and i / 2 the row, on a 7-unit step. Tile 3 therefore lands at
        // (8.5, 8.5).
        p.drawRect(QRectF(1.5 + 7 * (i % 2), 1.5 + 7 * (i / 2), 6, 6));
    }
}

void paintFontBook(QPainter &p) // the font book
{
    p.setBrush(QColor(150, 40, 40));
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    p.setPen(Qt::white);
    QFont font = p.font();
    // A pixel size keeps the letter at 10 units whatever the system's point-size scaling. It is
    // centred in the same rectangle as the cover.
    font.setPixelSize(10);
    font.setBold(true);
    font.setFamily(QStringLiteral("Serif"));
    p.setFont(font);
    p.drawText(QRectF(2.5, 1.5, 11, 13), Qt::AlignCenter, QStringLiteral("A"));
}

void paintChip(QPainter &p) // physical memory
{
    p.setBrush(QColor(30, 110, 60));
    p.drawRect(QRectF(1.5, 4.5, 13, 7));
    p.setBrush(QColor(20, 20, 20));
    // The three chips start at x = 3, 6.8 and 10.6.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(3 + 3.8 * i, 6, 2.5, 4));
    // The six pins run from x = 2.5 to 12.5, below the board's lower edge at 11.5.
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(2.5 + 2 * i, 11.5, 1, 2), QColor(220, 180, 40));
}

void paintComputer(QPainter &p) // the system and the screen
{
    p.setBrush(QColor(200, 200, 190));
    p.drawRect(QRectF(1.5, 1.5, 13, 10));
    p.setBrush(QColor(40, 90, 170));
    p.drawRect(QRectF(3.5, 3.5, 9, 6));
    p.setBrush(QColor(200, 200, 190));
    p.drawRect(QRectF(4.5, 12.5, 7, 2));
}

void paintRenew(QPainter &p) // the updater
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 120, 200), 2));
    // The arc starts at 30 degrees and runs 270 degrees. This leaves a 90-degree gap at the upper
    // right, where the arrowhead below is drawn without an outline.
    p.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 270 * 16);
    p.setBrush(QColor(0, 120, 200));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(10, 1.5), QPointF(14.5, 4), QPointF(10.5, 7)}));
}

void paintChart(QPainter &p) // the statistics panel
{
    const QColor bars[] = {QColor(220, 60, 60), QColor(60, 160, 60), QColor(60, 100, 220)};
    const double heights[] = {6, 11, 8};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bars[i]);
        // Each bar stands on y = 14.5 and grows up by its height. The middle bar, with height 11,
        // therefore tops out at y = 3.5.
        p.drawRect(QRectF(2.5 + 4 * i, 14.5 - heights[i], 3, heights[i]));
    }
}

// Rows 0 and 1 have this picture.
void paintBlank(QPainter &p)
{
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
}

} // namespace

QIcon aboutListIcon(int index)
{
    // By the index the rows and buttons ask for: 2 splash, 3 colour, 4 help
    // (and credits), 5 to 9 the sibling tools, 10 memory, 11 system, 12 the
    // updater, 13 the statistics panel.
    static const IconPainter painters[] = {paintBlank,  paintBlank,    paintScreen, paintPalette,  paintHelpBook,
                                           paintCamera, paintFolderIn, paintList,   paintIconGrid, paintFontBook,
                                           paintChip,   paintComputer, paintRenew,  paintChart};
    QPixmap pixmap = blank(16);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kAboutIconEdge, 1));
    // qBound clamps the index into the table. An index of -3 gives paintBlank at 0, but 20 gives
    // the last entry, the chart at 13, not the blank.
    painters[qBound(0, index, int(std::size(painters)) - 1)](painter);
    return pixmap;
}

} // namespace orv
