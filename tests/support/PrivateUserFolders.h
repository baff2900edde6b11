#pragma once

#include "support/TemporaryFolder.h"

#include <memory>

namespace orv::test {

// Qt and the libraries below it keep a user's settings, caches and data in
// the home of whoever runs the tests: the file dialog's history as it
// closes, a font cache, a desktop's lists. A test process calls this before
// it starts Qt, and each of those folders is then one of the process's own,
// which goes with the folder given back, or with the process however it
// ends. A test that needs them elsewhere points them there itself.
std::unique_ptr<TemporaryFolder> usePrivateUserFolders();

} // namespace orv::test
