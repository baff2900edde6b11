#include "designer/ui/ControlFactory.h"

#include "platform/Canvas.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"

#include <QScrollBar>

namespace orv {

PictureBox *pictureBox(QWidget *parent, const char *name, ScaleMode scale, bool border)
{
    auto *box = new PictureBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setBorder(border);
    box->canvas().setScaleMode(scale);
    box->canvas().setAutoRedraw(true);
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
    bar->setInvertedAppearance(min > max);
    bar->setValue(value);
    return bar;
}

} // namespace orv
