#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace orv {

class Canvas;
struct GradientSettings;

// What the gradient window remembers from one opening to the next besides
// the gradient itself: the ramp pattern chosen last (0..6, or 7 when the
// text-colour mode began on the plain colour) and the paint mode chosen last.
struct GradientWindowMemory {
    int lastRampPattern = 0;
    int previousPaintMode = 0;
};
GradientWindowMemory &gradientWindowMemory();

// The title's look as the gradient window shows it over its sample strips.
struct GradientSampleStyle {
    int background = 1; // 0 opaque, 1 transparent
    bool bold = false;
    bool italic = false;
    int alignment = 1; // 1 left, 2 centre, 3 right
};

// The gradient window without its widgets: the mode, the channel pattern, the
// three colour bars, the directions, the sample title's colour and style, and
// the strip they paint. Selecting an option that is already selected changes
// nothing, as with the window's option buttons; every other change runs the
// option's own handling, which may select further options.
class GradientWindowState {
  public:
    enum Mode { NoMode = -1, PaintHorizontal = 0, PaintVertical = 1, TextColour = 2 };

    GradientWindowState(GradientSettings &settings, GradientWindowMemory &memory, QSize stripSize);
    ~GradientWindowState();

    // The load's settings: the stored gradient (a plain white strip while none
    // was set), the sample title's colour and style, then the restore point.
    void load(BgrColor sampleColour, const GradientSampleStyle &style);

    void selectMode(int mode);
    void selectPattern(int pattern); // -1 clears the choice
    // A pattern option let go: a ramp pattern ends the text-colour mode.
    void releasePattern(int pattern);
    void setBar(int channel, int value);
    void selectHDirection(int direction);
    void selectVDirection(int direction);
    void setSampleStyle(const GradientSampleStyle &style) { style_ = style; }
    // A shortcut picture: 0 and 1 left-to-right and right-to-left, 2 and 3
    // top-to-bottom and bottom-to-top.
    void chooseShortcut(int index);

    void SaveGradientRestorePoint();
    void RestoreGradientSettings();
    void DisableRampScrollBars();

    // What "  Set it  " records in the gradient and hands to the design.
    void setIt();

    int mode() const { return mode_; }
    int pattern() const { return pattern_; }
    int paintingPattern() const { return paintingPattern_; }
    int bar(int channel) const { return bars_[size_t(channel)]; }
    bool barEnabled(int channel) const { return barEnabled_[size_t(channel)]; }
    QString modeCaption(int mode) const;
    int hDirection() const { return hDirection_; }
    int vDirection() const { return vDirection_; }
    BgrColor sampleColour() const { return sampleColour_; }
    const GradientSampleStyle &sampleStyle() const { return style_; }
    const QImage &strip() const;

  private:
    void modeClicked();
    void patternClicked();
    void barChanged(int channel);
    void repaint();
    void storeBars();

    struct RestorePoint {
        std::array<int, 3> bars{};
        GradientSampleStyle style;
        int mode = NoMode;
        int pattern = -1;
        int hDirection = 0;
        int vDirection = 0;
    };

    GradientSettings &settings_;
    GradientWindowMemory &memory_;
    std::unique_ptr<Canvas> strip_;
    int mode_ = NoMode;
    int pattern_ = -1;
    int paintingPattern_ = 0;
    std::array<int, 3> bars_{255, 255, 255};
    std::array<bool, 3> barEnabled_{false, false, false};
    int captions_ = 0; // design, plain colour or ramp captions of the paint modes
    int hDirection_ = 0;
    int vDirection_ = 0;
    BgrColor sampleColour_;
    GradientSampleStyle style_;
    RestorePoint restorePoint_;
};

} // namespace orv
