#pragma once

#include "BenchHome.h"
#include "BusyPicture.h"
#include "printing/PrintDesign.h"

namespace orv::bench {

// The desktop services over a throw-away data folder, with every print job
// going into a PDF file there.
inline void startPrintBench(const QTemporaryDir &dir)
{
    qputenv("ORVANTA_PRINT_PDF", dir.filePath(QStringLiteral("pdf")).toUtf8());
    startBenchHome(dir);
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
