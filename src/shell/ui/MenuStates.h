#pragma once

namespace orv {

class frmQuillon;

// The item states set as the Edit and the Tools menu open: Paste follows the
// clipboard, Cut and Copy a placed selection, the reserved "Save" follows
// File > Save.
void mnuEdit_Click(frmQuillon &window);
void mnuViewOP_Click(frmQuillon &window);

} // namespace orv
