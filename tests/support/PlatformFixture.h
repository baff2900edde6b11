#pragma once

#include "platform/Platform.h"
#include "platform/ui/Forms.h"
#include "support/EnvGuard.h"
#include "support/Recorders.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace orv {
class ProgramFolder;
class Settings;
class Registry;
} // namespace orv

namespace orv::test {

// Base of every test that touches the platform: a temporary directory with its
// own program folder, settings file and registry file (the environment points
// there too, so defaultRoot() and the default file paths find them), and the
// test doubles installed as the platform's services. Everything is put back
// when the test ends, after the derived fixture's members are gone, and the
// temporary directory goes whole, whatever names and depth the test made in it.
//
// A modal window shown while no handler is set fails the test and is closed,
// so a test never waits in a nested event loop.
class PlatformFixture : public ::testing::Test {
  protected:
    PlatformFixture();
    ~PlatformFixture() override;

    QString tempPath(const QString &relative = {}) const; // inside the temporary directory
    QString programPath(const QString &relative) const;   // inside the program folder

    // Writes a file (folders made as needed) and returns its path.
    QString writeFile(const QString &path, const QByteArray &bytes) const;

    // Called with each window shown modal until it is replaced or cleared.
    void onModal(Forms::ModalHandler handler);

    ScriptedDialogs &dialogs() { return *dialogs_; }
    RecordingSound &sound() { return *sound_; }
    RecordingHelp &help() { return *help_; }
    RecordingShell &shell() { return *shell_; }
    FixedFontCatalog &fonts() { return *fonts_; }
    RecordingClipboard &clipboard() { return *clipboard_; }
    FixedDrives &drives() { return *drives_; }
    // The printer's back end; usePrinter puts in one of another device
    // (the printer keeps its settings).
    RecordingPrintBackEnd &printBackEnd() { return *printBackEnd_; }
    RecordingPrintBackEnd &usePrinter(const PrinterDevice &device);
    // A system without any printer, its home (with a documents folder) in
    // the temporary directory, where a PDF file is proposed.
    void useNoPrinter();
    ProgramFolder &programFolder();
    Settings &settings();
    Registry &registry();

  private:
    void setEnv(const char *name, const QString &value);

    TemporaryFolder dir_;
    PlatformServices previous_;
    std::vector<std::unique_ptr<EnvGuard>> savedEnv_;
    Forms::ModalHandler previousModal_;
    ScriptedDialogs *dialogs_ = nullptr;
    RecordingSound *sound_ = nullptr;
    RecordingHelp *help_ = nullptr;
    RecordingShell *shell_ = nullptr;
    FixedFontCatalog *fonts_ = nullptr;
    RecordingClipboard *clipboard_ = nullptr;
    FixedDrives *drives_ = nullptr;
    RecordingPrintBackEnd *printBackEnd_ = nullptr;
};

} // namespace orv::test
