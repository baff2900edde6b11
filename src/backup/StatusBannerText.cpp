/*
 * Builds the backup window's banner from a numeric kind and subject: its text, look, cycle length
 * and end flag. The text is the subject's words, then the kind's message, with any error text
 * added at the end.
 */
#include "backup/StatusBannerText.h"

namespace orv {
namespace {

QString bannerSubject(int subject)
{
    // Subject 4, like any number not listed, gives empty text.
    switch (subject) {
    case 1:
        return QStringLiteral("BackUp ");
    case 2:
        return QStringLiteral("Restore ");
    case 3:
        return QStringLiteral("Disk is Busy still processing...");
    case 5:
        return QStringLiteral("Failed- ");
    default:
        return {};
    }
}

} // namespace

std::optional<StatusBannerState> statusBannerFor(int kind, int subject, const QString &errorText, bool cancelledByUser)
{
    // An empty error text adds nothing, so no bare "Error: " appears.
    const QString error = errorText.isEmpty() ? QString() : QStringLiteral("Error: ") + errorText;
    const QString what = bannerSubject(subject);
    // The int is cast without a check, so a value outside 1 to 5 matches no case and reaches the
    // nullopt below.
    switch (BannerKind(kind)) {
    case BannerKind::Success:
        return StatusBannerState{what + QStringLiteral("Operation Successful"), BannerLook::Success, 20, true};
    case BannerKind::Failure:
        // For example, subject 2 failing with "Disk full" gives "Restore Operation Failed!!
        // Error: Disk full".
        return StatusBannerState{what +
                                     (cancelledByUser ? QStringLiteral("Operation Canceled by User  ")
                                                      : QStringLiteral("Operation Failed!!  ")) +
                                     error,
                                 BannerLook::Failure, 16, true};
    case BannerKind::Busy:
        return StatusBannerState{what, BannerLook::Busy, 4, false};
    case BannerKind::Clear:
        return StatusBannerState{what, BannerLook::Plain, 0, false};
    case BannerKind::WriteProtect:
        return StatusBannerState{what + QStringLiteral("Check write protect tab on disk. ") + error,
                                 BannerLook::Failure, 10, true};
    }
    return std::nullopt;
}

} // namespace orv
