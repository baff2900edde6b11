#pragma once

#include "shell/MainWindowSettingsKeys.h"

#include <QString>
#include <QStringList>

namespace orv {

namespace tipkeys {
using commonkeys::Key;
// 0 no tips at start-up, 1 tips at start-up, 2 opened from the options window.
using mainkeys::sTips;
// The last tip shown, 0 to 18.
inline constexpr Key sNTip{"CColors", "sNTip", "0"};
// "Show differant tip every time": "1" or "0".
inline constexpr Key sTipsD{"CColors", "sTipsD", "1"};
} // namespace tipkeys

// The tips are the string table's texts 2001 to 2018, in that order.
inline constexpr int kFirstTipId = 2001;
inline constexpr int kTipCount = 18;

// The tip texts as the string table holds them ("&&" for one "&").
QStringList tipTexts();

// The tip index a start begins from: the stored number when it is a whole
// number from 0 to kTipCount, else 0.
int storedTipIndex(const QString &sNTip);

// The 1-based tip after current, back to 1 past the last of count tips.
int nextTipIndex(int current, int count);

// What a label shows of a stored text: "&&" becomes "&".
QString tipDisplayText(const QString &stored);

} // namespace orv
