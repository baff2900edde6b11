#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace orv {

class EmbossLabel3DX;

// Asks on which CD drive the program CD with the sample templates lies. OK
// takes the drive when its Samples/Templates folder can be listed and keeps
// that folder in CDTEMPPATH; Cancel forgets it. Only these two buttons close it.
class frmCDdrives : public QDialog {
    Q_OBJECT
  public:
    explicit frmCDdrives(QWidget *owner);

    // Shows the chooser modal; the sample templates folder taken with OK, or
    // empty after Cancel.
    static QString chooseCdTemplatesFolder(QWidget *owner);

    // Lists the CD drives' roots and preselects the last one holding the
    // sample templates.
    void FillCdDriveCombo();
    // 0 Cancel, 1 OK.
    void cmdOK_Click(int index);
    void reject() override;

    QComboBox *cmbCDdrives = nullptr; // each item's data is its whole root
    QLabel *lblDum = nullptr;
    EmbossLabel3DX *EmbossLabel3DX1 = nullptr; // error messages of OK
    std::array<QPushButton *, 2> cmdOK{};      // 0 Cancel, 1 OK
    QLabel *Image1 = nullptr;

  private:
    void setPrompt(const QString &text);

    QString chosenFolder_;
};

} // namespace orv
