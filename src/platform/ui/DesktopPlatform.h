#pragma once

namespace orv {

// Installs the real services: the program folder at its default root, the
// settings and the key tree at their default files, Qt dialogs and the
// desktop's sound, help, shell and fonts. Called once at start-up.
void installDesktopPlatform();

} // namespace orv
