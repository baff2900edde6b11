#pragma once

#include "designer/ColorBarSettings.h"
#include "designer/PaletteColorDrag.h"
#include "designer/ui/ControlDrag.h"

#include <QObject>

class QMenu;

namespace orv {

struct DesignControls;

// The colour bar of the main window: the drawing colour, the replacer colour
// and the 25 saved colours, the "Custom" button, the "X" marker dragged onto
// a saved colour, and the replace-colours menu of the replacer colour.
class ColorBar : public QObject {
    Q_OBJECT

  public:
    // The menu is the replacer colour's popup; its commands come back
    // through mnuSpraybars_Click.
    ColorBar(DesignControls &controls, QMenu *mnuSprybrs, QObject *parent = nullptr);

    // Button and shift as the runtime codes them (1 left, 2 right; 1 Shift, 2 Ctrl, 4 Alt).
    void lblDrwcolor_MouseDown(int index, int button, int shift);
    void lblDrwcolor_MouseUp(int index, int button, QPoint globalPos);
    void lblDrwcolor_Click();
    void lblDrwcolor_MouseMove(int index);
    void lblDrwcolor_DragDrop(int index, const DroppedControl &source);
    // A colour from the palette window: saved colours take it, the others ignore it.
    void lblDrwcolor_DragDrop(int index, const PaletteColorDrag &source);
    // A caption change on entries 0 to 25.
    void lblDrwcolor_Change(int index);

    // 0 bottom picture, 2 top picture, 4 "Cancel".
    void mnuSpraybars_Click(int index);
    void Command7_Click();

    // Takes the bar's colours from the settings again.
    void rldColor();
    ColorBarColors colors() const;
    // The main window's KeyUp.
    void windowKeyUp(int key, Qt::KeyboardModifiers modifiers);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    int indexOf(const QObject *label) const;
    bool filterSwatch(int index, QEvent *event);
    bool filterMarker(QEvent *event);
    void setDrawingColor(BgrColor color);
    void setBrushOutlines(BgrColor color);
    void replaceColors(bool top);
    void dropMarker(int index);

    DesignControls &c_;
    QMenu *mnuSprybrs_;
    DragStartWatch markerWatch_;
};

} // namespace orv
