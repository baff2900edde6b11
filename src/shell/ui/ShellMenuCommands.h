#pragma once

namespace orv {

class frmQuillon;
class MenuCommands;

// Binds the commands the shell itself answers: the two Exit items and the
// Help menu with the about box and the contact window.
void bindShellMenuCommands(frmQuillon &window, MenuCommands &commands);

} // namespace orv
