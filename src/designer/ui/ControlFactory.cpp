#include "designer/ui/ControlFactory.h"

#include "platform/Canvas.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"

#include <QScrollBar>

namespace orv {
namespace {

// A bar whose minimum sits at the far end: turning over only its drawing
// would leave the arrows and the page clicks moving the thumb away from the
// click, so each step is turned over as well, and so is the wheel.
void turnOver(QScrollBar *bar)
{
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(!bar->invertedControls());
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int action) {
        // The action has moved the slider position; the value follows it after this.
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            bar->setSliderPosition(bar->value() - bar->singleStep());
            break;
        case QAbstractSlider::SliderSingleStepSub:
            bar->setSliderPosition(bar->value() + bar->singleStep());
            break;
        case QAbstractSlider::SliderPageStepAdd:
            bar->setSliderPosition(bar->value() - bar->pageStep());
            break;
        case QAbstractSlider::SliderPageStepSub:
            bar->setSliderPosition(bar->value() + bar->pageStep());
            break;
        default:
            break;
        }
    });
}

} // namespace

PictureBox *pictureBox(QWidget *parent, const char *name, ScaleMode scale, bool border)
{
    auto *box = new PictureBox(parent, border);
    box->setObjectName(QLatin1String(name));
    box->canvasBeforePlacing().setScaleMode(scale);
    box->canvasBeforePlacing().setAutoRedraw(true);
    return box;
}

VbLabel *label(QWidget *parent, const char *name, const QString &caption)
{
    auto *l = new VbLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setText(caption);
    return l;
}

QScrollBar *scrollBar(QWidget *parent, Qt::Orientation orientation, const char *name, int min, int max, int value)
{
    auto *bar = new QScrollBar(orientation, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(std::min(min, max), std::max(min, max));
    if (min > max)
        turnOver(bar);
    bar->setValue(value);
    return bar;
}

} // namespace orv
