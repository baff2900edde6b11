/*
 * Maps the program's draw styles to Qt pen styles.
 */
#include "platform/PenStyles.h"

namespace orv {

Qt::PenStyle qtPenStyle(DrawStyle style)
{
    switch (style) {
    case DrawStyle::Dash:
        return Qt::DashLine;
    case DrawStyle::Dot:
        return Qt::DotLine;
    case DrawStyle::DashDot:
        return Qt::DashDotLine;
    case DrawStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case DrawStyle::Transparent:
        return Qt::NoPen;
    default:
        // Solid and any value not listed draw as a solid line; only Transparent gives no pen.
        return Qt::SolidLine;
    }
}

} // namespace orv
