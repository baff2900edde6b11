#include "platform/Printer.h"
#include "platform/Canvas.h"
#include "platform/PdfPrintBackEnd.h"
#include "platform/VbRuntime.h"
#include "support/FileSizeLimit.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace orv::test {
namespace {

class PrinterTest : public PlatformFixture {
  protected:
    Printer &printer() { return platform::printer(); }
};

int pdfPageCount(const QString &path)
{
    return QString::fromLatin1(test::fileContents(path)).count(QRegularExpression(QStringLiteral("/Type /Page\\b")));
}

// Hidden ones too: a temporary file left behind shows.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A folder of PDF files with a whole one, chosen.pdf, that a print is to replace.
class PdfFilePrinterTest : public PrinterTest {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        printer().printNextJobToFile(chosen);
        printer().canvas().print(QStringLiteral("old"));
        printer().endDoc();
        ASSERT_EQ(pdfPageCount(chosen), 1);
    }
    // The pages of these texts, drawn through the printer, as one job.
    PrintJob drawnJob(const QStringList &pageTexts)
    {
        for (qsizetype i = 0; i < pageTexts.size(); ++i) {
            if (i > 0)
                printer().newPage();
            printer().canvas().print(pageTexts[i]);
        }
        PrintJob job;
        job.paper = QSizeF(11906, 16838);
        job.dpi = printer().dotsPerInch();
        job.pages = printer().pages();
        printer().killDoc();
        return job;
    }

    const QString folder = tempPath(QStringLiteral("pdf"));
    const QString chosen = QDir(folder).filePath(QStringLiteral("chosen.pdf"));
    const QString numbered = QDir(folder).filePath(QStringLiteral("Orvanta print 001.pdf"));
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

// Each way a PDF file is written: while the job or the run is under way the
// target holds what it held (the old whole file, or nothing), and at its end
// the new file; a job dropped under way leaves the target as it was. No
// temporary file stays behind.
TEST_F(PdfFilePrinterTest, APdfFileTakesItsPlaceOnlyWhenWhole)
{
    const struct {
        const char *name;
        QString target;
        std::function<void()> begin;
        std::function<void()> endJob; // the job's pages are drawn; the run goes on
        std::function<void()> end;
        bool streams; // a job of it can be dropped half way
    } ways[] = {
        {"the print dialog's file", chosen, [&] { printer().printNextJobToFile(chosen); }, [] {},
         [&] { printer().endDoc(); }, true},
        {"a run of jobs", chosen, [&] { printer().beginFileRun(chosen); }, [&] { printer().endDoc(); },
         [&] { printer().endFileRun(); }, false},
        {"the PDF back end's next file", numbered,
         [&] { printer().setBackEnd(std::make_unique<PdfPrintBackEnd>(folder)); }, [] {}, [&] { printer().endDoc(); },
         true},
    };
    for (const auto &way : ways) {
        for (const bool dropped : {true, false}) {
            SCOPED_TRACE(std::string(way.name) + (dropped ? ", dropped" : ""));
            if (dropped && !way.streams)
                continue;
            const test::PathSnapshot before = test::snapshotOf(way.target);
            const QStringList filesBefore = filesIn(folder);
            way.begin();
            printer().canvas().print(QStringLiteral("first"));
            printer().newPage();
            printer().canvas().print(QStringLiteral("second"));
            if (dropped) {
                printer().killDoc();
                EXPECT_EQ(test::snapshotOf(way.target), before);
                EXPECT_EQ(filesIn(folder), filesBefore);
                continue;
            }
            way.endJob();
            EXPECT_EQ(test::snapshotOf(way.target), before);
            way.end();
            EXPECT_EQ(pdfPageCount(way.target), 2);
            QStringList filesAfter = QStringList(filesBefore) << QFileInfo(way.target).fileName();
            filesAfter.removeDuplicates();
            filesAfter.sort(Qt::CaseInsensitive);
            EXPECT_EQ(filesIn(folder), filesAfter);
        }
    }
}

// A run dropped before its end, or one of whose jobs failed with some of its
// pages written, cannot give a whole file: the old one stays.
TEST_F(PdfFilePrinterTest, ARunThatDoesNotEndWholeLeavesTheOldFile)
{
    const test::PathSnapshot before = test::snapshotOf(chosen);
    const PrintJob good = drawnJob({QStringLiteral("good")});
    PrintJob failing = drawnJob({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    failing.pages[1].calls.last().draw = [](CanvasSurface &) { throw vb::VbError(vb::DeviceIoError); };
    {
        PdfRunFile dropped(chosen);
        dropped.add(good);
    }
    EXPECT_EQ(test::snapshotOf(chosen), before);

    // A job failing after another is in ends the run: it says so once, then
    // takes the rest without a word and puts nothing out.
    PdfRunFile run(chosen);
    run.add(good);
    try {
        run.add(failing);
        ADD_FAILURE() << "the failing job went in";
    } catch (const vb::FileWriteError &error) {
        EXPECT_TRUE(error.endsPrint());
        EXPECT_EQ(error.number(), vb::DeviceIoError);
    }
    EXPECT_NO_THROW(run.add(good));
    EXPECT_NO_THROW(run.finish());
    EXPECT_EQ(test::snapshotOf(chosen), before);
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("chosen.pdf")});

    // Failing first, it leaves the run as if begun afresh, for the same job to go in again.
    PdfRunFile again(chosen);
    try {
        again.add(failing);
        ADD_FAILURE() << "the failing job went in";
    } catch (const vb::FileWriteError &error) {
        EXPECT_FALSE(error.endsPrint());
    }
    failing.pages.removeAt(1);
    again.add(failing);
    again.finish();
    EXPECT_EQ(pdfPageCount(chosen), 2);
}

TEST_F(PdfFilePrinterTest, ARunBegunWhileOneIsOpenEndsThatOneFirst)
{
    const QString first = QDir(folder).filePath(QStringLiteral("first.pdf"));
    const QString second = QDir(folder).filePath(QStringLiteral("second.pdf"));
    printer().beginFileRun(first);
    printer().canvas().print(QStringLiteral("first run"));
    printer().endDoc();
    printer().beginFileRun(second);
    printer().canvas().print(QStringLiteral("second run"));
    printer().newPage();
    printer().canvas().print(QStringLiteral("second run"));
    printer().endDoc();
    printer().endFileRun();
    EXPECT_EQ(pdfPageCount(first), 1);
    EXPECT_EQ(pdfPageCount(second), 2);
}

// The earlier run's file fails as the next run begins (the disk is full for
// its last bytes): the failure is told there, naming that file, which stays
// as it was, and the new run is under way all the same.
TEST_F(PdfFilePrinterTest, ARunBegunWhileTheEarlierRunsFileFailsTellsThatFailure)
{
    const QString second = QDir(folder).filePath(QStringLiteral("second.pdf"));
    const test::PathSnapshot before = test::snapshotOf(chosen);
    printer().beginFileRun(chosen);
    printer().canvas().print(QStringLiteral("first run"));
    printer().endDoc();
    try {
        const test::FileSizeLimit full(1);
        printer().beginFileRun(second);
        ADD_FAILURE() << "the earlier run's failure went untold";
    } catch (const vb::FileWriteError &error) {
        EXPECT_EQ(error.number(), vb::DiskFull);
        EXPECT_EQ(error.path(), chosen);
    }
    EXPECT_EQ(test::snapshotOf(chosen), before);
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("chosen.pdf")});

    printer().canvas().print(QStringLiteral("second run"));
    printer().endDoc();
    printer().endFileRun();
    EXPECT_EQ(pdfPageCount(second), 1);
}

