#pragma once

namespace orv {

class frmQuillon;
class MenuCommands;

// Binds the Printing menu: Print, Print Bottom, Print Top, Render printing
// and Printer Setup.
void bindPrintingMenuCommands(frmQuillon &window, MenuCommands &commands);

} // namespace orv
