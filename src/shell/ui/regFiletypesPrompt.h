#pragma once

#include <QtGlobal>
#include <functional>

namespace orv {

// The start-up registration with the administrator prompt as its window. The
// OS class comes from the running system unless a caller names another.
void RegisterAtStartup(const std::function<quint8()> &osClass = {});

} // namespace orv
