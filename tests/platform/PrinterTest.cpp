#include "platform/Printer.h"
#include "platform/Canvas.h"
#include "platform/PdfPrintBackEnd.h"
#include "platform/VbRuntime.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace orv::test {
namespace {

class PrinterTest : public PlatformFixture {
  protected:
    Printer &printer() { return platform::printer(); }
};

TEST_F(PrinterTest, AJobHasPagesOnlyWhereSomethingWasDrawn)
{
    Canvas &out = printer().canvas();
    printer().newPage();
    printer().endDoc();
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());

    out.line(QPointF(100, 100), QPointF(200, 100));
    printer().newPage();
    printer().newPage();
    out.pset(QPointF(5, 5));
    printer().endDoc();
    ASSERT_EQ(printBackEnd().jobs.size(), 1);
    EXPECT_EQ(printBackEnd().jobs[0].pages.size(), 2);
    EXPECT_EQ(printBackEnd().jobs[0].pages[0].describe(),
              QStringList{QStringLiteral("line (100,100) (200,100) #ff000000 1 0 13")});

    out.line(QPointF(0, 0), QPointF(10, 10));
    printer().killDoc();
    printer().endDoc();
    EXPECT_EQ(printBackEnd().jobs.size(), 1);
    EXPECT_TRUE(printer().pages().isEmpty());
}

TEST_F(PrinterTest, MeasuresFollowTheSheetItsMarginsAndTheOrientation)
{
    PrinterDevice device = RecordingPrintBackEnd::standardDevice();
    device.paper = QSizeF(12240, 15840);
    device.margins = QMarginsF(360, 180, 240, 120);
    device.dpi = 600;
    usePrinter(device);

    EXPECT_EQ(printer().width(), 12240);
    EXPECT_EQ(printer().offsetLeft(), 360);
    EXPECT_EQ(printer().printableWidth(), 12240 - 600);
    EXPECT_EQ(printer().printableHeight(), 15840 - 300);
    EXPECT_EQ(printer().dotsPerInch(), 600);
    // The canvas's origin is the printable area's corner, at the printer's dots.
    printer().canvas().pset(QPointF(1440, 720));
    EXPECT_TRUE(printer().pages()[0].describe()[0].startsWith(QStringLiteral("pixel (600,300)")));
    EXPECT_EQ(printer().canvas().scaleWidth(), 12240 - 600);

    printer().setOrientation(kLandscape);
    EXPECT_EQ(printer().width(), 15840);
    EXPECT_EQ(printer().height(), 12240);
    EXPECT_EQ(printer().printableWidth(), 15840 - 300);
    EXPECT_EQ(printer().canvas().scaleWidth(), 15840 - 300);
}

TEST_F(PrinterTest, PaperCodesPropertyErrorsAndRefusals)
{
    printer().setPaperSize(1);
    EXPECT_EQ(printer().paperSize(), 1);
    EXPECT_NEAR(printer().width(), 12240, 1);
    EXPECT_NEAR(printer().height(), 15840, 1);

    const auto errorOf = [](const std::function<void()> &set) {
        try {
            set();
        } catch (const vb::VbError &e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(errorOf([&] { printer().setPaperSize(kPaperSizeNone); }), vb::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { printer().setOrientation(3); }), vb::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { printer().setCopies(0); }), vb::InvalidPropertyValue);
    printBackEnd().refused = {PrinterProperty::Copies};
    EXPECT_EQ(errorOf([&] { printer().setCopies(2); }), vb::PrinterError);
    EXPECT_EQ(printer().copies(), 1);
    // Settings stay from job to job, and across printers.
    printer().setColorMode(kColorModeMonochrome);
    usePrinter(RecordingPrintBackEnd::standardDevice());
    EXPECT_EQ(printer().colorMode(), kColorModeMonochrome);
}

TEST_F(PrinterTest, APrinterChosenInADialogBecomesTheDeviceWhereTheBackEndPrintsOnIt)
{
    printBackEnd().choosing = true;
    printer().canvas().pset(QPointF(0, 0));
    printer().killDoc();
    const PrinterDevice chosen{QStringLiteral("Office"), 1, QSizeF(12240, 15840), QMarginsF(360, 180, 240, 120), 600};
    printer().chooseDevice(chosen);
    EXPECT_EQ(printer().deviceName(), QStringLiteral("Office"));
    EXPECT_EQ(printer().dotsPerInch(), 600);
    EXPECT_EQ(printer().offsetLeft(), 360);
    // The drawing that follows lands at the chosen printer's dots.
    printer().canvas().pset(QPointF(1440, 720));
    EXPECT_TRUE(printer().pages()[0].describe()[0].startsWith(QStringLiteral("pixel (600,300)")));
    EXPECT_EQ(printer().canvas().scaleWidth(), 12240 - 600);
}

