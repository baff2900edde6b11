#pragma once

#include "common/OptionsWindowHost.h"
#include "options/OtherOptions.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orv {

// Page "Other options" of the options window: twelve switches that other
// parts of the program read, the fun-sound range, the service buttons and
// the hidden page of the grab handles' size and colour.
class OptionsOtherPage : public QWidget {
    Q_OBJECT

  public:
    OptionsOtherPage(OptionsWindowHost &host, QWidget *parent = nullptr);

    void load();
    // The other-options block of OK and Apply, with its menu changes and its
    // test for a sound device.
    void save();

    void WLCommand4_Click(); // "Set Printer Codes"
    void WLCommand5_Click(); // "Over Write Keys"
    void WLCommand3_Click(); // "Show Tips"
    void WLCommand6_Click(); // "DRMS"
    void cmdSoundPanel_Click();
    void showGripPage();
    void WLCommand7_Click(); // the grip page's "Apply"
    void WLGripC_Click(int k);
    void WLVSgrip_Change(int size);
    bool gripPageShown() const;

    QWidget *WLFrame1 = nullptr; // the switches and service buttons
    std::array<QCheckBox *, kOptionBoxCount> wlCheck1{};
    std::array<QRadioButton *, kFunRangeCount> WLfreg{};
    QPushButton *WLCommand3 = nullptr;
    QPushButton *WLCommand4 = nullptr;
    QPushButton *WLCommand5 = nullptr;
    QPushButton *WLCommand6 = nullptr;
    QPushButton *cmdSoundPanel = nullptr;

    QFrame *picGrips = nullptr;
    std::array<QLabel *, 2> lblGrips{};
    std::array<QRadioButton *, 25> WLGripC{};
    std::array<QFrame *, 9> shpGrip{};
    QLabel *Label5 = nullptr;
    QScrollBar *WLVSgrip = nullptr;
    QPushButton *WLCommand7 = nullptr;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void createBoxes();
    void createButtons();
    void createGripPage();
    int boxState(int box) const;
    void saveBox(int box);
    void saveMenuBox(int box, OptionsWindowHost::MenuGroup group);
    void tellSoundCardMissing();

    OptionsWindowHost &host_;
};

} // namespace orv
