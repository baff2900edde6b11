#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace orv::test {

// A printed PDF page as pixels, and where its lines lie, in points.
inline constexpr int kPdfPixelsPerPoint = 4;

// The first page of a PDF rendered in grey, 4 pixels a point, without
// smoothing (poppler-utils' pdftoppm); the picture is written beside prefix.
inline QImage renderedPdfPage(const QString &pdf, const QString &prefix)
{
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-q"), QStringLiteral("-r"), QString::number(72 * kPdfPixelsPerPoint),
                    QStringLiteral("-gray"), QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                    QStringLiteral("no"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
    EXPECT_TRUE(pdftoppm.waitForFinished(30000)) << "pdftoppm (poppler-utils) is needed";
    return QImage(prefix + QStringLiteral(".png"));
}

// Where a column (down) or a row (across) of the rendered page crosses dark
// lines, in points from the page's top or left: the middle of each dark run.
enum class Scan { Down, Across };
inline QList<double> darkRuns(const QImage &page, Scan scan, double atPoints)
{
    const int at = int(atPoints * kPdfPixelsPerPoint);
    const int length = scan == Scan::Down ? page.height() : page.width();
    QList<double> runs;
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const bool dark = i < length && qGray(scan == Scan::Down ? page.pixel(at, i) : page.pixel(i, at)) < 128;
        if (dark && start < 0)
            start = i;
        if (!dark && start >= 0) {
            runs << (start + i) / 2.0 / kPdfPixelsPerPoint;
            start = -1;
        }
    }
    return runs;
}

inline void expectNear(const QList<double> &found, const QList<double> &expected, const std::string &what)
{
    QStringList at;
    for (double x : found)
        at << QString::number(x);
    ASSERT_EQ(found.size(), expected.size()) << what << ": lines at " << at.join(u' ').toStdString();
    for (qsizetype i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], 0.5) << what << " line " << i;
}

// The shared page's lines where the layout puts them on a landscape A4
// sheet: the panels' outlines, fold and strip lines, within half a point.
inline void expectSharedPageLines(const QImage &page, const std::string &what)
{
    ASSERT_FALSE(page.isNull()) << what;
    EXPECT_GT(page.width(), page.height()) << what; // landscape
    // The top panel: outline and fold lines, beside the picture.
    expectNear(darkRuns(page, Scan::Down, 355.25), {5, 55.5, 107.5, 452.5, 501.25, 555}, what + ": top panel");
    // Across the page above the bottom panel: the top panel's two sides.
    expectNear(darkRuns(page, Scan::Across, 30), {355, 698.75}, what + ": top panel sides");
    // The bottom panel: outline and strip lines, and its sides across the picture.
    expectNear(darkRuns(page, Scan::Down, 170), {60, 77.5, 469.5, 487}, what + ": bottom panel");
    expectNear(darkRuns(page, Scan::Across, 300), {5, 338.25, 355, 698.75}, what + ": both panels' sides");
}

} // namespace orv::test
