#include "common/ui/NotAvailable.h"

#include "platform/Dialogs.h"
#include "platform/Platform.h"

namespace orv {

// Shows an OK-only information box titled with the program's name, with the fixed sentence
// appended to what.
void showNotAvailable(const QString &what)
{
    platform::dialogs().msgBox(what + QStringLiteral(" is not available yet."), vbOKOnly + vbInformation,
                               QStringLiteral("Orvanta"));
}

} // namespace orv
