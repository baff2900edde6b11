#pragma once

#include <QString>

namespace orv {

class frmQuillon;

// Runs the command that a reserved Tools item names by its caption (compared
// exactly); any other caption shows "ERROR #2000 Loading Menu, Incorrect
// Registry Entry!" and runs nothing.
void RunReservedMenuItem(frmQuillon &window, const QString &caption);

// Binds the Tools, Popup and popup-designer commands of the main window.
void bindPopupMenuCommands(frmQuillon &window);

// The popup designer, modal; the Tools menu is built again when it closes.
void showPopupDesigner(frmQuillon &window);

} // namespace orv
