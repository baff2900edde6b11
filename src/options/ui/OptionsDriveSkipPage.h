#pragma once

#include "options/DriveSkips.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;

namespace orv {

// Page "Drive search options" of the options window: the drive types that
// the icon and picture searches pass over when they search all drives.
class OptionsDriveSkipPage : public QWidget {
    Q_OBJECT

  public:
    explicit OptionsDriveSkipPage(QWidget *parent = nullptr);

    void load();
    void save() const;

    QLabel *Label4 = nullptr;
    QFrame *Shape2 = nullptr;
    std::array<QCheckBox *, kDriveSkipCount> WLchkDrvSkp{};
};

} // namespace orv
