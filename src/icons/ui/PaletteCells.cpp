/*
 * Paints the palette's colour cells in a widget and turns mouse and drag input over them into
 * signals: a click, a double click, a right press with its screen position, or a dropped palette
 * colour. Cell rectangles come from paletteCellPlace and the twips margin, pitch and side
 * constants. Hit tests convert widget pixels to twips and ask paletteCellAtTwips. A left press
 * remembers its cell: moving far enough with dragging on starts a colour drag, while releasing on
 * the same cell emits the click. Drags go through startPaletteColorDrag, where a registered runner
 * can stand in for QDrag.
 */
#include "icons/ui/PaletteCells.h"

#include "designer/ui/ControlDrag.h"
#include "icons/PaletteLayout.h"
#include "platform/Colors.h"
#include "platform/Platform.h"
#include "platform/Sound.h"
#include "platform/Units.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace orv {
namespace {

// Hit tests scale pixels by this factor, so pixel (10, 4) becomes (150, 60) twips.
constexpr int kPaletteTwipsPerPixel = 15;

std::function<void(const PaletteColorDrag &)> &paletteDragRunner()
{
    // A function-local static holds one runner for the whole process. It is empty until
    // setPaletteColorDragRunner sets it.
    static std::function<void(const PaletteColorDrag &)> runner;
    return runner;
}

QColor cellScreenColor(const PaletteCell &cell)
{
    // The cell's back value is mapped through paletteScreenColor before it is converted to a
    // QColor.
    return BgrColor(paletteScreenColor(cell.back)).toQColor();
}

// Palette colours are taken; other controls' drags are let in to be refused with a beep.
bool isPaletteDropData(const QMimeData &data)
{
    return droppedPaletteColor(data) || droppedControl(data);
}

} // namespace

void startPaletteColorDrag(QWidget &from, const PaletteColorDrag &drag)
{
    // When a runner is set, it receives the drag and no QDrag is created.
    if (paletteDragRunner()) {
        paletteDragRunner()(drag);
        return;
    }
    // exec blocks until the drop ends and offers only a copy. The 16-pixel swatch in the drag's
    // colour is used as the drag image.
    auto *qdrag = new QDrag(&from);
    qdrag->setMimeData(paletteColorDragData(drag));
    QPixmap swatch(16, 16);
    swatch.fill(drag.color.toQColor());
    qdrag->setPixmap(swatch);
    qdrag->exec(Qt::CopyAction);
}

void setPaletteColorDragRunner(std::function<void(const PaletteColorDrag &)> runner)
{
    // Setting an empty function makes drags go back to using QDrag.
    paletteDragRunner() = std::move(runner);
}

PaletteCells::PaletteCells(const Palette &palette, QWidget *parent) : QWidget(parent), palette_(palette)
{
    setObjectName(QStringLiteral("Picture1"));
    setAcceptDrops(true);
}

void PaletteCells::setBorderOn(bool on)
{
    borderOn_ = on;
    update();
}

void PaletteCells::markCell(std::optional<int> cell)
{
    marked_ = cell;
    update();
}

std::optional<int> PaletteCells::cellAt(QPointF point)
{
    // The position is truncated to whole pixels before it is scaled to twips.
    return paletteCellAtTwips(QPoint(int(point.x()) * kPaletteTwipsPerPixel, int(point.y()) * kPaletteTwipsPerPixel));
}

QRect PaletteCells::cellRect(int cell)
{
    const std::optional<QPoint> place = paletteCellPlace(cell);
    // A cell with no place gives an empty rectangle, which paintEvent skips.
    if (!place)
        return {};
    return QRect(px(kPaletteCellMarginTwips + kPaletteCellPitchTwips * place->x()),
                 px(kPaletteCellMarginTwips + kPaletteCellPitchTwips * place->y()), px(kPaletteCellSideTwips),
                 px(kPaletteCellSideTwips));
}

