#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace orv {

// The menu items of the main window that the window's start and exit read
// and set, under the names the program uses for them. Indexed groups are
// arrays indexed as the program indexes them.
struct MainMenus {
    QMenu *mnuFile = nullptr;
    std::array<QAction *, 5> mnuTemplates{}; // (0) "&Quirelist", (1) separator, (2..4) template commands
    QAction *mnuExit = nullptr;

    QMenu *mnuPrinting = nullptr;
    std::array<QAction *, 6> mnuPrinter{}; // (5) "Render printing"

    QMenu *mnuFonts = nullptr;
    QAction *mnuTrans = nullptr;  // "Font&Transparent"
    QAction *mnuOpaque = nullptr; // "Font&Opaque"
    std::array<QAction *, 15> mnufontsize{}; // by point size: 8, 9, 10, 11, 12, 14

    QMenu *mnuViewOP = nullptr;               // "&Tools"
    std::array<QAction *, 52> mnuViewOP0{};   // reserved items
    QMenu *mnuAllM = nullptr;                 // "Pop&up"
    std::array<QAction *, 8> mnuAllM12{};     // popup groups File .. Tools

    QMenu *mnuInstruc = nullptr;              // "Prep&s"
    std::array<QAction *, 2> mnuAssembly{};   // (0) backup/restore, (1) "&LUO"
    QAction *mnuZar = nullptr;
    QAction *mnuExprt = nullptr;
    QAction *mnuImport = nullptr;

    QAction *mnuExitEndBar = nullptr; // "E&xit" on the bar itself
};

void createMainMenus(MainMenus &menus, QMenuBar *bar);

} // namespace orv
