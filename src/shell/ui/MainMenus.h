#pragma once

#include <QHash>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace orv {

class ToolsMenuView;

// The main window's menu bar under the names the program uses for its items.
// Indexed groups are arrays indexed as the program indexes them. Items shown
// only while their menu serves as the right-click popup ("extras") start
// hidden.
struct MainMenus {
    // File
    QMenu *mnuFile = nullptr;
    QAction *mnuOpen = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr, *mnuFile3 = nullptr, *mnuOldProj = nullptr;
    std::array<QAction *, 5> mnuTemplates{}; // (0) "&Quirelist", (1) separator, (2..4) template commands
    QAction *mnubblk4F = nullptr;
    QMenu *mnuopt1F = nullptr;
    QAction *mnuExit = nullptr;

    // Edit
    QMenu *mnuEdit = nullptr;
    std::array<QAction *, 3> mnuCutCopyPaste{};
    std::array<QAction *, 6> mnuundoF{}; // (3) is a separator
    QAction *mnuFile1 = nullptr, *mnuFile2 = nullptr; // clean bottom, clean top
    std::array<QAction *, 5> mnuAddTexttopic{};
    QAction *mnubblk2P = nullptr;
    QMenu *mnuPuO1 = nullptr;

    // Pictures
    QMenu *mnuPictureS = nullptr;
    std::array<QAction *, 4> mnuPictureSearch{};
    QAction *mnuBottomPicture = nullptr, *mnuTopPicture = nullptr, *mnuEndPicture = nullptr;
    QAction *mnubblk3P = nullptr, *mnuundo1 = nullptr;
    QMenu *mnuopt1 = nullptr;

    // Color
    QMenu *mnuCustomColor = nullptr;
    QAction *mnuGradiant = nullptr, *mnuSelectFColor = nullptr, *mnuSelectColor = nullptr, *mnuCusPallet = nullptr;
    QAction *mnuAddTexttopicColor = nullptr;
    QAction *mnubblk2C = nullptr, *mnuundoC1 = nullptr;
    QMenu *mnuPu1 = nullptr;

    // Printing
    QMenu *mnuPrinting = nullptr;
    QAction *mnuPrinterSU = nullptr;
    std::array<QAction *, 6> mnuPrinter{}; // (4) separator, (5) "Render printing"
    QAction *mnubblkPr1 = nullptr, *mnuundoPr1 = nullptr;
    QMenu *mnuOptPr1 = nullptr;

    // Font-s
    QMenu *mnuFonts = nullptr;
    QAction *mnuLEFtssss = nullptr, *mnuFontSearch = nullptr, *mnuFontviewer = nullptr, *mnuCMV = nullptr;
    QAction *mnuRefrFnts = nullptr, *mnuTrans = nullptr, *mnuOpaque = nullptr;
    QAction *mnuLeftA = nullptr, *mnuCenterA = nullptr, *mnuRightA = nullptr;
    QMenu *mnuFontsises = nullptr;
    std::array<QAction *, 15> mnufontsize{}; // by point size: 8, 9, 10, 11, 12, 14
    QAction *mnufntboldt = nullptr, *mnuItalicc = nullptr;
    QAction *mnubblkfnt1 = nullptr, *mnuUnfntM = nullptr;
    QMenu *mnuOFnts = nullptr;

    // Icon/stamps
    QMenu *mnuIcon = nullptr;
    std::array<QAction *, 2> mnuICB1{};
    QAction *mnuIcon10 = nullptr, *mnuIcon5 = nullptr, *mnuCusCurs = nullptr;
    QAction *mnubblkicn1 = nullptr, *mnuUnIcnM = nullptr;
    QMenu *mnuOptIS1 = nullptr;

    // Tools and Popup. mnuViewOP holds the 52 Tools items; the bar shows them
    // through toolsView, in one or two columns.
    QMenu *mnuViewOP = nullptr;
    ToolsMenuView *toolsView = nullptr;
    std::array<QAction *, 52> mnuViewOP0{};
    QMenu *mnuAllM = nullptr;
    std::array<QAction *, 2> mnuAllM1{};
    std::array<QAction *, 8> mnuAllM12{}; // popup groups File .. Tools

    // Preps
    QMenu *mnuInstruc = nullptr;
    std::array<QAction *, 2> mnuAssembly{}; // (0) backup/restore, (1) "&LUO"
    QAction *mnuZar = nullptr, *mnuExprt = nullptr, *mnuImport = nullptr;

    // Help
    QMenu *mnuHelp = nullptr;
    std::array<QAction *, 6> mnuHlptop{};
    QAction *mnuAbout = nullptr, *mnuContact = nullptr;

    QAction *mnuExitEndBar = nullptr; // "E&xit" on the bar itself

    // The colour replacer's popup; never on the bar.
    QMenu *mnuSprybrs = nullptr;
    std::array<QAction *, 5> mnuSpraybars{};
};

void createMainMenus(MainMenus &menus, QMenuBar *bar);

// Runs the commands of the menu items. Every command item is dispatched here,
// to the command its subsystem bound to it.
class MenuCommands {
  public:
    using Command = std::function<void()>;

    // Routes every command item of the bar (and of the replacer's popup).
    void attach(const MainMenus &menus);
    void bind(QAction *item, Command command);
    bool isBound(QAction *item) const { return commands_.contains(item); }
    void run(QAction *item) const;

  private:
    void route(QAction *item);

    QHash<QAction *, Command> commands_;
};

} // namespace orv
