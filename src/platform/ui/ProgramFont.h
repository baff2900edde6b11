#pragma once

namespace orv {

// Makes the stand-in for the system font the windows were laid out for the
// font of every window, also where a window names that font itself. Called
// once, before the first window is made.
void installProgramFont();

} // namespace orv
