#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <functional>

class QFont;

namespace orv {

class Canvas;

// What the icon viewer lends the preview for its icon sheet.
struct IconSheetSource {
    QStringList files;                // icon and cursor files in the viewer's order
    QImage noIcon;                    // shown for a file that cannot be read
    std::function<void()> revealList; // shows the viewer's list after an unexpected error
};

// Icons stand 480 x 480 twips with their number in the 180 twips beneath,
// in rows inside the printable area.
struct IconCell {
    QPointF at;
    int number;
};
inline constexpr int kPreviewIconCellWidth = 480;
inline constexpr int kPreviewIconCellHeight = 660;

// The cells of the first page; icons past the printable area's bottom are left off.
QList<IconCell> iconSheetCells(const QRectF &printable, double bottomLimit, qsizetype count);

// One cell: the picture size x size at its top-left corner, its number in
// font just below with a blank in the place of the sign.
void drawIconCell(Canvas &box, const QImage &picture, QPointF at, double size, const QFont &font, int number);

// Draws the sheet on the preview's page (scale in page twips, f its factor to
// the screen): the printable area and the icons.
void DrawIconSheet(Canvas &box, double f, const IconSheetSource &source);

} // namespace orv
