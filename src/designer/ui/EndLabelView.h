#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace orv {

struct DesignControls;
class HintBar;

// Shows the end-label format in the main window's controls and passes the
// user's choices on the style panel and in the title box to the format. The
// design becomes changed by the user's own presses and keys there, never by
// a setter that a project or another window runs.
class EndLabelView : public QObject {
    Q_OBJECT

  public:
    static constexpr int kLimitArrowIntervalMs = 300;
    static constexpr int kPanelClosedHeight = 270;
    static constexpr int kPanelOpenHeight = 4505;

    // pictureTextOpen tells whether the picture-text panel occupies the place
    // of the style panel.
    EndLabelView(DesignControls &controls, std::function<bool()> pictureTextOpen, QObject *parent = nullptr);

    void CentreEndLabelTexts();
    void CentreVisibleEndLabelTexts();
    // Opens the style panel when closed, closes it when open.
    void OpenLabelStylePanel();
    void CloseLabelStylePanel();
    bool isPanelOpen() const;
    bool isPictureTextOpen() const { return pictureTextOpen_ && pictureTextOpen_(); }
    void addHints(HintBar &hints);

    // Flashes the limit arrow while the title is near its limit.
    QTimer Timer2;
    void Timer2_Timer();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void connectFormat();
    void connectControls();
    void showTitle(const QString &title, bool cut);
    void showFont();
    void showAlignment();
    void placeTitles();
    void showBackground();
    void showLimitArrow(bool shown);
    void chooseListedFont();

    DesignControls &c_;
    std::function<bool()> pictureTextOpen_;
    bool showing_ = false;
};

// Closes the style panel when it is open; the file dialogs and the windows of
// projects call it before they show.
void CloseLabelStylePanel(DesignControls &controls);

} // namespace orv
