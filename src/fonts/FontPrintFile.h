#pragma once

#include "printing/PdfPrintFile.h"

namespace orv {

// The font tools' prints: every document of one print goes into the one file,
// proposed as "Orvanta fonts.pdf".
class FontPrintFile : public PdfPrintFile {
  public:
    FontPrintFile() : PdfPrintFile(QStringLiteral("Orvanta fonts.pdf"), Jobs::Several) {}
};

} // namespace orv
