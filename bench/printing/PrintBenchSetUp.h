#pragma once

#include "BusyPicture.h"
#include "platform/ui/DesktopPlatform.h"
#include "printing/PrintDesign.h"

#include <QApplication>
#include <QTemporaryDir>

namespace orv::bench {

// The desktop services over a throw-away data folder, with every print job
// going into a PDF file there.
inline void startPrintBench(const QTemporaryDir &dir)
{
    static int argc = 1;
    static char name[] = "bench_printing";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    qputenv("ORVANTA_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("ORVANTA_SETTINGS", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
    qputenv("ORVANTA_REGISTRY", dir.filePath(QStringLiteral("registry.ini")).toUtf8());
    qputenv("ORVANTA_PRINT_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    installDesktopPlatform();
}

// Both panels and both strips filled, the start title centred.
inline PrintDesign busyDesign()
{
    PrintDesign design;
    design.topPicture = busyPicture(QSize(270, 270));
    design.bottomPicture = busyPicture(QSize(263, 301));
    design.upperStrip = design.lowerStrip = busyPicture(QSize(263, 22));
    design.topExists = design.bottomExists = true;
    design.titleText = design.title = QStringLiteral(" Master CD ");
    design.fontName = QStringLiteral("Liberation Sans");
    design.bold = QStringLiteral("True");
    design.italic = QStringLiteral("False");
    design.size = QStringLiteral("14");
    design.alignment = TitleAlignment::Center;
    design.background = TitleBackground::Transparent;
    return design;
}

} // namespace orv::bench
