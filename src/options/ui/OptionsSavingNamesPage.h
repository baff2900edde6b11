#pragma once

#include "options/SavingNames.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace orv {

// Page "Saving names" of the options window: the default names that the
// save dialogs of the other windows offer. A name never keeps a character
// that a file name may not hold.
class OptionsSavingNamesPage : public QWidget {
    Q_OBJECT

  public:
    explicit OptionsSavingNamesPage(QWidget *parent = nullptr);

    void load();
    void save() const;

    QGroupBox *Frame1 = nullptr;
    std::array<QLabel *, kSavingNameCount> lblnMS{};
    std::array<QLineEdit *, kSavingNameCount> txtdfnMs{};
    QLabel *Label3 = nullptr;

  private:
    void txtdfnMs_Change(int row);
    void CheckSavingName(int row);
};

} // namespace orv
