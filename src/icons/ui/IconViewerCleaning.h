#pragma once

#include "icons/IconCleanEstimate.h"

#include <QString>
#include <optional>

namespace orv {

class frmIconV;

// The viewer's two cleaners: the estimate and the question before, the walk
// over the list with its displays, and the redrawn sheet after.
class IconViewerCleaning {
  public:
    explicit IconViewerCleaning(frmIconV &viewer) : v_(viewer) {}

    // "Clean File Paths" or "Clean the list of Non icon Formats".
    void clean(IconCleaner cleaner);

    bool running() const { return running_; }

  private:
    // The estimate's "mm:ss", or nothing when the list is no longer than the power.
    std::optional<QString> estimate(IconCleaner cleaner);
    // Asks before the clean, as its setting wants; false when the user said No.
    bool confirmed(IconCleaner cleaner);
    void walk(IconCleaner cleaner);
    void finish();

    frmIconV &v_;
    bool running_ = false;
};

} // namespace orv
