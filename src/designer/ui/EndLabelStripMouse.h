#pragma once

#include "platform/Colors.h"

#include <QObject>
#include <functional>

namespace orv {

struct DesignControls;
struct PaintingState;
class PaintToolHost;

// The mouse on the end-label strips and their title labels: the colour
// extractor picks the drawing or the replacer colour from a strip, any other
// right press opens the Edit menu, and a title label keeps `Check5` ticked
// while the left button is held on it.
class EndLabelStripMouse : public QObject {
    Q_OBJECT

  public:
    struct Hooks {
        std::function<void()> showEditMenu;
        // A colour picked while the picture-text panel is open goes onto its bars.
        std::function<void(BgrColor)> pickedForPictureText;
    };

    EndLabelStripMouse(DesignControls &controls, const PaintingState &painting, PaintToolHost &host, Hooks hooks,
                       QObject *parent = nullptr);

    // Button and shift as the runtime codes them; x and y in the strip's twips.
    void pic_MouseDown(int strip, int button, int shift, double x, double y);
    void pic_MouseMove(int strip, int button, double x, double y);
    void pic_MouseUp(int strip);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    BgrColor colorAt(int strip, double x, double y) const;
    void setFillColors(BgrColor color);

    DesignControls &c_;
    const PaintingState &painting_;
    PaintToolHost &host_;
    Hooks hooks_;
};

} // namespace orv
