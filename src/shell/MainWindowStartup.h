#pragma once

#include <QString>

namespace orv {

// A popup item setting: a state digit (0 hidden, 1 shown, 2 shown and fixed)
// followed by the caption.
struct PopupItemSetting {
    int state = 0;
    QString caption;
};
PopupItemSetting parsePopupItem(const QString &value);

} // namespace orv
