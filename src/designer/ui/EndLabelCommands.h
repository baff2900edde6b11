#pragma once

#include <QObject>
#include <array>

class QAction;

namespace orv {

struct DesignControls;
class EndLabelView;

// The Font-s menu's items that show the end-label format by their marks.
struct EndLabelMenuItems {
    QAction *mnuTrans = nullptr;
    QAction *mnuOpaque = nullptr;
    std::array<QAction *, 4> align{};        // 1 left, 2 center, 3 right
    std::array<QAction *, 15> mnufontsize{}; // by point size: 8, 9, 10, 11, 12, 14
    QAction *mnufntboldt = nullptr;
    QAction *mnuItalicc = nullptr;
};

// The menu commands of the end labels: the Font-s menu (format, font
// dialog, Reload Fonts) and the Color and Pictures menus' end-label items.
// Every command the user gives here marks the design as changed; the menu
// marks follow the format whoever changed it.
class EndLabelCommands : public QObject {
    Q_OBJECT

  public:
    EndLabelCommands(DesignControls &controls, EndLabelView &view, EndLabelMenuItems items, QObject *parent = nullptr);

    void showMenuChecks();

    void mnuLEFtssss_Click();
    void mnuFontSearch_Click();
    void mnuRefrFnts_Click();
    void mnuTrans_Click();
    void mnuOpaque_Click();
    void mnuAlign_Click(int alignment);
    void mnufontsize_Click(int size);
    void mnufntboldt_Click();
    void mnuItalicc_Click();

    void mnuSelectFColor_Click();
    void mnuSelectColor_Click();
    void mnuEndPicture_Click();

  private:
    void formatCommandGiven();

    DesignControls &c_;
    EndLabelView &view_;
    EndLabelMenuItems items_;
};

} // namespace orv
