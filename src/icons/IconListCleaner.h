#pragma once

#include "icons/IconCleanEstimate.h"

#include <QStringList>
#include <functional>

namespace orv {

// Why an entry fails a cleaner's test, as the runtime's error number; 0 when
// the entry is good. The path test takes any existing file or folder; the
// format test takes only files that read as icons or cursors (another picture
// gives 380, content that is no picture or a folder 481).
int cleanTestError(IconCleaner cleaner, const QString &path);

// One entry of the walk done: its index, how many entries are done (from 1)
// of count, and how many were removed so far.
struct CleanStep {
    int index = 0;
    int processed = 0;
    int count = 0;
    int removed = 0;
    bool removedNow = false;
};

// Walks entries from the last to the first, so that a removal never moves an
// entry still to be tested, and removes every entry the cleaner finds bad.
// reportError is called before its entry goes for an error other than those
// of a missing file, a non-icon or a non-picture.
// Returns how many entries were removed.
int cleanIconList(QStringList &entries, IconCleaner cleaner, const std::function<void(const CleanStep &)> &stepDone,
                  const std::function<void(int error)> &reportError = {});

} // namespace orv
