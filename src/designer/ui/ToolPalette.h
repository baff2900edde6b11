#pragma once

#include "designer/PaintTools.h"
#include "designer/ui/PaintToolHost.h"
#include "designer/ui/ToolOptionStrip.h"

#include <QObject>

#include <initializer_list>

class QAction;
class QToolButton;
class QWidget;

namespace orv {

struct DesignControls;
class PictureBox;

// The main window's tool choice: the side tool panel and the popup palette
// that opens over a picture, the option strip's pages, the buttons' raised
// frames and the tool cursors of the two pictures. It changes the tool state
// that every paint host shares.
class ToolPalette : public QObject, public PaintToolHost {
    Q_OBJECT

  public:
    // paintToolsOnPopup is the Tools menu's "Paint tools on popup" item,
    // which the palette's " ON" box switches off.
    ToolPalette(DesignControls &controls, QAction *paintToolsOnPopup, QObject *parent = nullptr);

    // The state of the main window's start: the pointer chosen, every other
    // button raised, the frames as the setting RFbut says.
    void startUp();

    // Chooses the tool of a button (0..28), as a click on it does.
    void ImageBttun_Click(int index);
    void ActivatePaintTool(int toolIndex) override;
    void M_Toolbar() override;
    void openToolPalette(bool topPicture, QPointF at) override;
    void PlaceToolPaletteTop(int left, int top);
    void PlaceToolPaletteBottom(int left, int top);

    // The zoom window gives the pointer back as it closes: the pointer
    // chosen quietly, the coordinates page, the popup palette put away.
    void takeBackPointer();

    // Raises the buttons of the current tool; tool receives CurTool.
    void ResetToolButtons(int &tool);
    // Frames of ImageBttun(lo..hi) on the container: onOff -1 draws, 0
    // erases, any other value does nothing.
    void FBorket(PictureBox *container, int lo, int hi, int onOff);
    // The frames of every tool button as the setting RFbut says now.
    void redrawButtonFrames();

    // The cursors chosen for the brush, the eraser and the select tool (each
    // sets whichOldCur to BrushSize). A number without a cursor keeps the
    // pictures' cursor.
    void qln_FinfsizofCur(int &whichOldCur);
    void qln_FinfsizofCurER(int &whichOldCur);
    void qln_FinfsizofCurDR(int &whichOldCur);
    // The size cursor of the brush size, for a tool handed back by the zoom window.
    void SetToolCursor(int &whichOldCur);

    void showStripPage(StripPage page) { strip_.showStripPage(page); }
    ToolOptionStrip &optionStrip() { return strip_; }
    int replacerReach() const { return strip_.replacerReach(); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void connectControls();
    void watchPointer(QWidget *widget);
    void chooseTool(int index, PaintTool tool, bool twoColours, StripPage page);
    void showSwatches(bool twoColours);
    void refreshSystemColours();
    void showToolCursor(PaintTool tool);
    void showResourceCursor(int number, std::initializer_list<QWidget *> widgets);
    void placePalette(PictureBox *picture, const PalettePlacement &place);
    void hideBrushOutlines();
    void clearHint();
    void Check4_Click();
    QToolButton *button(int index) const;

    DesignControls &c_;
    QAction *paintToolsOnPopup_;
    QWidget *window_; // where the palette and its frame rest while put away
    ToolOptionStrip strip_;
};

} // namespace orv
