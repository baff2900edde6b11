#pragma once

#include <QString>

class QWidget;

namespace orv {

// Takes the close button off a window, so that it can only be left through its own buttons.
void RemoveCloseMenuItem(QWidget *window);

// Writes text, shortened to 97 % of the control's width by the ellipsis style
// of flags (DT_END_ELLIPSIS or DT_PATH_ELLIPSIS), into a label or line edit;
// any other control is left alone. The text is measured in the control's own
// font, the one it is shown in.
void FitTextToControl(QWidget *control, const QString &text, long flags);

} // namespace orv
