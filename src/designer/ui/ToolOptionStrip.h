#pragma once

#include "designer/PaintTools.h"

#include <QObject>

namespace orv {

struct DesignControls;

// The sliding option strip under the tool buttons: line widths, brush sizes,
// the pointer coordinates, the airbrush settings and the spray-test box, one
// page at a time through the tool column.
class ToolOptionStrip : public QObject {
    Q_OBJECT

  public:
    // Connects the strip's controls; the start state is left to startUp().
    explicit ToolOptionStrip(DesignControls &controls, QObject *parent = nullptr);

    // Line width 1, brush size 18 (the tool state's start), the airbrush captions.
    void startUp();

    // Slides the strip to the page and brings the pointer labels into its
    // visible slice where the page shows them.
    void showStripPage(StripPage page);
    bool isShowing(StripPage page) const;

    // A line width (1..6) for both pictures or a brush size (7..12).
    void ImgLW_Click(int index);
    // Half the side of the replacer brush's square, following the brush size.
    int replacerReach() const { return ReplacerReach; }

    // The spray-test page, cleared and labelled.
    void openSprayTest();

  signals:
    // The spray test runs from the left press to the left release in the box
    // while the airbrush is the tool; painting sprays into the box meanwhile.
    void sprayTestRunning(bool on);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void connectControls();
    void showLineWidthIcons(int chosen);
    void showBrushIcons(int chosen);
    void writeAirbrushCaptions();
    void clearSprayTest();
    void sprayTestDown(int button);
    void sprayTestMove(double x, double y);
    void sprayTestUp(int button);

    DesignControls &c_;
    int ReplacerReach = 8;
    bool sprayTestCaptionFitted_ = false;
};

} // namespace orv
