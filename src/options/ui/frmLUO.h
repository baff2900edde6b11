#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QPushButton;
class QTabBar;

namespace orv {

class OptionsWindowHost;
class OptionsProgressPage;
class OptionsSavingNamesPage;
class OptionsCursorPage;
class OptionsOtherPage;
class OptionsFontSmootherPage;
class OptionsDriveSkipPage;

// "  Little unknown options": the program's lesser settings on six pages.
// Modeless and single; OK saves every page but the progress bar's, Apply
// the current page, Cancel nothing more.
class frmLUO : public QWidget {
    Q_OBJECT

  public:
    enum Page : int { ProgressPage, SavingNamesPage, CursorPage, OtherPage, FontSmootherPage, DriveSkipPage };

    // Opens the window, or brings the open one forward.
    static frmLUO *showOptions(std::unique_ptr<OptionsWindowHost> host, QWidget *owner = nullptr);
    static frmLUO *openWindow();

    frmLUO(std::unique_ptr<OptionsWindowHost> host, QWidget *owner);
    ~frmLUO() override;

    void tbsOptions_Click();
    int currentPage() const;
    void cmdOK_Click();
    void cmdApply_Click();

    QTabBar *tbsOptions = nullptr;
    OptionsProgressPage *page0 = nullptr;
    OptionsSavingNamesPage *page1 = nullptr;
    OptionsCursorPage *page2 = nullptr;
    OptionsOtherPage *page3 = nullptr;
    OptionsFontSmootherPage *page4 = nullptr;
    OptionsDriveSkipPage *page5 = nullptr;
    std::array<QWidget *, 6> picOptions{};
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdApply = nullptr;
    QPushButton *cmdWhatsHelp = nullptr;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void createFrame();
    void Form_Load();
    void Form_Unload();
    bool handleKey(QKeyEvent *key);

    std::unique_ptr<OptionsWindowHost> host_;
    int pageLeft_ = 0; // where the shown page stands
    int pageTop_ = 0;
    bool unloaded_ = false;
};

} // namespace orv
