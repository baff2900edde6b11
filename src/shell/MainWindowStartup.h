#pragma once

#include "platform/Colors.h"

#include <QString>
#include <QStringList>
#include <array>

namespace orv {

// The "Please StandBy" banner shown while the font list is built, chosen by
// the number of fonts found at the previous start ("0": never) and now.
struct FontBanner {
    int heightTwips = 1020;
    bool fine = false; // the slim one-line banner
    int fontSize = 18;
    QStringList lines;
};
FontBanner fontBanner(const QString &previousCount, int currentCount);

// The progress text over the font list.
QString fontLoadingText(int index, int count);

// A popup item setting: a state digit (0 hidden, 1 shown, 2 shown and fixed)
// followed by the caption.
struct PopupItemSetting {
    int state = 0;
    QString caption;
};
PopupItemSetting parsePopupItem(const QString &value);

} // namespace orv
