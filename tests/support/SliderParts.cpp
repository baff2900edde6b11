/*
 * Finds the point a test should click on one part of a scroll bar or slider. It copies the
 * widget's current range, position and steps into a style option and asks the widget's own style
 * for that part's rectangle. A QScrollBar is asked as CC_ScrollBar, anything else as CC_Slider.
 */
#include "support/SliderParts.h"

#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionSlider>

namespace orv::test {

QPoint partOfBar(const QAbstractSlider *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    // A worked case of the rule below: a horizontal slider that is not inverted gives (true ==
    // false), so upsideDown is false, while a vertical one that is not inverted gives (false ==
    // false), so upsideDown is true.
    if (const auto *slider = qobject_cast<const QSlider *>(bar)) {
        // A vertical slider is drawn with its minimum at the bottom unless turned over.
        option.upsideDown = (bar->orientation() == Qt::Horizontal) == bar->invertedAppearance();
        option.tickPosition = slider->tickPosition();
        option.tickInterval = slider->tickInterval();
    }
    const QStyle::ComplexControl control =
        qobject_cast<const QScrollBar *>(bar) ? QStyle::CC_ScrollBar : QStyle::CC_Slider;
    return bar->style()->subControlRect(control, &option, part, bar).center();
}

} // namespace orv::test
