/*
 * Prints the viewer's icon list as a grid of numbered cells. PrintIconPage takes one viewer page's
 * range from GetPageIndexRange and PrintAllIcons takes every entry; each asks a yes/no question
 * and then the printer set-up before printIconCells lays out the cells. The layout moves across in
 * cellWidth steps, drops a row when the next cell would pass the printable width, and starts a new
 * sheet when the next row would pass the printable height. A vb::VbError raised while printing
 * cancels the document and is reported according to its kind.
 */
#include "icons/IconSheetPrint.h"

#include "common/CursorHandOver.h"
#include "common/ErrorBoxStep.h"
#include "common/EventSounds.h"
#include "icons/IconPages.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/VbRuntime.h"
#include "printing/IconSheet.h"
#include "printing/PdfPrintFile.h"

namespace orv {
namespace {

// Both commands share this row height in twips; the page print's wider cells fit fewer to a row
// than a print of all.
constexpr int kPrintedIconRowHeight = 660;
constexpr int kPrintAllCellWidth = 480;
constexpr int kPrintPageCellWidth = 510;

QFont printedNumberFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(7);
    font.setBold(false);
    return font;
}

// Prints entries first..last (numbers from 1) in cells of cellWidth twips,
// row after row and sheet after sheet. The printer's own errors end the
// command under the error table; a file that cannot be read prints the
// placeholder instead.
void printIconCells(const IconPrintSource &source, int first, int last, int cellWidth)
{
    Printer &printer = platform::printer();
    Canvas &box = printer.canvas();
    const QFont font = printedNumberFont();
    SetBusyCursor();
    PlayEventSound(QStringLiteral("Print"), 0);
    try {
        const double width = printer.printableWidth();
        const double height = printer.printableHeight();
        box.setForeColor(BgrColor()); // black
        box.setFont(font);
        box.print(QString());
        box.setFont(font);
        double x = 0;
        double y = 0;
        // Used only for the progress callback: with first 11 and last 20, total is 10, and entry
        // 13 reports 3 done of 10.
        const int total = last - first + 1;
        for (int number = first; number <= last; ++number) {
            // With a printable width of 1500 and cells of 480, cells sit at x 0, 480 and 960; a
            // fourth would end at 1920, so it starts the next row at x 0.
            if (width < x + cellWidth) {
                x = 0;
                y += kPrintedIconRowHeight;
            }
            // Tested after the wrap, so a freshly wrapped row that no longer fits moves to a new
            // sheet at the top left.
            if (height < y + kPrintedIconRowHeight) {
                box.setFont(font);
                printer.newPage();
                box.setFont(font);
                x = 0;
                y = 0;
            }
            // number counts from 1, hence files[number - 1]; a file that cannot be loaded gets
            // source.noIcon in its cell and printing goes on.
            const PictureResult icon = loadPictureFile(source.files[number - 1]);
            if (!icon.ok())
                RestoreCursor();
            drawIconCell(box, icon.ok() ? icon.image : source.noIcon, QPointF(x, y), cellWidth, font, number);
            if (source.printed)
                source.printed(number, number - first + 1, total);
            x += cellWidth;
        }
        // Reached only when every cell was drawn; any VbError skips it, and killDoc discards the
        // document instead.
        printer.endDoc();
    } catch (const vb::VbError &error) {
        printer.killDoc();
        RestoreCursor();
        // The chosen file, not the printer, failed.
        if (const auto *file = dynamic_cast<const vb::FileWriteError *>(&error)) {
            tellFileWriteError(*file);
            return;
        }
        if (error.number() == vb::OutOfMemory) {
            platform::dialogs().msgBox(QStringLiteral("7  Your low on memory please close all programs."), vbOKOnly,
                                       QStringLiteral("Orvanta"));
            return;
        }
        platform::dialogs().msgBox(QString::number(error.number()) +
                                       QStringLiteral("   There was an error printing to your printer"),
                                   vbOKOnly, QStringLiteral("Orvanta"));
        // Only this general error path puts the list back; the file and memory cases have returned
        // already.
        if (source.revealList)
            source.revealList();
        return;
    }
    RestoreCursor();
}

bool confirmed(const QString &question, const QString &title)
{
    return platform::dialogs().msgBox(question, vbYesNo + vbQuestion, title) == vbYes;
}

// The printer set-up; where there is no printer, then the file the sheets go
// into. A print of every icon is one long document: it goes into the file page
// by page.
bool printerChosen()
{
    return platform::dialogs().printerDialog(platform::printer(), PrinterDialogKind::Setup) &&
           PdfPrintFile(QStringLiteral("Orvanta icons.pdf"), PdfPrintFile::Jobs::One).choose();
}

} // namespace

void PrintIconPage(const IconPrintSource &source, int page)
{
    const int count = int(source.files.size());
    // A first number below 1 ends the command before any dialog is shown.
    const IconPageRange range = GetPageIndexRange(page, count);
    if (range.first < 1)
        return;
    // Short-circuit order: the printer set-up appears only after Yes, and a cancel at either step
    // prints nothing.
    if (!confirmed(QStringLiteral("Print icon list # %1  to  # %2\r\n  \r\n Yes...?").arg(range.first).arg(range.last),
                   QStringLiteral("Print Icons...?")) ||
        !printerChosen())
        return;
    printIconCells(source, range.first, range.last, kPrintPageCellWidth);
}

void PrintAllIcons(const IconPrintSource &source)
{
    // An empty list returns before any question, so printIconCells never receives last below
    // first.
    if (source.files.isEmpty())
        return;
    if (!confirmed(QStringLiteral("Yes print them all?"), QStringLiteral("You selected to print all?")) ||
        !printerChosen())
        return;
    printIconCells(source, 1, int(source.files.size()), kPrintAllCellWidth);
}

} // namespace orv
