#include "PrintJobFixture.h"
#include "platform/PdfPrintBackEnd.h"
#include "printing/PreviewPrint.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <functional>

namespace orv::test {
namespace {

constexpr int kPdfPixelsPerPoint = 4;
const QString kNoPrinterText = QStringLiteral("There is no printer to print on.\r\nChoose \"Print to File (PDF)\" in "
                                              "the Print dialog (Printing > Print) to print into a PDF file.");

// Where a column (down) or a row (across) of the rendered page crosses dark
// lines, in points from the page's top or left: the middle of each dark run.
enum class Scan { Down, Across };
QList<double> darkRuns(const QImage &page, Scan scan, double atPoints)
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

void expectNear(const QList<double> &found, const QList<double> &expected, const char *what)
{
    ASSERT_EQ(found.size(), expected.size()) << what;
    for (qsizetype i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], 0.5) << what << " line " << i;
}

class InsertSetPdfTest : public PrintJobFixture {
  protected:
    QImage renderedPage(const QString &pdf)
    {
        const QString prefix = tempPath(QStringLiteral("page"));
        QProcess pdftoppm;
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QString::number(72 * kPdfPixelsPerPoint), QStringLiteral("-gray"),
                        QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                        QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix});
        EXPECT_TRUE(pdftoppm.waitForFinished(30000)) << "pdftoppm (poppler-utils) is needed";
        return QImage(prefix + QStringLiteral(".png"));
    }
    // The output of one of poppler's tools.
    QString poppler(const QString &tool, const QStringList &arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString() << " (poppler-utils) is needed";
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

TEST_F(InsertSetPdfTest, SharedPageLinesLieWhereTheLayoutPutsThem)
{
    auto backEnd = std::make_unique<PdfPrintBackEnd>(tempPath(QStringLiteral("pdf")));
    const PdfPrintBackEnd *pdf = backEnd.get();
    printer().setBackEnd(std::move(backEnd));

    asPrtunld(host);

    ASSERT_FALSE(pdf->lastFile().isEmpty());
    EXPECT_EQ(QDir(tempPath(QStringLiteral("pdf"))).entryList(QDir::Files).size(), 1);
    const QImage page = renderedPage(pdf->lastFile());
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()); // landscape

    // The top panel: outline and fold lines, beside the picture.
    expectNear(darkRuns(page, Scan::Down, 355.25), {5, 55.5, 107.5, 452.5, 501.25, 555}, "top panel");
    // Across the page above the bottom panel: the top panel's two sides.
    expectNear(darkRuns(page, Scan::Across, 30), {355, 698.75}, "top panel sides");
    // The bottom panel: outline and strip lines, and its sides across the picture.
    expectNear(darkRuns(page, Scan::Down, 170), {60, 77.5, 469.5, 487}, "bottom panel");
    expectNear(darkRuns(page, Scan::Across, 300), {5, 338.25, 355, 698.75}, "both panels' sides");
}

TEST_F(InsertSetPdfTest, PicturesArePrintedPixelForPixel)
{
    // Colour edges between single pixels: any lossy encoding bleeds them.
    QImage sharp(270, 270, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0), qRgb(0, 0, 0)};
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            sharp.setPixel(x, y, colours[(x + 2 * (y / 3)) % 5]);
    host.design.topPicture = sharp;
    auto backEnd = std::make_unique<PdfPrintBackEnd>(tempPath(QStringLiteral("pdf")));
    const PdfPrintBackEnd *pdf = backEnd.get();
    printer().setBackEnd(std::move(backEnd));

    asPrtunld(host);

    ASSERT_FALSE(pdf->lastFile().isEmpty());
    const QString list = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf->lastFile()});
    EXPECT_FALSE(list.contains(QLatin1String("jpeg"))) << list.toStdString();
    const QString prefix = tempPath(QStringLiteral("pictures/p"));
    QDir().mkpath(tempPath(QStringLiteral("pictures")));
    poppler(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf->lastFile(), prefix});
    QImage printed;
    for (const QFileInfo &file : QDir(tempPath(QStringLiteral("pictures"))).entryInfoList(QDir::Files))
        if (const QImage image(file.filePath()); image.size() == sharp.size())
            printed = image.convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(printed.isNull()) << list.toStdString();
    int differing = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            differing += printed.pixel(x, y) != sharp.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(InsertSetPdfTest, WithoutAPrinterPrintGoesToTheChosenFileOrRefusesClearly)
{
    PrinterDevice none = RecordingPrintBackEnd::standardDevice();
    none.name.clear();
    usePrinter(none);
    const QString pdf = tempPath(QStringLiteral("insert.pdf"));
    const struct {
        const char *name;
        Answer answer;
        bool fileWritten;
    } cases[] = {
        {"no printer and no file", Answer::enter(), false},
        {"print to file", Answer::printToFile(pdf), true},
    };
    for (const auto &c : cases) {
        dialogs().clear();
        dialogs().queue(c.answer);
        if (!c.fileWritten)
            dialogs().queue(Answer::enter());
        PrintAllPictures(host);
        EXPECT_TRUE(jobs().isEmpty()) << c.name;
        EXPECT_EQ(QFile::exists(pdf), c.fileWritten) << c.name;
        const QList<Prompt> &p = dialogs().prompts();
        ASSERT_EQ(p.size(), c.fileWritten ? 1 : 2) << c.name;
        if (!c.fileWritten) {
            EXPECT_EQ(p[1].text, kNoPrinterText) << c.name;
        }
    }
    EXPECT_TRUE(poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).contains(QLatin1String("270")));
    // The file was chosen for that job alone.
    QFile::remove(pdf);
    usePrinter(RecordingPrintBackEnd::standardDevice());
    dialogs().queue(Answer::enter());
    PrintAllPictures(host);
    EXPECT_EQ(jobs().size(), 1);
    EXPECT_FALSE(QFile::exists(pdf));
}

// The prints that ask no printer of the user say the same plainly instead of
// ending in a printer error.
TEST_F(InsertSetPdfTest, PrintsWithoutADialogRefuseClearlyWithoutAPrinter)
{
    PrinterDevice none = RecordingPrintBackEnd::standardDevice();
    none.name.clear();
    usePrinter(none);
    const struct {
        const char *name;
        std::function<void()> print;
    } cases[] = {
        {"unattended", [this] { asPrtunld(host); }},
        {"preview's top panel", [this] { PrintTopPanel(host); }},
        {"preview's bottom panel", [this] { PrintBottomPanel(host); }},
    };
    for (const auto &c : cases) {
        dialogs().clear();
        dialogs().queue(Answer::enter());
        c.print();
        EXPECT_TRUE(jobs().isEmpty()) << c.name;
        const QList<Prompt> &p = dialogs().prompts();
        ASSERT_EQ(p.size(), 1) << c.name;
        EXPECT_EQ(p[0].text, kNoPrinterText) << c.name;
    }
}

} // namespace
} // namespace orv::test
