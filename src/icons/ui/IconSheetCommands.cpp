/*
 * Carries out the icon viewer's print commands on the viewer given to the constructor: printer
 * set-up, counting the sheets the listed icons need, the preview, and printing one page or the
 * whole list. The page count measures the printable area of the current printer and passes it,
 * with the list length, to HowManyPages. Both print commands build an IconPrintSource whose
 * printed callback hides the preview image when the first item is done. For the single page, that
 * callback also swaps the list for the progress bar. endPrinting then restores the list and image
 * and hides the bar.
 */
#include "icons/ui/IconSheetCommands.h"

#include "common/CursorHandOver.h"
#include "icons/IconSettingsKeys.h"
#include "icons/IconSheetPages.h"
#include "icons/IconSheetPrint.h"
#include "icons/ui/IconCleanDisplays.h"
#include "icons/ui/frmIconV.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/VbRuntime.h"
#include "platform/ui/PictureBox.h"
#include "printing/PaperSizeB.h"
#include "printing/ui/DesignPrintHost.h"
#include "printing/ui/frmpreview.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <cmath>

namespace orv {
namespace {

// Printable sizes are in twips. For example, 10800 twips at 600 dpi gives 10800 * 600 / 1440 =
// 4500 dots.
constexpr double kSheetTwipsPerInch = 1440;

// The printable area in the printer's own dots.
QSize iconSheetPrintableDots(Printer &printer, double dpi)
{
    return {int(std::lround(printer.printableWidth() * dpi / kSheetTwipsPerInch)),
            int(std::lround(printer.printableHeight() * dpi / kSheetTwipsPerInch))};
}

} // namespace

void IconSheetCommands::ShowPrinterSetup()
{
    try {
        platform::dialogs().printerDialog(platform::printer(), PrinterDialogKind::Setup);
    } catch (const vb::VbError &) {
        // The set-up ends quietly, as its cancel does.
    }
}

void IconSheetCommands::HowManyPages()
{
    // While the stored value is 0, the explanation is shown first. Yes writes "0", so it is shown
    // again next time, and No writes "1", which stops it.
    if (readNumber(iconkeys::ICV) == 0) {
        const MsgBoxResult keep = platform::dialogs().msgBox(iconSheetExplanationText(), vbYesNo + vbInformation,
                                                             iconSheetExplanationTitle());
        writeText(iconkeys::ICV, keep == vbYes ? QStringLiteral("0") : QStringLiteral("1"));
    }
    const int count = v_.List32->count();
    // With nothing listed, the cursor is restored before the message and no printer is queried.
    if (count == 0) {
        RestoreCursor();
        platform::dialogs().msgBox(noIconsToCountText(), vbSystemModal + vbInformation, noIconsToCountTitle());
        return;
    }
    try {
        Printer &printer = platform::printer();
        const double dpi = printer.dotsPerInch();
        const QSize area = iconSheetArea(iconSheetPrintableDots(printer, dpi), int(dpi), int(dpi));
        SetBusyCursor();
        const std::optional<IconSheetCount> sheets = orv::HowManyPages(count, area);
        const QString paper = PaperSizeText(printer);
        RestoreCursor();
        // When no count comes back, the method ends without a message.
        if (!sheets)
            return;
        platform::dialogs().msgBox(iconSheetCountText(count, *sheets, paper), vbSystemModal + vbInformation,
                                   iconSheetCountTitle());
    } catch (const vb::VbError &) {
        RestoreCursor();
    }
}

void IconSheetCommands::ShowPrintPreview()
{
    IconSheetSource source;
    source.files = v_.listedFiles();
    source.noIcon = v_.placeholder();
    // revealList only shows List32 again.
    source.revealList = [this] { v_.List32->show(); };
    DesignPrintHost host(v_.designer_);
    frmpreview::showModalPreview(host, frmpreview::IconSheet, source);
}

IconPrintSource IconSheetCommands::printSource(bool withProgress)
{
    IconPrintSource source;
    source.files = v_.listedFiles();
    source.noIcon = v_.placeholder();
    IconCleanDisplays &displays = v_.cleanDisplays();
    source.printed = [this, withProgress, &displays](int number, int done, int total) {
        // Work that happens once, on the first printed item: the preview image is hidden, and when
        // progress is wanted the list is swapped for Picture2.
        if (done == 1) {
            v_.Image1->hide();
            if (withProgress) {
                displays.Picture2->show();
                displays.Picture2->raise();
                v_.List32->hide();
            }
        }
        // Label2 shows each printed item's number, with or without the bar.
        v_.Label2->setText(QString::number(number));
        if (withProgress)
            displays.drawPrintProgress(done, total);
    };
    source.revealList = [this] { endPrinting(); };
    return source;
}

void IconSheetCommands::endPrinting()
{
    v_.cleanDisplays().Picture2->hide();
    v_.List32->show();
    v_.Image1->show();
}

void IconSheetCommands::PrintIconPage()
{
    // Printing starts from VScroll1's value, which is the page currently shown.
    orv::PrintIconPage(printSource(true), v_.VScroll1->value());
    // endPrinting runs after the print returns, as well as from the source's revealList, and both
    // calls leave the same state.
    endPrinting();
}

void IconSheetCommands::PrintAllIcons()
{
    // The whole list prints without the progress bar. Only Label2 changes and the preview image is
    // hidden.
    orv::PrintAllIcons(printSource(false));
    endPrinting();
}

} // namespace orv
