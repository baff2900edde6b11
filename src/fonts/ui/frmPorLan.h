#pragma once

#include "fonts/CharacterMapPrint.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace orv {

class PictureBox;

// The small modal window between the character map's toolbar and its
// printing: portrait or landscape, Print, Cancel, and the progress of the job.
class frmPorLan : public QDialog, public CharacterMapPrintHost {
    Q_OBJECT
  public:
    // print(flag) prints the maps: 0 portrait, 1 landscape.
    using PrintMaps = std::function<void(int flag, CharacterMapPrintHost &host)>;
    frmPorLan(PrintMaps printMaps, QWidget *parent);

    // Shows the window modal; returns when it has closed.
    static void showOrientation(const PrintMaps &printMaps, QWidget *owner);

    Canvas &progressStrip() override;
    void showPageStatus(const QString &text) override;
    void processEvents() override;

    std::array<QRadioButton *, 2> optPorLan{};
    PictureBox *Picture1 = nullptr;
    QLabel *lblPage = nullptr;
    QPushButton *Command1 = nullptr; // Print
    QPushButton *Command2 = nullptr; // Cancel

  public slots:
    void reject() override;

  private:
    void Command1_Click();

    PrintMaps printMaps_;
    bool printing_ = false;
};

} // namespace orv
