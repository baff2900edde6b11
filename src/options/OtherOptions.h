#pragma once

#include "common/CommonSettingsKeys.h"

#include <QRect>
#include <QString>
#include <array>

// The switches of the options window's "Other options" page: how each box
// reads its setting and what it writes back, the fun-sound range and the
// sample of the grab handles.
namespace orv {

inline constexpr int kOptionBoxCount = 12;
// Boxes whose setting the sound-device test and the main window's menus concern.
enum OptionBox : int {
    BoxTips = 0,
    BoxExitOnMenuBar = 1,
    BoxEventSounds = 5,
    BoxRaisedButtons = 6,
    BoxExportImport = 7,
    BoxTemplateItems = 9,
    BoxButtonDropper = 10,
    BoxFunSounds = 11,
};

// A box's state: 0 clear, 1 ticked, 2 grey.
struct OptionBoxRow {
    const char *caption;
    commonkeys::Key key;
    int otherValue; // the state of a stored value that is neither 0 nor 1
};

const std::array<OptionBoxRow, kOptionBoxCount> &optionBoxRows();

// The state a box takes from its stored text.
int optionBoxStateAtLoad(int box, const QString &stored);
// The text a box in that state stores; empty when it stores nothing (grey).
QString optionBoxText(int box, int state);

// The four fun-sound ranges: captions and the option a stored index sets.
inline constexpr int kFunRangeCount = 4;
const std::array<const char *, kFunRangeCount> &funRangeCaptions();
int funRangeOptionAtLoad(const QString &stored);

// The grab-handle sample: the eight squares of size s around the rectangle
// base, in the order of the sample's squares 1..8 (corners clockwise from the
// top left, then the middles of the left, right, top and bottom sides).
std::array<QRect, 8> LayoutGripSample(const QRect &base, int s);

// The names of the 25 system colours the grab handles may take, by index.
const std::array<const char *, 25> &systemColorNames();

// The service buttons' texts.
QString soundCardTitle();
QString soundCardMessage();
QString overWriteKeysTitle();
QString overWriteKeysMessage();
QString deleteReservedMenuPrompt();
QString deleteReservedMenuTitle();
QString reservedMenuDeletedMessage();
QString reservedMenuDeletedTitle();

} // namespace orv
