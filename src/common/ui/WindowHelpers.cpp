#include "common/ui/WindowHelpers.h"

#include "common/TextFitting.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace orv {

void RemoveCloseMenuItem(QWidget *window)
{
    if (!window)
        return;
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowCloseButtonHint, false);
    // Changing the window flags hides a shown window.
    if (shown)
        window->show();
}

void FitTextToControl(QWidget *control, const QString &text, long flags)
{
    auto *label = qobject_cast<QLabel *>(control);
    auto *edit = qobject_cast<QLineEdit *>(control);
    if (!label && !edit)
        return;
    const int width = int(std::lround(0.97 * control->width()));
    const QString fitted = fitText(control->fontMetrics(), text, width, flags);
    if (label)
        label->setText(fitted);
    else
        edit->setText(fitted);
}

} // namespace orv
