#pragma once

namespace orv {

// Whether the clipboard holds a picture the program can paste (a bitmap, a
// device-independent bitmap or a metafile on the old platform; any image here).
bool clipboardHoldsPicture();

} // namespace orv
