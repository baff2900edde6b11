#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QMovie;
class QPushButton;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace orv {

class StatsPanelX;
class VbLabel;

// The about box: the program's name and version, facts about the system and
// the sibling tools, an animation, a statistics panel behind the details
// button, the splash toggle and the credits. Now and then the logo blinks in
// where the icon is; clicking it at that moment leads to the options window.
class frmaboutbox2 : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kTimer1Ms = 1000;
    // Outer window heights and list heights in twips, without and with details.
    static constexpr int kHeightCompact = 4260;
    static constexpr int kHeightDetails = 6420;
    static constexpr int kListHeightCompact = 1065;
    static constexpr int kListHeightDetails = 1980;
    static constexpr int kAnimationId = 108;
    static constexpr int kStatsId = 125;
    static constexpr int kStatsPictureId = 1900;
    // The details button's two captions: the arrow up closes the details, the
    // arrow down (the state at load) opens them.
    static constexpr char16_t kArrowUp = u'\u2191';
    static constexpr char16_t kArrowDown = u'\u2193';

    explicit frmaboutbox2(QWidget *parent = nullptr);
    ~frmaboutbox2() override;

    // Loads the window and shows it modal through the forms collection.
    static void showAbout(QWidget *owner = nullptr);

    // What a click on the logo opens: the options window, which lives
    // above this window's layer.
    using OptionsOpener = std::function<void()>;
    static void setOptionsOpener(OptionsOpener opener);

    QString GetColor() const;
    QString GetResolution(bool bReturnColors) const;
    QString tMEMph() const;
    QString HelpFileDate(const QString &fileName) const;
    void AddInfoRow(const QString &name, const QString &value, int icon);
    [[nodiscard]] long WriteResourceFile(int id, const QString &resType, const QString &path);
    void PlayAboutAnimation();
    void EnsureStatsFile(const QString &path);

    void Form_Load();
    void Timer1_Timer();
    void cmdVerstats_Click();
    void WLCsplashW_Click();
    void WLCredits_Click();
    void Image1_MouseDown(Qt::MouseButton button);
    void Image1_MouseUp(Qt::MouseButton button);
    void Label_MouseMove();

    // The outer height in twips.
    int Height() const { return heightTwips_; }
    bool logoShowing() const;
    QString animationFile() const;
    QString statsFile() const;

    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label5 = nullptr;
    std::array<QWidget *, 2> Line1{};
    QTreeWidget *LstVFstatus = nullptr;
    QLabel *Animation1 = nullptr;
    QMovie *clip = nullptr;
    StatsPanelX *StatsPanelX1 = nullptr;
    QToolButton *WLCsplashW = nullptr;
    QToolButton *WLCredits = nullptr;
    QToolButton *cmdVerstats = nullptr;
    QPushButton *cmdDummy = nullptr;
    VbLabel *lblct = nullptr;
    QTimer *Timer1 = nullptr;

  public slots:
    void done(int result) override;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void createControls();
    void createLabels();
    void createButtons();
    void fillInfoRows();
    void setHeights(int windowTwips, int listTwips);
    void showIcon();
    void Form_Unload();

    QPixmap icon_;
    int heightTwips_ = kHeightCompact;
    bool loaded_ = false;
    bool unloaded_ = false;
};

} // namespace orv
