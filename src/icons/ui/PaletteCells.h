#pragma once

#include "designer/PaletteColorDrag.h"
#include "icons/PaletteFile.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace orv {

// The palette's panel (Picture1): draws the 375 visible cells of a palette
// in one widget and turns the mouse on them into cell events. While "Drag
// on", a press and a move drag the cell's colour; cells take colours dropped
// from the palette's own cells and mixer.
class PaletteCells : public QWidget {
    Q_OBJECT

  public:
    PaletteCells(const Palette &palette, QWidget *parent);

    void setDragOn(bool on) { dragOn_ = on; }
    void setBorderOn(bool on);
    // Red markers round a cell and along its row; nothing hides both.
    void markCell(std::optional<int> cell);
    std::optional<int> markedCell() const { return marked_; }

    // The cell under a point of the panel, in pixels.
    static std::optional<int> cellAt(QPointF point);
    // A cell's square on the panel, in pixels; empty for a hidden cell.
    static QRect cellRect(int cell);

  signals:
    void cellClicked(int cell);
    void cellDoubleClicked(int cell);
    void cellRightPressed(int cell, QPoint globalPos);
    void colorDropped(int cell, const PaletteColorDrag &source);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

  private:
    const Palette &palette_;
    bool dragOn_ = false;
    bool borderOn_ = false;
    std::optional<int> marked_;
    std::optional<int> pressedCell_;
    QPoint pressedAt_;
};

// Runs the drag of a palette colour from a control. Tests replace the
// runner to see what a drag would carry; an empty runner restores QDrag.
void startPaletteColorDrag(QWidget &from, const PaletteColorDrag &drag);
void setPaletteColorDragRunner(std::function<void(const PaletteColorDrag &)> runner);

} // namespace orv
