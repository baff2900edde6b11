#include "platform/Platform.h"
#include "platform/ui/ProgramFont.h"
#include "support/PlainLabelGuard.h"
#include "support/PrivateRuntimeFolder.h"
#include "support/PrivateUserFolders.h"
#include "support/RemovedAtExit.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {

// Tests make temporary folders of many kinds (QTemporaryDir, the servers'
// and the program's own); a test ended past its destructors, by Ctrl+C or at
// CTest's time limit, would leave each in the system's temporary folder.
// They all go into one folder of this process's own, which the watcher
// removes once the process has ended. The name is short, as a socket's path
// below it has to be.
void keepTemporaryFilesInAFolderOfOurOwn()
{
    QByteArray folder = qgetenv("TMPDIR");
    if (folder.isEmpty())
        folder = "/tmp";
    folder += "/ot-XXXXXX";
    if (!::mkdtemp(folder.data()))
        return;
    // Open to every user as the system's is: a test's child running as a
    // plain user, and the print queue's filters, reach their files below it.
    ::chmod(folder.constData(), 0755);
    orv::test::removeAtProcessEnd(QString::fromLocal8Bit(folder));
    qputenv("TMPDIR", folder);
}

} // namespace

// Every test runs headless: the offscreen platform needs no display. A test
// that checks what a real X server is told starts its own server and runs
// its helper in a child with ORVANTA_TEST_PLATFORM=xcb.
int main(int argc, char **argv)
{
    // A whole-binary run has such a folder already, and checks that nothing
    // is left in it; the watch takes the runner's word from the environment.
    const bool wholeRun = !qEnvironmentVariableIsEmpty("ORVANTA_TEST_RUN_FOLDER");
    orv::test::startFolderWatch();
    if (!wholeRun)
        keepTemporaryFilesInAFolderOfOurOwn();
    const auto runtime = orv::test::usePrivateRuntimeFolder();
    // A test run writes nothing into the home of the person who runs it.
    const auto userFolders = orv::test::usePrivateUserFolders();
    const QByteArray platform = qgetenv("ORVANTA_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    // Windows are measured in the font the program shows them in.
    orv::installProgramFont();
    orv::test::guardPlainLabels();
    // Services a test left installed end before the application does.
    const orv::PlatformServicesScope services;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