void PaletteCells::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // palette() here is the widget's Qt palette, not palette_, and its window colour fills the
    // background first.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    for (int cell = 0; cell < kPaletteCellCount; ++cell) {
        const QRect square = cellRect(cell);
        if (square.isEmpty())
            continue;
        painter.fillRect(square, cellScreenColor(palette_.cells[size_t(cell)]));
        if (borderOn_) {
            painter.setPen(Qt::black);
            // The rectangle is shrunk by one pixel on the right and bottom so the one-pixel border
            // stays inside the square.
            painter.drawRect(square.adjusted(0, 0, -1, -1));
        }
    }
    if (!marked_)
        return;
    const QRect square = cellRect(*marked_);
    if (square.isEmpty())
        return;
    painter.setPen(Qt::red);
    painter.setBrush(Qt::NoBrush);
    // The row marker runs the panel's width along the cell's row; the cell
    // marker frames the cell one pixel outside it.
    painter.drawRect(QRect(0, square.top() - 1, width() - 1, square.height() + 1));
    painter.drawRect(square.adjusted(-1, -1, 0, 0));
}

void PaletteCells::mousePressEvent(QMouseEvent *event)
{
    const std::optional<int> cell = cellAt(event->position());
    // Every press clears any pending cell. A press outside all cells emits nothing and arms no
    // drag.
    pressedCell_.reset();
    if (!cell)
        return;
    if (event->button() == Qt::RightButton) {
        // A right press emits its signal at once, not on release.
        emit cellRightPressed(*cell, event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton) {
        pressedCell_ = cell;
        pressedAt_ = event->position().toPoint();
    }
}

void PaletteCells::mouseMoveEvent(QMouseEvent *event)
{
    // A drag needs all of the following: a pressed cell, dragging switched on, the left button
    // still held, and movement of at least startDragDistance in Manhattan length.
    if (!pressedCell_ || !dragOn_ || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    const int cell = *pressedCell_;
    // The pressed cell is cleared before the drag starts, so the release that follows does not
    // also emit a click.
    pressedCell_.reset();
    startPaletteColorDrag(*this, {QString::fromLatin1(kPaletteCellDragName), cell,
                                  BgrColor(paletteScreenColor(palette_.cells[size_t(cell)].back))});
}

void PaletteCells::mouseReleaseEvent(QMouseEvent *event)
{
    const std::optional<int> pressed = pressedCell_;
    pressedCell_.reset();
    // A click is emitted only for a left release that lands on the same cell as the press.
    if (pressed && event->button() == Qt::LeftButton && cellAt(event->position()) == pressed)
        emit cellClicked(*pressed);
}

void PaletteCells::mouseDoubleClickEvent(QMouseEvent *event)
{
    const std::optional<int> cell = cellAt(event->position());
    if (cell && event->button() == Qt::LeftButton)
        emit cellDoubleClicked(*cell);
}

void PaletteCells::dragEnterEvent(QDragEnterEvent *event)
{
    // On entry, the data type alone decides acceptance. dragMoveEvent then refuses positions
    // outside the cells.
    if (isPaletteDropData(*event->mimeData()))
        event->acceptProposedAction();
}

void PaletteCells::dragMoveEvent(QDragMoveEvent *event)
{
    // Ignoring positions outside the cells makes the drag show that it cannot drop there.
    if (isPaletteDropData(*event->mimeData()) && cellAt(event->position()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PaletteCells::dropEvent(QDropEvent *event)
{
    const std::optional<int> cell = cellAt(event->position());
    if (!cell || !isPaletteDropData(*event->mimeData())) {
        event->ignore();
        return;
    }
    // Accepted data is always taken, but only a palette colour emits colorDropped. A dragged
    // control is taken and answered with a beep.
    event->acceptProposedAction();
    if (const std::optional<PaletteColorDrag> source = droppedPaletteColor(*event->mimeData()))
        emit colorDropped(*cell, *source);
    else
        platform::sound().beep();
}

} // namespace orv
