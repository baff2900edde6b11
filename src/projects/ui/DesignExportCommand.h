#pragma once

namespace orv {

struct DesignControls;

// Preps > Export: asks where and, by the filter picked, as which of the four
// kinds (project, template, or either zipped into a package) to write the
// design. The design's changed flag, the open project and the save counters
// stay as they are.
void mnuExprt_Click(DesignControls &controls);

} // namespace orv
