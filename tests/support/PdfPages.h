#pragma once

#include <QStringList>

namespace orv::test {

// The text of each page of a PDF file as poppler's pdftotext gives it, the
// page's layout kept.
QStringList pdfPageTexts(const QString &pdf);

} // namespace orv::test
