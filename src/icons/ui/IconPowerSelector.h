#pragma once

#include <QObject>
#include <array>

class QAction;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QWidget;

namespace orv {

// The cleaners' search power (the sample size): three hidden options 10, 45
// and 90, a hidden bar that holds the value, the label that names it, and
// the toolbar's Power button, which steps through the three and offers them
// in its drop-down menu.
class IconPowerSelector : public QObject {
    Q_OBJECT
  public:
    // The powers the options stand for, by option.
    static constexpr std::array<int, 3> kPowers{10, 45, 90};

    IconPowerSelector(QWidget *window, QToolButton *button, QLabel *label);

    // The power stored in the settings, or 10.
    void restore();
    // Stores the power in the settings.
    void save() const;
    int power() const;

    void optPower_Click(int power);
    // The button's click: the next of the three powers.
    void stepPower();
    void mnuPower_Click(int entry);

    // The button's picture: 12, 13 or 14 for the powers 10, 45 and 90.
    int image() const { return image_; }

    std::array<QRadioButton *, 3> optPower{};
    QScrollBar *VScroll4 = nullptr;
    QMenu *mnuPower = nullptr;
    std::array<QAction *, 3> mnuPowerEntry{};

  private:
    void setImage(int image);
    void markEntries(int markedImage);

    QToolButton *button_;
    QLabel *label_;
    int image_ = 12;
};

} // namespace orv
