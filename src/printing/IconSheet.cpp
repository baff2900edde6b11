/*
 * Lays out and draws the preview's icon sheet. iconSheetCells numbers cells left to right in rows
 * within the printable rectangle. DrawIconSheet draws the printable area, then loads each cell's
 * file and draws it through drawIconCell, using the source's noIcon for a file that fails to load.
 */
#include "printing/IconSheet.h"

#include "common/CursorHandOver.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/VbRuntime.h"
#include "printing/PreviewPage.h"

namespace orv {

QList<IconCell> iconSheetCells(const QRectF &printable, double bottomLimit, qsizetype count)
{
    QList<IconCell> cells;
    double x = printable.left();
    double y = printable.top();
    for (qsizetype i = 0; i < count; ++i) {
        // A cell that would cross the right edge starts a new row: from left 0 with right 1500,
        // cells sit at 0, 480 and 960, and the fourth moves down 660 to x 0.
        if (printable.right() < x + kPreviewIconCellWidth) {
            x = printable.left();
            y += kPreviewIconCellHeight;
        }
        // The first row past the bottom limit ends the list, so it may hold fewer than count
        // cells; numbers stay i + 1, so number - 1 indexes files.
        if (bottomLimit < y + kPreviewIconCellHeight)
            break;
        cells << IconCell{QPointF(x, y), int(i + 1)};
        x += kPreviewIconCellWidth;
    }
    return cells;
}

void drawIconCell(Canvas &box, const QImage &picture, QPointF at, double size, const QFont &font, int number)
{
    box.paintPicture(picture, at, QSizeF(size, size));
    box.setFont(font);
    box.setCurrentX(at.x());
    box.setCurrentY(at.y() + size);
    box.print(QLatin1Char(' ') + QString::number(number));
}

void DrawIconSheet(Canvas &box, double f, const IconSheetSource &source)
{
    const PrintableArea area = measurePrintableArea(platform::printer());
    DrawPrintableArea(box, area);
    if (source.files.isEmpty())
        return;
    SetBusyCursor();
    QFont font(QStringLiteral("Arial"));
    // The label font follows the screen factor with a floor of 1 point: f 0.1 gives 0.8, which is
    // raised to 1.
    font.setPointSizeF(std::max(1.0, 8 * f));
    const QRectF printable(area.left, area.top, area.width, area.height);
    try {
        for (const IconCell &cell :
             iconSheetCells(printable, box.scaleHeight() - area.bottomMargin, source.files.size())) {
            const PictureResult icon = loadPictureFile(source.files[cell.number - 1]);
            const QImage &picture = icon.ok() ? icon.image : source.noIcon;
            if (!icon.ok())
                RestoreCursor();
            drawIconCell(box, picture, cell.at, kPreviewIconCellWidth, font, cell.number);
        }
    } catch (const vb::VbError &error) {
        RestoreCursor();
        if (error.number() == vb::OutOfMemory) {
            platform::dialogs().msgBox(QStringLiteral("7  Your low on memory please close all programs."), vbOKOnly,
                                       QStringLiteral("Orvanta"));
            return;
        }
        platform::dialogs().msgBox(QStringLiteral("ERROR %1  Please report this error # Thank You").arg(error.number()),
                                   vbOKOnly, QStringLiteral("Orvanta"));
        if (source.revealList)
            source.revealList();
        return;
    }
    RestoreCursor();
}

} // namespace orv
