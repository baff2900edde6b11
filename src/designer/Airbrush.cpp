#include "designer/Airbrush.h"

namespace orv {

void AirbrushTick(Canvas &picture, QPointF centre, const AirbrushSettings &settings, BgrColor colour,
                  const std::function<double()> &uniform)
{
    const int savedWidth = picture.drawWidth();
    picture.setDrawWidth(1);
    for (int i = 0; i <= settings.pressure; ++i) {
        const double u = uniform();
        const double v = uniform();
        picture.pset(QPointF(centre.x() - u * i - settings.tip, centre.y() + v * i + settings.tip), colour);
    }
    picture.setDrawWidth(savedWidth);
}

} // namespace orv
