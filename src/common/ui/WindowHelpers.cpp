/*
 * Helpers that size and place windows and their text through Qt's style, font and screen queries.
 * ShowOnScreen and IsOnScreen go by the native window handle, not only the widget's visible flag,
 * and ShowOnScreen shows nothing once nobody answers.
 */
#include "common/ui/WindowHelpers.h"

#include "common/TextFitting.h"
#include "platform/NobodyAnswers.h"
#include "platform/ui/FixedFrame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>
#include <cmath>

namespace orv {

namespace {
// The caption shrinks half a point per step and never below 5 points.
constexpr qreal kSmallestCaptionPoints = 5;
constexpr qreal kCaptionPointStep = 0.5;

int captionRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle *style = button->style();
    // Half the style margin comes off each side; with a margin of 6 and a contents width of 80,
    // the room is 74.
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width() - 2 * margin;
}
} // namespace

void FitCaptionFont(QPushButton *button)
{
    QFont font = button->font();
    const int room = captionRoom(button);
    // Starting at 8 points, it tries 7.5, 7 and so on, stopping at the first size that fits or at
    // 5. A font sized in pixels reports -1 points and is left as it is.
    while (font.pointSizeF() - kCaptionPointStep >= kSmallestCaptionPoints &&
           QFontMetrics(font).horizontalAdvance(button->text()) > room)
        font.setPointSizeF(font.pointSizeF() - kCaptionPointStep);
    button->setFont(font);
}

void RemoveCloseMenuItem(QWidget *window)
{
    if (!window)
        return;
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowCloseButtonHint, false);
    // Nor does Alt+F4 or the window manager close it.
    keepFixedFrame(window);
    // Changing the window flags hides a shown window.
    if (shown)
        window->show();
}

void FitTextToControl(QWidget *control, const QString &text, long flags)
{
    auto *label = qobject_cast<QLabel *>(control);
    auto *edit = qobject_cast<QLineEdit *>(control);
    // Controls other than labels and line edits are left untouched.
    if (!label && !edit)
        return;
    // This leaves 3% slack, so a 200-pixel label fits its text into 194 pixels.
    const int width = int(std::lround(0.97 * control->width()));
    const QString fitted = fitText(control->fontMetrics(), text, width, flags);
    if (label)
        label->setText(fitted);
    else
        edit->setText(fitted);
}

void CentreOnScreen(QWidget *window)
{
    // A window not yet on a screen uses the primary screen. The whole screen geometry is used, not
    // the area that panels leave.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // For example, a 600-pixel window on a 1920-pixel screen starting at 0 goes to left 660.
    window->move(area.left() + (area.width() - window->width()) / 2,
                 area.top() + (area.height() - window->height()) / 2);
}

void ShowOnScreen(QWidget *window)
{
    // The wait for exposure lasts at most two seconds and serves events in 20 ms slices, without
    // user input.
    constexpr int kExposeWaitMs = 2000;
    if (platform::nobodyAnswers())
        return;
    window->show();
    QElapsedTimer waited;
    waited.start();
    // A signal that came while the window was being shown keeps it off the
    // screen, where it is never exposed.
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) && !platform::nobodyAnswers() &&
           waited.elapsed() < kExposeWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    // A final pass runs the events still pending when the wait ended.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool IsOnScreen(const QWidget *window)
{
    // Both the widget's flag and its native window must say visible; a widget without a native
    // window counts as off screen.
    return window->isVisible() && window->windowHandle() && window->windowHandle()->isVisible();
}

} // namespace orv
