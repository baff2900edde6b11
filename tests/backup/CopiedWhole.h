#pragma once

#include "backup/FolderCopy.h"

#include <gtest/gtest.h>

namespace orv::test {

// A copy a test stands on: one that did not copy everything says why, so the
// test stops there instead of failing later on files that were never made.
inline ::testing::AssertionResult copiedWhole(const FolderCopyResult &result)
{
    if (result.sourceFound && result.failures.isEmpty() && result.errorNumber == 0 && !result.stopped)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the copy failed" << (result.sourceFound ? "" : ": no source folder")
                                         << (result.stopped ? ": stopped" : "") << " (error " << result.errorNumber
                                         << ")\n"
                                         << result.failures.join(u'\n').toStdString();
}

} // namespace orv::test
