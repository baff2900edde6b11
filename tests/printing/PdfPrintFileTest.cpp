#include "printing/PdfPrintFile.h"
#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "support/PdfPages.h"
#include "support/PlatformFixture.h"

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

} // namespace
} // namespace orv::test
