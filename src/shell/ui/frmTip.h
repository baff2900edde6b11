#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

namespace orv {

// The tip of the day. It remembers the last tip shown, so that with
// "Show differant tip every time" ticked every start shows the next one.
class frmTip : public QDialog {
    Q_OBJECT
  public:
    explicit frmTip(QWidget *parent = nullptr);
    ~frmTip() override;

    // Loads the window and shows it modal through the forms collection.
    static void showTips(QWidget *owner = nullptr);

    void Form_Load();
    void LoadTips();
    void DisplayCurrentTip();
    void NextTip();
    void cmdNextTip_Click();
    void chkLoadTipsAtStartup_Click();

    QStringList Tips;
    int CurrentTip = 0;

    QLabel *lblTipText = nullptr;
    QLabel *lblDidYouKnow = nullptr;
    QLabel *imgTip = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdNextTip = nullptr;
    QCheckBox *chkLoadTipsAtStartup = nullptr;
    QCheckBox *chkDiff = nullptr;

  public slots:
    void done(int result) override;

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void createControls();
    void Form_Unload();

    Qt::CheckState startupBoxAtLoad_ = Qt::Unchecked;
    bool loaded_ = false;
    bool unloaded_ = false;
};

} // namespace orv
