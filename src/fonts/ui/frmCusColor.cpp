#include "fonts/ui/frmCusColor.h"

#include "common/ui/NotAvailable.h"

namespace orv {

void showFontColorWindow(FontListColors &, QWidget *)
{
    showNotAvailable(QStringLiteral("The font colour window"));
}

} // namespace orv
