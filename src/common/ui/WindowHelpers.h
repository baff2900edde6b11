#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace orv {

// Takes the close button off a fixed window, so that it can only be left
// through its own buttons (keepFixedFrame: nor by Alt+F4).
void RemoveCloseMenuItem(QWidget *window);

// Writes text, shortened to 97 % of the control's width by the ellipsis style
// of flags (DT_END_ELLIPSIS or DT_PATH_ELLIPSIS), into a label or line edit;
// any other control is left alone. The text is measured in the control's own
// font, the one it is shown in.
void FitTextToControl(QWidget *control, const QString &text, long flags);

// Places a window, by its size as it stands, in the middle of its screen
// (the primary screen before it has one); showing it keeps that place.
void CentreOnScreen(QWidget *window);

// Shows a window and lets the window system map and expose it (its input is
// left waiting), so that repaints done while a long start goes on reach the
// screen. Waits at most a couple of seconds for a window system that never
// exposes it. A program ending from outside (platform/NobodyAnswers) shows
// nothing new, and does not wait for a window it kept off the screen.
void ShowOnScreen(QWidget *window);
// Whether the window is shown on the screen; not one kept off it as nobody
// answers (platform/ui/NoWindowWhileNobodyAnswers), though Qt counts it shown.
bool IsOnScreen(const QWidget *window);

// Shrinks a small button's font by half points until its caption fits
// between the style's margins; our fonts are wider than those its twips were
// chosen for. Called once its size is set; the font stays at 5 points at least.
void FitCaptionFont(QPushButton *button);

} // namespace orv