// A page of noise does not fit on a nearly full disk: every way of writing a PDF file says so with the
// runtime's "Disk full", and the old file stays (or no file comes).
TEST_F(PdfFilePrinterTest, AFullDiskFailsTheFileAndLeavesTheOldOne)
{
    const QImage noise = test::noisePicture(256);
    const auto drawPages = [&](int pages) {
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                printer().newPage();
            printer().canvas().paintPicture(noise, QPointF(0, 0));
        }
    };
    const struct {
        const char *name;
        QString target;
        std::function<void()> print;
    } ways[] = {
        {"the print dialog's file, page by page", chosen,
         [&] {
             printer().printNextJobToFile(chosen);
             drawPages(3);
             printer().endDoc();
         }},
        {"the print dialog's file, one page", chosen,
         [&] {
             printer().printNextJobToFile(chosen);
             drawPages(1);
             printer().endDoc();
         }},
        {"a run of jobs", chosen,
         [&] {
             printer().beginFileRun(chosen);
             drawPages(1);
             printer().endDoc();
             drawPages(1);
             printer().endDoc();
             printer().endFileRun();
         }},
        {"the PDF back end's next file", numbered,
         [&] {
             printer().setBackEnd(std::make_unique<PdfPrintBackEnd>(folder));
             drawPages(2);
             printer().endDoc();
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        const test::PathSnapshot before = test::snapshotOf(way.target);
        int failure = 0;
        {
            const test::FileSizeLimit nearlyFull(64 * 1024);
            try {
                way.print();
            } catch (const vb::VbError &error) {
                failure = error.number();
            }
            printer().killDoc();
            try {
                printer().endFileRun();
            } catch (const vb::VbError &) {
            }
        }
        EXPECT_EQ(failure, vb::DiskFull);
        EXPECT_EQ(test::snapshotOf(way.target), before);
        EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("chosen.pdf")});
    }
}

} // namespace
} // namespace orv::test
