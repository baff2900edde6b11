/*
 * Runs pdftotext with -layout and writes its output to standard output ("-"). That output is split
 * into one string per page at the form feeds that end each page. A wait that times out only
 * records a failure.
 */
#include "support/PdfPages.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace orv::test {

QStringList pdfPageTexts(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    pages.removeLast(); // after the last page's form feed
    return pages;
}

} // namespace orv::test
