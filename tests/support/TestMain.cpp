#include "platform/Platform.h"
#include "platform/ui/ProgramFont.h"
#include "support/PlainLabelGuard.h"
#include "support/PrivateRuntimeFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test runs headless: the offscreen platform needs no display. A test
// that checks what a real X server is told starts its own server and runs
// its helper in a child with ORVANTA_TEST_PLATFORM=xcb.
int main(int argc, char **argv)
{
    orv::test::startFolderWatch();
    const auto runtime = orv::test::usePrivateRuntimeFolder();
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
