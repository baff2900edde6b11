#pragma once

#include "platform/Platform.h"

#include <memory>
#include <utility>

namespace orv::test {

// One of the installed services replaced by another for as long as this
// lives; the one it replaced is put back when it goes.
template <auto Member> class SwappedService {
    using Service = std::remove_reference_t<decltype(std::declval<PlatformServices &>().*Member)>;

  public:
    explicit SwappedService(Service replacement)
    {
        PlatformServices services = platform::install({});
        kept_ = std::exchange(services.*Member, std::move(replacement));
        platform::install(std::move(services));
    }
    ~SwappedService()
    {
        PlatformServices services = platform::install({});
        services.*Member = std::move(kept_);
        platform::install(std::move(services));
    }
    SwappedService(const SwappedService &) = delete;
    SwappedService &operator=(const SwappedService &) = delete;

  private:
    Service kept_;
};

// The desktop's real dialogs in place of the scripted ones: a box is a window
// of its own, laid out and drawn as the user sees it.
class RealDialogs : public SwappedService<&PlatformServices::dialogs> {
  public:
    RealDialogs();
    ~RealDialogs();
};

} // namespace orv::test
