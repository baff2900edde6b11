#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

namespace orv::test {

// What a child process may not exceed; 0 leaves a limit out.
struct ChildLimits {
    // Its files cannot grow past this, as on a nearly full disk: a write past
    // it fails (EFBIG) instead of ending the child.
    qint64 fileSizeBytes = 0;
    // Its memory can grow by this much beyond what it started with: an
    // allocation past it fails, as on a machine without memory to spare.
    qint64 extraMemoryBytes = 0;
    // It is ended when it runs longer, as a reader waiting for ever would.
    int deadlineMs = 0;
    // Started as root, it runs as a plain user (kPlainUser, as user and
    // group), for whom permissions count: root may write any file.
    bool plainUser = false;
};

// The user "nobody" of Debian.
inline constexpr unsigned kPlainUser = 65534;

// Runs fn in a child process under the limits. Gives fn's result, or nothing
// when the child did not finish normally (a crash, an abort, the deadline).
std::optional<bool> runInLimitedChild(const ChildLimits &limits, const std::function<bool()> &fn);

inline std::optional<bool> runWithFileSizeLimit(qint64 limitBytes, const std::function<bool()> &fn)
{
    return runInLimitedChild({.fileSizeBytes = limitBytes}, fn);
}

} // namespace orv::test
