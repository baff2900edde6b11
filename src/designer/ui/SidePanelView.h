#pragma once

#include <QObject>
#include <functional>

#include <functional>

class QAction;

namespace orv {

struct DesignControls;
class ToolPalette;

// Which view the side panel shows is read from where the icon-file button stands.
bool iconDropperShown(const DesignControls &controls);

// The side panel shows either the paint tools or the icon dropper; the
// controls of the view not shown wait right of the panel's visible width.
class SidePanelView : public QObject {
    Q_OBJECT

  public:
    // showPaintTools is the Tools menu's "Show Paint Tools", enabled while the dropper shows.
    SidePanelView(DesignControls &controls, ToolPalette &palette, QAction *showPaintTools, QObject *parent = nullptr);

    bool iconDropperShown() const { return orv::iconDropperShown(c_); }
    void showIconDropper();
    // The option strip comes back at the page of the current tool.
    void showPaintTools();

    // "Toggle I/P".
    void Command5_Click();
    // Tools > "Show Paint Tools".
    void mnuShowPaintTools_Click();
    // Icon/stamps > "Icon &Search": the dropper, then its search button.
    void mnuIconSearch_Click();
    // "Icon Search": stops a running search, else opens the icon search window.
    void Command6_Click();
    // What opens the icon search window; the window lives above the designer.
    void setIconSearchOpener(std::function<void()> opener) { openIconSearch_ = std::move(opener); }
    // "Icon Holder": the icon bar.
    void cmdIICHolder_Click();
    // Opens the icon bar; set by the program, which owns the bar.
    std::function<void()> openIconBar;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void place(bool dropper);

    DesignControls &c_;
    ToolPalette &palette_;
    QAction *showPaintTools_;
    std::function<void()> openIconSearch_;
};

} // namespace orv
