#pragma once

namespace orv {

class DesignerTools;
class frmQuillon;

// Binds the Edit and Pictures menu commands that change the pictures: cut,
// copy and paste, loading, cleaning, flipping and turning, and the tool
// windows of the Pictures menu.
void bindPictureMenuCommands(frmQuillon &window, DesignerTools &tools);

// Opens the picture search for the designer, or for the zoom window, whose
// painting counts as a change of the design too.
void showPictureSearch(frmQuillon &window, bool fromZoomWindow);

} // namespace orv
