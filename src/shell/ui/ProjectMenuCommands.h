#pragma once

namespace orv {

class frmQuillon;

// Binds the File menu's project and template commands (and so the reserved
// Tools items that run them) to the main window's project commands.
void bindProjectMenuCommands(frmQuillon &window);

} // namespace orv
