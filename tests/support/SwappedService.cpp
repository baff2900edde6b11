#include "support/SwappedService.h"

#include "platform/ui/QtDialogs.h"

namespace orv::test {

RealDialogs::RealDialogs() : SwappedService(std::make_unique<QtDialogs>()) {}
RealDialogs::~RealDialogs() = default;

} // namespace orv::test
