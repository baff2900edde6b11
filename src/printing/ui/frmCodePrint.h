#pragma once

#include <QDialog>
#include <array>

class QCheckBox;

namespace orv {

// "Print Codes": the twelve print codes as check boxes. Closing the window
// is the only way out, and it stores all twelve.
class frmCodePrint : public QDialog {
    Q_OBJECT
  public:
    explicit frmCodePrint(QWidget *parent = nullptr);
    ~frmCodePrint() override;

    // Loads the window and shows it modal through the forms collection.
    static void showCodes(QWidget *owner = nullptr);

    std::array<QCheckBox *, 12> WLChkCdPrt{};

  public slots:
    void done(int result) override;

  private:
    void Form_Load();
    void Form_Unload();

    bool unloaded_ = false;
};

} // namespace orv
