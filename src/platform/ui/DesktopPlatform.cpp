/*
 * Builds the desktop set of platform services and installs them, then replaces the application
 * palette with one drawn from the program's fixed system colours. The print service writes PDF
 * files into a folder when an environment variable names one, and otherwise prints through the
 * system. The metafile renderer is registered before the services are installed.
 */
#include "platform/ui/DesktopPlatform.h"

#include "platform/Clipboard.h"
#include "platform/Colors.h"
#include "platform/DesktopServices.h"
#include "platform/DesktopSound.h"
#include "platform/Drives.h"
#include "platform/Metafiles.h"
#include "platform/PdfPrintBackEnd.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/SystemPrintBackEnd.h"

#include <QApplication>
#include <QDir>
#include <QPalette>

namespace orv {
namespace {

// The windows are drawn in the same fixed system colours the program paints
// its tool frames and hint line with, so panels and frames blend in.
QPalette systemColourPalette()
{
    // Each role takes a system colour by index from systemColor; roles not set here keep the
    // current application palette's values.
    const auto c = [](int index) { return systemColor(index).toQColor(); };
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, c(15));
    palette.setColor(QPalette::Button, c(15));
    palette.setColor(QPalette::WindowText, c(18));
    palette.setColor(QPalette::ButtonText, c(18));
    palette.setColor(QPalette::Base, c(5));
    palette.setColor(QPalette::Text, c(8));
    palette.setColor(QPalette::Highlight, c(13));
    palette.setColor(QPalette::HighlightedText, c(14));
    palette.setColor(QPalette::Light, c(20));
    palette.setColor(QPalette::Midlight, c(22));
    palette.setColor(QPalette::Mid, c(16));
    palette.setColor(QPalette::Dark, c(16));
    palette.setColor(QPalette::Shadow, c(21));
    palette.setColor(QPalette::ToolTipBase, c(24));
    palette.setColor(QPalette::ToolTipText, c(23));
    // The calls above set every colour group alike; only the disabled group gets its own text
    // colours.
    palette.setColor(QPalette::Disabled, QPalette::Text, c(17));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, c(17));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, c(17));
    return palette;
}

// With $ORVANTA_PRINT_PDF naming a folder, jobs become PDF files there
// instead of going to a printer.
std::unique_ptr<PrintBackEnd> desktopPrintBackEnd()
{
    const QString pdfFolder = qEnvironmentVariable("ORVANTA_PRINT_PDF");
    // An unset variable and an empty one both give an empty string, so either falls through to the
    // system back end.
    if (!pdfFolder.isEmpty())
        return std::make_unique<PdfPrintBackEnd>(pdfFolder);
    return std::make_unique<SystemPrintBackEnd>();
}

} // namespace

void installDesktopPlatform()
{
    PlatformServices services;
    const QString root = ProgramFolder::defaultRoot();
    // The root folder is created, with any missing parents, before ProgramFolder is built on it.
    QDir().mkpath(root);
    services.programFolder = std::make_unique<ProgramFolder>(root);
    services.settings = std::make_unique<Settings>(Settings::defaultFilePath());
    services.registry = std::make_unique<Registry>(Registry::defaultFilePath());
    services.dialogs = std::make_unique<QtDialogs>();
    auto sound = std::make_unique<DesktopSoundDevice>();
    sound->setBell([] { QApplication::beep(); });
    services.sound = std::move(sound);
    services.help = std::make_unique<DesktopHelp>();
    services.shell = std::make_unique<DesktopShell>();
    services.fonts = std::make_unique<SystemFontCatalog>();
    services.printer = std::make_unique<Printer>(desktopPrintBackEnd());
    services.clipboard = std::make_unique<SystemClipboard>();
    services.drives = std::make_unique<MountTableDrives>();
    setMetafileRenderer(renderMetafile);
    platform::install(std::move(services));
    // Applied last; QApplication::setPalette changes the palette of widgets already created as
    // well as later ones.
    QApplication::setPalette(systemColourPalette());
}

} // namespace orv
