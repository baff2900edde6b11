/*
 * Binds the Printing menu's items to commands on the main window. Each print command builds a
 * fresh DesignPrintHost over the window when it is clicked, so it prints the design as it stands
 * at that moment. The Render item stores its check state as a setting.
 */
#include "shell/ui/PrintingMenuCommands.h"

#include "common/CommonSettingsKeys.h"
#include "printing/InsertSetPrint.h"
#include "printing/PrintSettingsKeys.h"
#include "printing/ui/DesignPrintHost.h"
#include "printing/ui/frmpreview.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/frmQuillon.h"

#include <QAction>

namespace orv {

void bindPrintingMenuCommands(frmQuillon &window, MenuCommands &commands)
{
    // Turns a print function into a click handler. The handler holds the window by reference, so
    // the window must outlive these bindings.
    const auto printWith = [&window](void (*print)(PrintCommandHost &)) {
        return [&window, print] {
            DesignPrintHost host(window);
            print(host);
        };
    };
    // Item 0 is Print, which opens the modal preview with both panels rather than printing at
    // once.
    commands.bind(window.mnuPrinter[0], [&window] {
        DesignPrintHost host(window);
        frmpreview::showModalPreview(host, frmpreview::BothPanels);
    });
    commands.bind(window.mnuPrinter[1], printWith(PrintAllPictures));
    commands.bind(window.mnuPrinter[2], printWith(PrintBottomPicture));
    commands.bind(window.mnuPrinter[3], printWith(PrintTopPicture));
    // The item's check mark has turned over already when the command runs.
    commands.bind(window.mnuPrinter[5], [&window] {
        // The setting is stored as the text "True" or "False", not as a number or a bool.
        commonkeys::writeText(printkeys::Rend,
                              window.mnuPrinter[5]->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    });
    commands.bind(window.mnuPrinterSU, [] { mnuPrinterSU_Click(); });
}

} // namespace orv
