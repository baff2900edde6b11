#include "common/ui/WindowHelpers.h"

#include "common/TextFitting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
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

void CentreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->move(area.left() + (area.width() - window->width()) / 2,
                 area.top() + (area.height() - window->height()) / 2);
}

void ShowOnScreen(QWidget *window)
{
    constexpr int kExposeWaitMs = 2000;
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) && waited.elapsed() < kExposeWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace orv
