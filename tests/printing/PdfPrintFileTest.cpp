#include "printing/PdfPrintFile.h"
#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "printing/PrintStepRunner.h"
#include "support/FileSizeLimit.h"
#include "support/OutsideFiles.h"
#include "support/PdfPages.h"
#include "support/PlatformFixture.h"
#include "support/TestData.h"

#include <QDir>

namespace orv::test {
namespace {

class PdfPrintFileTest : public PlatformFixture {
  protected:
    Printer &printer() { return platform::printer(); }
    // One document of the given page texts.
    void printDocument(const QStringList &pages)
    {
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (i > 0)
                printer().newPage();
            printer().canvas().print(pages[i]);
        }
        printer().endDoc();
    }
};

// A print of one document, as an icon sheet print of 32,000 icons, keeps no
// ended page in memory: each goes into the file at once.
TEST_F(PdfPrintFileTest, OneDocumentStreamsIntoTheChosenFilePageByPage)
{
    useNoPrinter();
    const QString pdf = tempPath(QStringLiteral("icons.pdf"));
    dialogs().queue(Answer::saveAs(pdf, 1));
    {
        PdfPrintFile file(QStringLiteral("Orvanta icons.pdf"), PdfPrintFile::Jobs::One);
        ASSERT_TRUE(file.choose());
        for (const QString &text : {QStringLiteral("first"), QStringLiteral("second")}) {
            printer().canvas().print(text);
            printer().newPage();
            EXPECT_TRUE(printer().pages().isEmpty());
        }
        printer().canvas().print(QStringLiteral("third"));
        printer().endDoc();
    }
    const Prompt &asked = dialogs().last();
    EXPECT_EQ(QDir(asked.file.initialDir).filePath(asked.file.fileName),
              tempPath(QStringLiteral("home/Documents/Orvanta icons.pdf")));
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[2].contains(QStringLiteral("third")));
    EXPECT_FALSE(printer().hasOutput());
}

TEST_F(PdfPrintFileTest, SeveralDocumentsGoIntoTheFileUntilThePrintEnds)
{
    useNoPrinter();
    const QString pdf = tempPath(QStringLiteral("fonts.pdf"));
    dialogs().queue(Answer::saveAs(pdf, 1));
    {
        PdfPrintFile file(QStringLiteral("Orvanta fonts.pdf"), PdfPrintFile::Jobs::Several);
        ASSERT_TRUE(file.choose());
        printDocument({QStringLiteral("front")});
        printDocument({QStringLiteral("back"), QStringLiteral("last")});
        EXPECT_TRUE(printer().hasOutput());
    }
    EXPECT_FALSE(printer().hasOutput());
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("back")));
}

TEST_F(PdfPrintFileTest, OnAPrinterNothingIsAskedAndACancelledFileIsNoPrint)
{
    PdfPrintFile onPrinter(QStringLiteral("Orvanta icons.pdf"), PdfPrintFile::Jobs::One);
    EXPECT_TRUE(onPrinter.choose());
    EXPECT_TRUE(dialogs().prompts().isEmpty());

    useNoPrinter();
    dialogs().queue(Answer::cancel());
    PdfPrintFile cancelled(QStringLiteral("Orvanta icons.pdf"), PdfPrintFile::Jobs::One);
    EXPECT_FALSE(cancelled.choose());
    EXPECT_FALSE(printer().hasOutput());
}

// On a nearly full disk the file of a print fails: the user is told in plain
// words which file could not be written, the error log keeps it, and the
// file that was there stays.
TEST_F(PdfPrintFileTest, AFileThatCouldNotBeWrittenIsToldAndLoggedAndTheOldOneStays)
{
    useNoPrinter();
    const QString pdf = writeFile(tempPath(QStringLiteral("out/chosen.pdf")), "%PDF-1.4 the old file");
    const QString log = programPath(QStringLiteral("Errorlog.dat"));
    const struct {
        const char *name;
        PdfPrintFile::Jobs jobs;
        QList<MsgBoxResult> answers;
    } cases[] = {
        // The print's error box; Abort stops it.
        {"one document", PdfPrintFile::Jobs::One, {vbAbort}},
        // The same, and the end of the run, which has no print left to stop.
        {"several documents", PdfPrintFile::Jobs::Several, {vbAbort, vbOK}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(log);
        const test::PathSnapshot before = test::snapshotOf(pdf);
        const qsizetype promptsBefore = dialogs().prompts().size();
        dialogs().queue(Answer::saveAs(pdf, 1));
        for (const MsgBoxResult answer : c.answers)
            dialogs().queue(Answer::button(answer));
        {
            const test::FileSizeLimit nearlyFull(64 * 1024);
            PdfPrintFile file(QStringLiteral("Orvanta fonts.pdf"), c.jobs);
            ASSERT_TRUE(file.choose());
            printer().canvas().paintPicture(test::noisePicture(256), QPointF(0, 0));
            try {
                printer().endDocThrough([](const std::function<void()> &end) {
                    return PrintStepRunner(PrintStepRunner::ErrorBox::Short).run(end);
                });
            } catch (const PrintAborted &) {
            }
        }
        const QList<Prompt> told = dialogs().prompts().mid(promptsBefore + 1);
        ASSERT_EQ(told.size(), c.answers.size());
        for (const Prompt &box : told) {
            EXPECT_TRUE(box.text.contains(QStringLiteral("Disk full"))) << box.text.toStdString();
            EXPECT_TRUE(box.text.contains(pdf + QStringLiteral(" could not be written"))) << box.text.toStdString();
        }
        const QString logged = QString::fromUtf8(test::fileContents(log));
        EXPECT_TRUE(logged.contains(QStringLiteral("Disk full"))) << logged.toStdString();
        EXPECT_TRUE(logged.contains(pdf)) << logged.toStdString();
        EXPECT_EQ(test::snapshotOf(pdf), before);
        EXPECT_EQ(QDir(tempPath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("chosen.pdf")});
    }
}

} // namespace
} // namespace orv::test
