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

    void clean(IconCleaner cleaner);
    void CleanIconPaths() { clean(IconCleaner::Paths); }
    void CleanNonIcons() { clean(IconCleaner::Formats); }
    // The estimate's "mm:ss", or nothing when the list is no longer than the power.
    std::optional<QString> EstimatePathClean() { return estimate(IconCleaner::Paths); }
    std::optional<QString> EstimateFormatClean() { return estimate(IconCleaner::Formats); }

    bool running() const { return running_; }

  private:
    std::optional<QString> estimate(IconCleaner cleaner);
    // Asks before the clean, as its setting wants; false when the user said No.
    bool confirmed(IconCleaner cleaner);
    void walk(IconCleaner cleaner);
    void finish();

    frmIconV &v_;
    bool running_ = false;
};

} // namespace orv
