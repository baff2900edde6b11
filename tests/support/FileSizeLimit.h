#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

namespace orv::test {

// Runs fn in a child process whose files cannot grow past limitBytes, as on a
// nearly full disk: a write past it fails (EFBIG) instead of ending the child.
// Gives fn's result, or nothing when the child did not finish normally.
std::optional<bool> runWithFileSizeLimit(qint64 limitBytes, const std::function<bool()> &fn);

} // namespace orv::test
