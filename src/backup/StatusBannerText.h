#pragma once

#include <QString>
#include <optional>

namespace orv {

// The banner across the foot of the backup window: what it says and how it
// looks for each kind of news.
enum class BannerKind { Success = 1, Failure = 2, Busy = 3, Clear = 4, WriteProtect = 5 };
enum class BannerLook { Success, Failure, Busy, Plain };

struct StatusBannerState {
    QString text;
    BannerLook look = BannerLook::Plain;
    // Ticks of the banner's display cycle; 0 starts none.
    int cycleTicks = 0;
    // The final banner of a command: the status display goes away with it.
    bool endsCommand = false;
};

// subject 1 "BackUp ", 2 "Restore ", 3 the busy text, 4 nothing, 5 "Failed- ".
// cancelledByUser turns a failure into a cancellation. Nothing for a kind
// outside 1 to 5.
std::optional<StatusBannerState> statusBannerFor(int kind, int subject, const QString &errorText, bool cancelledByUser);

} // namespace orv
