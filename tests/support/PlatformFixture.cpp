/*
 * Sets up each test's platform in a temporary directory. The constructor points the environment
 * variables there and builds the platform's services from test doubles. It keeps a raw pointer to
 * each double before moving it into the services, then installs them and saves whatever services
 * and modal handler they replace. The destructor checks that no scripted answers are left, then
 * undoes the constructor's changes and reinstalls the saved services last. usePrinter and
 * useNoPrinter swap in another print back end while the test runs.
 */
#include "support/PlatformFixture.h"

#include "platform/Cursors.h"
#include "platform/NobodyAnswers.h"
#include "platform/Printer.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <QWidget>

namespace orv::test {
namespace {

// Families that the test machines have (fonts-liberation2, fonts-dejavu-core).
QList<FontFamily> standardFamilies()
{
    return {{QStringLiteral("DejaVu Sans"), true},
            {QStringLiteral("Liberation Mono"), true},
            {QStringLiteral("Liberation Sans"), true},
            {QStringLiteral("Liberation Serif"), true}};
}

// This is the modal handler whenever no other one is set: from construction onward, and again
// after onModal is given an empty handler. The failure names the window by the name Forms gives
// it.
void failUnansweredModal(QWidget *window)
{
    ADD_FAILURE() << "modal window \"" << Forms::instance().nameOf(window).toStdString()
                  << "\" shown with no modal handler set";
    window->close();
}

// A test may end with a button down, as one that checks what a press does:
// it goes up here, or the next test's pointer would move with it held, and
// its clicks land elsewhere.
void releaseMouseButtons()
{
    // When no button is held, no window is made and nothing is sent.
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    if (held == Qt::NoButton)
        return;
    // The releases go to a native window made just for them, which is destroyed when the function
    // returns.
    QWindow window;
    window.create();
    // Only these three buttons are released; any other held button stays down.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (held.testFlag(button))
            QTest::mouseRelease(&window, button);
}

} // namespace

PlatformFixture::PlatformFixture()
{
    // An invalid directory only records a failure; every path below is still built from it.
    EXPECT_TRUE(dir_.isValid()) << "no temporary directory";
    const QString home = tempPath(QStringLiteral("Orvanta"));
    QDir().mkpath(home);
    QDir().mkpath(tempPath(QStringLiteral("config")));
    QDir().mkpath(tempPath(QStringLiteral("data")));
    // Each setEnv call saves the variable's value before changing it, so the fixture's end can put
    // it back.
    setEnv("ORVANTA_HOME", home);
    setEnv("ORVANTA_SETTINGS", tempPath(QStringLiteral("config/settings.ini")));
    setEnv("ORVANTA_REGISTRY", tempPath(QStringLiteral("config/registry.ini")));
    setEnv("XDG_DATA_HOME", tempPath(QStringLiteral("data")));
    setEnv("XDG_CONFIG_HOME", tempPath(QStringLiteral("config")));

    PlatformServices services;
    services.programFolder = std::make_unique<ProgramFolder>(home);
    services.settings = std::make_unique<Settings>(tempPath(QStringLiteral("config/settings.ini")));
    services.registry = std::make_unique<Registry>(tempPath(QStringLiteral("config/registry.ini")));
    // The doubles are made apart from the services so that their raw pointers can be taken first.
    // After the moves below, the services own them, and the pointers stay valid only while these
    // services are installed.
    auto dialogs = std::make_unique<ScriptedDialogs>();
    auto sound = std::make_unique<RecordingSound>();
    auto help = std::make_unique<RecordingHelp>();
    auto shell = std::make_unique<RecordingShell>();
    auto fonts = std::make_unique<FixedFontCatalog>(standardFamilies());
    auto clipboard = std::make_unique<RecordingClipboard>();
    auto drives = std::make_unique<FixedDrives>();
    dialogs_ = dialogs.get();
    sound_ = sound.get();
    help_ = help.get();
    shell_ = shell.get();
    fonts_ = fonts.get();
    clipboard_ = clipboard.get();
    drives_ = drives.get();
    services.dialogs = std::move(dialogs);
    services.sound = std::move(sound);
    services.help = std::move(help);
    services.shell = std::move(shell);
    services.fonts = std::move(fonts);
    // The Printer owns this back end; printBackEnd_ points into it until usePrinter replaces it.
    auto printBackEnd = std::make_unique<RecordingPrintBackEnd>();
    printBackEnd_ = printBackEnd.get();
    services.printer = std::make_unique<Printer>(std::move(printBackEnd));
    services.clipboard = std::move(clipboard);
    services.drives = std::move(drives);
    // install hands back the services in place before, kept in previous_ so the destructor can
    // reinstall them.
    previous_ = platform::install(std::move(services));
    // The handler in place before is kept so that the destructor can restore it.
    previousModal_ = Forms::instance().setModalHandler(failUnansweredModal);
}

PlatformFixture::~PlatformFixture()
{
    // This is checked first, while the test's own dialogs are still installed.
    EXPECT_EQ(dialogs_->unansweredCount(), 0) << "answers were queued for prompts that never came";
    releaseMouseButtons();
    // Windows are discarded, scripted answers cleared and cursors restored while the test's
    // services are still installed; the saved handler and services go back last.
    Forms::instance().discardAll();
    platform::clearNobodyAnswers();
    Cursors::instance().restore();
    Forms::instance().setModalHandler(std::move(previousModal_));
    // The test's services, which install hands back here, are dropped, and with them the doubles
    // that the pointer members point to.
    platform::install(std::move(previous_));
}

RecordingPrintBackEnd &PlatformFixture::usePrinter(const PrinterDevice &device)
{
    // The printer keeps its settings and takes the new back end. From here on, printBackEnd()
    // gives the new back end, and the earlier one's recording can no longer be reached through it.
    auto backEnd = std::make_unique<RecordingPrintBackEnd>(device);
    printBackEnd_ = backEnd.get();
    platform::printer().setBackEnd(std::move(backEnd));
    return *printBackEnd_;
}

void PlatformFixture::useNoPrinter()
{
    // HOME moves into the temporary directory, with a Documents folder made there.
    setEnv("HOME", tempPath(QStringLiteral("home")));
    QDir().mkpath(tempPath(QStringLiteral("home/Documents")));
    PrinterDevice none = RecordingPrintBackEnd::standardDevice();
    // An empty device name is how this fixture stands for a system without any printer.
    none.name.clear();
    usePrinter(none);
}

void PlatformFixture::setEnv(const char *name, const QString &value)
{
    // Each call adds a guard before the variable changes, so setting the same name twice keeps two
    // guards; all of them go with the fixture.
    savedEnv_.push_back(std::make_unique<EnvGuard>(name));
    qputenv(name, value.toLocal8Bit());
}

QString PlatformFixture::tempPath(const QString &relative) const
{
    // An empty path, the default, gives the temporary directory itself.
    return relative.isEmpty() ? dir_.path() : dir_.filePath(relative);
}

QString PlatformFixture::programPath(const QString &relative) const
{
    // This path is resolved by the installed program folder, which is the temporary home made by
    // the constructor.
    return platform::programFolder().path(relative);
}

QString PlatformFixture::writeFile(const QString &path, const QByteArray &bytes) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A file that cannot be opened only records a failure; the write is still tried and the path
    // is still returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << "cannot write " << path.toStdString();
    file.write(bytes);
    return path;
}

void PlatformFixture::onModal(Forms::ModalHandler handler)
{
    // An empty handler brings back the default that fails the test, rather than leaving no handler
    // set.
    Forms::instance().setModalHandler(handler ? std::move(handler) : Forms::ModalHandler(failUnansweredModal));
}

ProgramFolder &PlatformFixture::programFolder()
{
    return platform::programFolder();
}

Settings &PlatformFixture::settings()
{
    return platform::settings();
}

Registry &PlatformFixture::registry()
{
    return platform::registry();
}

} // namespace orv::test
