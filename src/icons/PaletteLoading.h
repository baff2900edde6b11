#pragma once

#include "icons/PaletteFile.h"

namespace orv {

// The palette files of the program folder and the palette the window opens.
QString paletteFolder();
// <program folder>/Palettes/Stdpal.ovcp, where the carried palette is written out.
QString standardPalettePath();

// The palette last opened from the window's file list in this run; empty at start.
QString &LastPaletteFile();

// The default palette (setting dfColPal). When that file is missing, the
// carried palette is written out as Stdpal.ovcp, unless a Stdpal.ovcp is
// there already, which is never overwritten, and dfColPal points at it.
// Nothing when no palette could be written or read.
std::optional<Palette> LDstdPal();
// The palette of LastPaletteFile; when that file is gone the user is told
// and the default palette's file Stdpal.ovcp (written out when missing) is
// opened instead and becomes dfColPal.
std::optional<Palette> LDopnPal();

} // namespace orv
