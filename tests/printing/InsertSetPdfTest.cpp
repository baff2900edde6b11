/*
 * Tests printing of the insert set through the PDF back end, and with no printer at all. A test
 * that uses the PDF back end sets it on the printer, prints, and then checks the single file it
 * wrote. That file is either rendered or listed with poppler's pdfimages. The tests without a
 * printer queue dialog answers in advance and then check the prompts recorded and that the job
 * list stays empty.
 */
#include "PdfPageScan.h"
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

// Compared whole, with its CR-LF line break, against the box shown when there is no printer.
const QString kNoPrinterText = QStringLiteral("There is no printer to print on.\r\nChoose \"Print to File (PDF)\" in "
                                              "the Print dialog (Printing > Print) to print into a PDF file.");

class InsertSetPdfTest : public PrintJobFixture {
  protected:
    // The output of one of poppler's tools.
    QString poppler(const QString &tool, const QStringList &arguments)
    {
        // Only standard output is read. A tool that does not finish in 30 seconds fails the
        // expectation, and the text read so far is returned.
        QProcess process;
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString() << " (poppler-utils) is needed";
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

TEST_F(InsertSetPdfTest, SharedPageLinesLieWhereTheLayoutPutsThem)
{
    // The raw pointer is taken before ownership moves into the printer, so lastFile() can still be
    // read after the print.
    auto backEnd = std::make_unique<PdfPrintBackEnd>(tempPath(QStringLiteral("pdf")));
    const PdfPrintBackEnd *pdf = backEnd.get();
    printer().setBackEnd(std::move(backEnd));

    asPrtunld(host);

    ASSERT_FALSE(pdf->lastFile().isEmpty());
    // One print writes exactly one file into the folder.
    EXPECT_EQ(QDir(tempPath(QStringLiteral("pdf"))).entryList(QDir::Files).size(), 1);
    expectSharedPageLines(renderedPdfPage(pdf->lastFile(), tempPath(QStringLiteral("page"))), "PDF back end");
}

TEST_F(InsertSetPdfTest, PicturesArePrintedPixelForPixel)
{
    // Colour edges between single pixels: any lossy encoding bleeds them.
    QImage sharp(270, 270, QImage::Format_RGB32);
    // Colour index (x + 2·(y/3)) % 5 makes every pixel differ from its neighbour in the row, and
    // the pattern shifts by two every three rows. Row 0 runs red, green, blue, yellow, black; rows
    // 3 to 5 start at blue.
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
    // A jpeg entry in the list would mean a lossy picture.
    const QString list = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf->lastFile()});
    EXPECT_FALSE(list.contains(QLatin1String("jpeg"))) << list.toStdString();
    const QString prefix = tempPath(QStringLiteral("pictures/p"));
    QDir().mkpath(tempPath(QStringLiteral("pictures")));
    poppler(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf->lastFile(), prefix});
    QImage printed;
    // The extracted image of the same 270×270 size is taken, the last one if several match. It is
    // converted to RGB32 so that its pixels compare directly with sharp's.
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
    // Enter in the print dialog with no file chosen leads to the no-printer box, which takes a
    // second Enter: two prompts. Printing to a file shows only the dialog, and no job is recorded.
    useNoPrinter();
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
    // With a printer back, Enter prints to it and no file appears at the old path. The file choice
    // does not carry over to the next job.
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
    // Each of these prints shows one box with the no-printer text, answered by the queued Enter,
    // and records no job.
    useNoPrinter();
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
