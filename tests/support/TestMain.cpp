#include "platform/Platform.h"
#include "platform/ui/ProgramFont.h"
#include "support/TemporaryFolder.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <optional>

// Every test runs headless: the offscreen platform needs no display. A test
// that checks what a real X server is told starts its own server and runs
// its helper in a child with ORVANTA_TEST_PLATFORM=xcb.
int main(int argc, char **argv)
{
    // Without a session's runtime folder (a build machine, a container), Qt
    // and the sound library each make one of their own in the temporary
    // folder and leave it there: the tests have a private one instead, gone
    // when they end.
    std::optional<orv::test::TemporaryFolder> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace(QDir::tempPath() + QStringLiteral("/orvanta-runtime-XXXXXX"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    const QByteArray platform = qgetenv("ORVANTA_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    // Windows are measured in the font the program shows them in.
    orv::installProgramFont();
    // Services a test left installed end before the application does.
    const orv::PlatformServicesScope services;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
