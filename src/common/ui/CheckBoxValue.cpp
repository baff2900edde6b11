/*
 * Converts between the numbers the settings store for a check box and Qt's check states, in both
 * directions.
 */
#include "common/ui/CheckBoxValue.h"

namespace orv {

Qt::CheckState checkStateOf(int value)
{
    switch (value) {
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked;
    // Negative numbers and anything above 2 land here, so a bad setting shows the box clear.
    default:
        return Qt::Unchecked;
    }
}

int valueOf(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        // Unchecked, and any value outside the enum, falls through to 0.
        break;
    }
    return 0;
}

} // namespace orv
