#pragma once

#include "icons/SearchDriveSkips.h"

#include <QIcon>

class QAction;
class QComboBox;
class QMenu;
class QStyle;
class QWidget;

namespace orv {

using DriveSkipMarks = std::array<QAction *, kDriveSkipCount>;

// The hidden drive-skip menu of both disk search windows: its title line and
// a check mark for each drive type, set as stored.
QMenu *makeDriveSkipMenu(QWidget *parent, DriveSkipMarks &marks);
DriveSkips checkedDriveSkips(const DriveSkipMarks &marks);

// The picture of a drive of that type in the drive lists.
QIcon driveTypeIcon(const QStyle *style, DriveType type);

// Fills a search window's drive choice: "All Drives", then each drive with
// its picture; "All Drives" is chosen.
void fillDriveChoice(QComboBox *combo, const QList<Drive> &drives);

} // namespace orv
