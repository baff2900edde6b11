/*
 * Builds the drive controls the disk search windows share: a hidden menu with a checkable action
 * for each drive-skip kind and a drive choice list with icons. makeDriveSkipMenu fills the
 * caller's DriveSkipMarks with the menu's actions, and checkedDriveSkips reads the check marks
 * back through that same array, so it is valid only while the menu lives.
 */
#include "icons/ui/SearchDriveControls.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QStyle>

namespace orv {

QMenu *makeDriveSkipMenu(QWidget *parent, DriveSkipMarks &marks)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("mnuDrives"));
    // A disabled first entry serves as the menu's title.
    menu->addAction(QStringLiteral("Check to skip drives of this type on - All Drives"))->setEnabled(false);
    menu->addSeparator();
    const DriveSkips stored = storedDriveSkips();
    // Index k means the same skip kind in marks, the captions and the stored skips.
    for (int k = 0; k < kDriveSkipCount; ++k) {
        marks[size_t(k)] = menu->addAction(QLatin1String(driveSkipCaption(k)));
        marks[size_t(k)]->setCheckable(true);
        marks[size_t(k)]->setChecked(stored[size_t(k)]);
    }
    return menu;
}

// Every mark must have been filled by makeDriveSkipMenu; each is dereferenced.
DriveSkips checkedDriveSkips(const DriveSkipMarks &marks)
{
    DriveSkips skips{};
    for (int k = 0; k < kDriveSkipCount; ++k)
        skips[size_t(k)] = marks[size_t(k)]->isChecked();
    return skips;
}

QIcon driveTypeIcon(const QStyle *style, DriveType type)
{
    // Fixed drives and any type not listed take the hard disk icon; RamDisk takes the DVD icon.
    switch (type) {
    case DriveType::Removable:
        return style->standardIcon(QStyle::SP_DriveFDIcon);
    case DriveType::Remote:
        return style->standardIcon(QStyle::SP_DriveNetIcon);
    case DriveType::CdRom:
        return style->standardIcon(QStyle::SP_DriveCDIcon);
    case DriveType::RamDisk:
        return style->standardIcon(QStyle::SP_DriveDVDIcon);
    case DriveType::Fixed:
        break;
    }
    return style->standardIcon(QStyle::SP_DriveHDIcon);
}

void fillDriveChoice(QComboBox *combo, const QList<Drive> &drives)
{
    combo->clear();
    combo->addItem(combo->style()->standardIcon(QStyle::SP_ComputerIcon), QStringLiteral("All Drives"));
    for (const Drive &drive : drives)
        combo->addItem(driveTypeIcon(combo->style(), drive.type), drive.root);
    // Row 0 is "All Drives", so drive i of the list sits at row i + 1.
    combo->setCurrentIndex(0);
}

} // namespace orv