TEST_F(PrinterTest, PdfFilesAreNumberedAndRepeatThePagesForEachCopy)
{
    const QString folder = tempPath(QStringLiteral("pdf"));
    auto backEnd = std::make_unique<PdfPrintBackEnd>(folder);
    const PdfPrintBackEnd *pdf = backEnd.get();
    printer().setBackEnd(std::move(backEnd));
    EXPECT_EQ(printer().dotsPerInch(), 1440);
    EXPECT_EQ(printer().offsetLeft(), 0);
    // A printer chosen in a dialog gives the files its sheet only.
    PrinterDevice chosen{QStringLiteral("Office"), 1, QSizeF(12240, 15840), QMarginsF(300, 300, 300, 300), 600};
    printer().chooseDevice(chosen);
    EXPECT_EQ(printer().width(), 12240);
    EXPECT_EQ(printer().dotsPerInch(), 1440);
    EXPECT_EQ(printer().offsetLeft(), 0);
    EXPECT_EQ(printer().deviceName(), QStringLiteral("PDF"));

    printer().setCopies(3);
    printer().canvas().line(QPointF(0, 0), QPointF(1440, 1440));
    printer().newPage();
    printer().canvas().line(QPointF(0, 0), QPointF(1440, 1440));
    printer().endDoc();
    printer().canvas().pset(QPointF(10, 10));
    printer().endDoc();

    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              QStringList({QStringLiteral("Orvanta print 001.pdf"), QStringLiteral("Orvanta print 002.pdf")}));
    EXPECT_TRUE(pdf->lastFile().endsWith(QStringLiteral("002.pdf")));
    QFile first(QDir(folder).filePath(QStringLiteral("Orvanta print 001.pdf")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(first.readAll());
    EXPECT_EQ(content.count(QRegularExpression(QStringLiteral("/Type /Page\\b"))), 6);
}

// A long job of one copy holds no page but the one under way: each ended
// page is already in its file, and a job dropped halfway leaves no file.
TEST_F(PrinterTest, AJobOfOneCopyGoesIntoItsPdfFilePageByPage)
{
    const QString folder = tempPath(QStringLiteral("pdf"));
    auto backEnd = std::make_unique<PdfPrintBackEnd>(folder);
    const PdfPrintBackEnd *pdf = backEnd.get();
    printer().setBackEnd(std::move(backEnd));
    const auto pageCount = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type /Page\\b")))
                   : -1;
    };
    const auto drawPages = [this](int pages) {
        for (int page = 0; page < pages; ++page) {
            if (page > 0) {
                printer().newPage();
                EXPECT_TRUE(printer().pages().isEmpty()) << page;
            }
            printer().canvas().line(QPointF(0, 0), QPointF(1440, 1440 + page));
        }
    };

    drawPages(5);
    printer().endDoc();
    EXPECT_TRUE(pdf->lastFile().endsWith(QStringLiteral("001.pdf")));
    EXPECT_EQ(pageCount(pdf->lastFile()), 5);

    drawPages(3);
    printer().killDoc();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Orvanta print 001.pdf")});

    const QString chosen = tempPath(QStringLiteral("chosen.pdf"));
    printer().printNextJobToFile(chosen);
    drawPages(4);
    printer().endDoc();
    EXPECT_EQ(pageCount(chosen), 4);
    EXPECT_TRUE(pdf->lastFile().endsWith(QStringLiteral("001.pdf")));

    // Another back end mid-job drops the job, which is partly in the old one.
    drawPages(2);
    usePrinter(RecordingPrintBackEnd::standardDevice());
    printer().endDoc();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Orvanta print 001.pdf")});
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
}

TEST_F(PrinterTest, WithoutAPrinterOnlyAFileRunTakesJobsAndItHoldsEveryJobOfThePrint)
{
    useNoPrinter();
    EXPECT_TRUE(printer().onlyFileOutput());
    EXPECT_FALSE(printer().hasOutput());
    EXPECT_EQ(printer().usableName(), QStringLiteral("Print to File (PDF)"));

    const QString file = tempPath(QStringLiteral("run.pdf"));
    printer().beginFileRun(file);
    EXPECT_TRUE(printer().hasOutput());
    printer().canvas().line(QPointF(0, 0), QPointF(1440, 1440));
    printer().newPage();
    printer().canvas().pset(QPointF(10, 10));
    printer().endDoc();
    // The second document, turned, comes after the first in the same file.
    printer().setOrientation(kLandscape);
    printer().canvas().pset(QPointF(20, 20));
    printer().endDoc();
    printer().endFileRun();
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(pdf.readAll());
    EXPECT_EQ(content.count(QRegularExpression(QStringLiteral("/Type /Page\\b"))), 3);
    EXPECT_EQ(content.count(QStringLiteral("/MediaBox [0 0 595.000000 842.000000]")), 2);
    EXPECT_EQ(content.count(QStringLiteral("/MediaBox [0 0 842.000000 595.000000]")), 1);

    // After the run a job goes where jobs go again.
    printer().canvas().pset(QPointF(30, 30));
    printer().endDoc();
    EXPECT_EQ(printBackEnd().jobs.size(), 1);
}

} // namespace
} // namespace orv::test
