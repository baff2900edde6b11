#pragma once

namespace orv {

// The end-label gradient state: written by the gradient window, stored in
// projects, and reset to a plain colour by the main window's start.
struct GradientSettings {
    bool GradientDefined = false;
    bool EndLabelGradient = false;
    int GradientPattern = 0; // 0..7, 7 a solid colour without a ramp
    int GradientRed = 0;
    int GradientGreen = 0;
    int GradientBlue = 0;
    int GradientMode = 0;
    int GradientHDirection = 0;
    int GradientVDirection = 0;
};

// The program's one gradient state.
GradientSettings &gradientSettings();

} // namespace orv
