#include "platform/Printer.h"
#include "platform/ui/DialogOwner.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/SystemPrintBackEnd.h"

#include <QApplication>
#include <QChildEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabWidget>

namespace orv {
namespace {

// Hides what the dialog would offer beyond what this program's printer
// takes, each time Qt has laid the dialog out for showing (it sets the
// visibility of its own parts then). Set-up chooses the printer, its sheet
// and its orientation: nothing of a print run (its Options part with
// copies, range and order, and the job options of Properties) and no file,
// which belongs to one print only. Print keeps its copies; a page range or
// a reverse order would never reach the job, whose pages are the insert's.
// In the printer's Properties window (made when first asked for), pages per
// sheet would shrink the insert and the margins only place text: neither is
// offered.
class PrintDialogTrimmer : public QObject {
  public:
    PrintDialogTrimmer(QPrintDialog &dialog, PrinterDialogKind kind) : QObject(&dialog), kind_(kind)
    {
        watch(&dialog);
        for (QWidget *child : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            watch(child);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded)
            if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
                watch(child);
        if (event->type() == QEvent::Show) {
            if (watched == parent())
                trimDialog(*static_cast<QPrintDialog *>(watched));
            else if (auto *properties = qobject_cast<QDialog *>(watched))
                trimProperties(*properties);
        }
        return false;
    }

  private:
    void watch(QWidget *widget) { widget->installEventFilter(this); }

    void trimDialog(QPrintDialog &dialog) const
    {
        if (kind_ == PrinterDialogKind::Print) {
            hideNamed(dialog, {"gbPrintRange", "collate", "reverse", "outputIcon"});
            return;
        }
        hideNamed(dialog, {"QPrintSettingsOutput"});
        if (auto *buttons = dialog.findChild<QDialogButtonBox *>())
            for (QAbstractButton *button : buttons->buttons()) // all but OK and Cancel: "Options >>"
                if (const auto role = buttons->buttonRole(button);
                    role != QDialogButtonBox::AcceptRole && role != QDialogButtonBox::RejectRole)
                    button->hide();
    }

    void trimProperties(QDialog &properties) const
    {
        hideNamed(properties, {"pagesPerSheetButtonGroup"});
        if (auto *margin = properties.findChild<QWidget *>(QStringLiteral("topMargin")))
            margin->parentWidget()->hide();
        if (kind_ != PrinterDialogKind::Setup)
            return;
        for (auto *tabs : properties.findChildren<QTabWidget *>())
            if (auto *job = tabs->findChild<QWidget *>(QStringLiteral("QCupsJobWidget"));
                job && tabs->indexOf(job) >= 0)
                tabs->setTabVisible(tabs->indexOf(job), false);
    }

    static void hideNamed(const QWidget &root, std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            for (QWidget *widget : root.findChildren<QWidget *>(QLatin1String(name)))
                widget->hide();
    }

    PrinterDialogKind kind_;
};

void makeSetUpDialog(QPrintDialog &dialog)
{
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>())
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
}

} // namespace

// A Qt printer stands in for the program's printer while the dialog is
// open; only what the user chose is taken back, so the desktop's default
// printer is never changed.
bool QtDialogs::printerDialog(Printer &printer, PrinterDialogKind kind)
{
    const QPrinterInfo chosen = QPrinterInfo::printerInfo(printer.deviceName());
    QPrinter stand(chosen.isNull() ? QPrinterInfo::defaultPrinter() : chosen, QPrinter::HighResolution);
    const QPageSize sheet(QPageSize::id(printer.paperSize()));
    if (sheet.isValid())
        stand.setPageSize(sheet);
    stand.setPageOrientation(printer.orientation() == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Print proposes one copy.
    stand.setCopyCount(kind == PrinterDialogKind::Print ? 1 : printer.copies());

    // Without a printer the file is the one way out of Print: propose one,
    // the next of the folder that takes every job as a PDF file where there is one.
    if (kind == PrinterDialogKind::Print && stand.printerName().isEmpty()) {
        const QString ownFile = printer.backEnd().nextPdfFile();
        // The dialog takes a file only in a folder that exists; the job would make it.
        if (!ownFile.isEmpty())
            QDir().mkpath(QFileInfo(ownFile).path());
        stand.setOutputFileName(ownFile.isEmpty() ? QDir(proposedPdfFolder()).filePath(QStringLiteral("Orvanta.pdf"))
                                                  : ownFile);
    }
    const DialogOwner owner;
    // Printed to a file, the dialog asks about the file by its name.
    const PlainQuestions plain;
    QPrintDialog dialog(&stand, owner.window());
    if (kind == PrinterDialogKind::Setup)
        makeSetUpDialog(dialog);
    else
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    new PrintDialogTrimmer(dialog, kind);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    const PrinterDevice device = printerDeviceOf(stand);
    if (stand.outputFormat() == QPrinter::PdfFormat && !stand.outputFileName().isEmpty()) {
        // Print to file: the job takes the sheet chosen; the printer stays.
        printer.setPaper(device.paperSize, device.paper);
        printer.printNextJobToFile(stand.outputFileName());
    } else {
        printer.chooseDevice(device);
    }
    printer.setOrientation(stand.pageLayout().orientation() == QPageLayout::Landscape ? kLandscape : kPortrait);
    printer.setCopies(std::max(1, stand.copyCount()));
    return true;
}

} // namespace orv
