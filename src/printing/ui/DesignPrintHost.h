#pragma once

#include "printing/InsertSetPrint.h"

namespace orv {

struct DesignControls;

// A copy of what the design's controls hold, as printing reads it.
PrintDesign readPrintDesign(DesignControls &design);

// The print commands run in the main window: they print its design and show
// their progress in its status box.
class DesignPrintHost : public PrintCommandHost {
  public:
    explicit DesignPrintHost(DesignControls &design) : design_(design) {}

    PrintDesign printDesign() override;
    Canvas &statusBox() override;
    BgrColor windowBackColor() override;

  private:
    DesignControls &design_;
};

} // namespace orv
