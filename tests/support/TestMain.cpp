#include "platform/ui/ProgramFont.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test runs headless: the offscreen platform needs no display.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    // Windows are measured in the font the program shows them in.
    orv::installProgramFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
