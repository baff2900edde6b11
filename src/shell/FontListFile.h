#pragma once

#include "platform/VbRuntime.h"

#include <QStringList>
#include <optional>

namespace orv {

// The font list file of the program folder keeps the families of the end-label
// font list, one a line: written at every exit, and before the font viewer
// opens when there is none. It is written as every list file of the program
// folder is written back (common/ListFile): a file that could not be read
// (a pipe, a device, one far too large) is left as it is, and so is one that
// holds these families already. WhenMissing writes only where there is none.
// A write that failed keeps the old file and is answered with its cause, for
// the caller to tell.
enum class FontListSave { Always, WhenMissing };
[[nodiscard]] std::optional<vb::FileWriteError> saveFontList(const QStringList &families, FontListSave when);

} // namespace orv
