#include "printing/PdfPrintFile.h"
#include "common/ErrorBoxStep.h"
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
    // The end of a document as the prints make it, under the unattended print's error box.
    void endDocument()
    {
        printer().endDocThrough([](const std::function<void()> &end) {
            return PrintStepRunner(PrintStepRunner::ErrorBox::Short).run(end);
        });
    }
    using Ask = std::function<int(int number, const QString &description)>;
    // The print's error box answered answer at first and Ignore after, with
    // the numbers it told kept in asked; before a Retry the folder is back.
    static Ask answeringFirst(MsgBoxResult answer, const QString &folder, QList<int> &asked)
    {
        return [answer, folder, &asked](int number, const QString &) {
            asked << number;
            if (answer == vbRetry)
                QDir().mkpath(folder);
            return asked.size() == 1 ? answer : vbIgnore;
        };
    }
    void endDocumentThrough(const Ask &ask)
    {
        printer().endDocThrough(
            [&](const std::function<void()> &end) { return runStepUnderErrorBox(end, ask) == StepOutcome::Done; });
    }
    // A file of the pages "first", "second" and "third".
    static void expectTheThreePages(const QString &pdf)
    {
        const QStringList pages = pdfPageTexts(pdf);
        ASSERT_EQ(pages.size(), 3);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("first")));
        EXPECT_TRUE(pages[2].contains(QStringLiteral("third")));
    }
    // The message boxes since the first n prompts.
    QList<Prompt> boxesAfter(qsizetype n) { return dialogs().prompts().mid(n); }
    QString loggedText() { return QString::fromUtf8(test::fileContents(programPath(QStringLiteral("Errorlog.dat")))); }
};

// The texts of the plain words a print into a file that failed part way is told in.
void expectToldEnded(const Prompt &box, const QString &pdf)
{
    EXPECT_EQ(box.style, vbOKOnly + vbExclamation) << "no Retry: the pages in the file are lost";
    for (const QString &words :
         {QStringLiteral("Disk full"), pdf + QStringLiteral(" could not be written"), QStringLiteral("has ended")})
        EXPECT_TRUE(box.text.contains(words)) << box.text.toStdString();
    // Only a file that stands is said to be kept.
    EXPECT_EQ(box.text.contains(QStringLiteral("left as it was")), QFileInfo::exists(pdf)) << box.text.toStdString();
}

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
        // The same; the end of the run says nothing more.
        {"several documents", PdfPrintFile::Jobs::Several, {vbAbort}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(log);
        const test::PathSnapshot before = test::snapshotOf(pdf);
        const qsizetype promptsBefore = dialogs().prompts().size();
        dialogs().queue({Answer::saveAs(pdf, 1), Answer::button(vbYes)});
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
        const QList<Prompt> told = dialogs().prompts().mid(promptsBefore + 2);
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

// A file chosen without a name, empty or a folder's with its slash, is no
// file: the print says why, in the words every save command uses, with no
// gap where a name would stand, and writes nothing.
TEST_F(PdfPrintFileTest, AFileChosenWithoutANameIsToldWhyItIsNoFile)
{
    useNoPrinter();
    const QString folder = tempPath(QStringLiteral("out/"));
    const struct {
        QString chosen;
        QString why;
    } cases[] = {
        {QString(), QStringLiteral("No file name was given.")},
        {folder,
         QStringLiteral("The name ") + folder + QStringLiteral(" ends in a slash, so it names a folder, not a file.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        const qsizetype promptsBefore = dialogs().prompts().size();
        dialogs().queue({Answer::saveAs(c.chosen, 1), Answer::button(vbAbort)});
        {
            PdfPrintFile file(QStringLiteral("Orvanta fonts.pdf"), PdfPrintFile::Jobs::Several);
            ASSERT_TRUE(file.choose());
            printer().canvas().print(QStringLiteral("first"));
            try {
                endDocument();
            } catch (const PrintAborted &) {
            }
        }
        const QList<Prompt> told = boxesAfter(promptsBefore + 1);
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].text.toStdString(),
                  (QStringLiteral("Error 52: Bad file name or number\n") + c.why).toStdString());
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
}

// A job streaming into the print dialog's file fails on a later page (a
// nearly full disk): the pages in the file went with it. The rest of the job
// goes nowhere, least of all to the printer, however its statements go on,
// and the next job is the printer's again, whole.
TEST_F(PdfPrintFileTest, AJobWhoseFileFailsPartWaySendsNothingElsewhere)
{
    const QString folder = tempPath(QStringLiteral("out"));
    const QString pdf = QDir(folder).filePath(QStringLiteral("chosen.pdf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QImage noise = test::noisePicture(256);
    using Run = std::function<void(const std::function<void()> &statement)>;
    // Four pages of noise, statement by statement through run.
    const auto printJob = [&](const Run &run) {
        for (int page = 0; page < 4; ++page) {
            if (page > 0)
                run([&] { printer().newPage(); });
            run([&] { printer().canvas().paintPicture(noise, QPointF(0, 0)); });
        }
        run([&] { printer().endDoc(); });
    };
    const auto letGo = [](const std::function<void()> &statement) {
        try {
            statement();
        } catch (const vb::VbError &) {
        }
    };
    const struct {
        const char *name;
        std::function<void()> print;
        bool told;
    } cases[] = {
        // The box stops the print, which ends its document as far as it was drawn.
        {"under the print's error box",
         [&] {
             try {
                 printJob([](const std::function<void()> &statement) {
                     PrintStepRunner(PrintStepRunner::ErrorBox::Short).run(statement);
                 });
             } catch (const PrintAborted &) {
                 printer().endDoc();
             }
         },
         true},
        // As Ignore does, and Retry then Ignore.
        {"each failure let go", [&] { printJob(letGo); }, false},
        {"each failing statement tried again, then let go",
         [&] {
             printJob([&](const std::function<void()> &statement) {
                 try {
                     statement();
                 } catch (const vb::VbError &) {
                     letGo(statement);
                 }
             });
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        printBackEnd().jobs.clear();
        const qsizetype promptsBefore = dialogs().prompts().size();
        if (c.told)
            dialogs().queue(Answer::enter());
        {
            const test::FileSizeLimit nearlyFull(64 * 1024);
            printer().printNextJobToFile(pdf);
            c.print();
        }
        EXPECT_TRUE(printBackEnd().jobs.isEmpty());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        const QList<Prompt> told = boxesAfter(promptsBefore);
        ASSERT_EQ(told.size(), c.told ? 1 : 0);
        if (c.told)
            expectToldEnded(told[0], pdf);

        printer().canvas().print(QStringLiteral("next"));
        printer().endDoc();
        ASSERT_EQ(printBackEnd().jobs.size(), 1);
        EXPECT_EQ(printBackEnd().jobs[0].pages.size(), 1);
    }
}

// A run whose file cannot be begun: answered Ignore, the failure is told once,
// with its one log line, and the rest of the run goes nowhere without a word.
TEST_F(PdfPrintFileTest, ARunWhoseFileCannotBeBegunIsToldOnceWhenLetGo)
{
    useNoPrinter();
    const QString blocker = writeFile(tempPath(QStringLiteral("blocker")), "not a folder");
    const struct {
        const char *name;
        QString pdf;
    } cases[] = {
        {"its folder is gone", tempPath(QStringLiteral("gone/fonts.pdf"))},
        {"its folder is a file", tempPath(QStringLiteral("blocker/fonts.pdf"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(programPath(QStringLiteral("Errorlog.dat")));
        const test::PathSnapshot blocking = test::snapshotOf(blocker);
        const qsizetype promptsBefore = dialogs().prompts().size() + 1;
        dialogs().queue({Answer::saveAs(c.pdf, 1), Answer::button(vbIgnore)});
        {
            PdfPrintFile file(QStringLiteral("Orvanta fonts.pdf"), PdfPrintFile::Jobs::Several);
            ASSERT_TRUE(file.choose());
            for (const QString &text : {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}) {
                printer().canvas().print(text);
                endDocument();
            }
        }
        const QList<Prompt> told = boxesAfter(promptsBefore);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].text.contains(c.pdf + QStringLiteral(" could not be written")))
            << told[0].text.toStdString();
        EXPECT_EQ(loggedText().count(QStringLiteral("FileWrite")), 1) << loggedText().toStdString();
        EXPECT_FALSE(QFileInfo::exists(tempPath(QStringLiteral("gone"))));
        EXPECT_EQ(test::snapshotOf(blocker), blocking);
        EXPECT_TRUE(printBackEnd().jobs.isEmpty());
    }
}

// One document streaming into a file that cannot be begun (its folder is
// gone) fails at its first new page. Let go, the failure is told once and
// the rest of the document goes nowhere, also when the document ends on the
// page after, drawn on or not: its end is no second try of the file.
// Tried again once the folder is back, the document goes into the file whole.
TEST_F(PdfPrintFileTest, ADocumentWhoseFileCannotBeBegunIsToldOnceAndRetryWritesItWhole)
{
    useNoPrinter();
    const QString folder = tempPath(QStringLiteral("gone"));
    const QString pdf = QDir(folder).filePath(QStringLiteral("icons.pdf"));
    const QStringList texts{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")};
    const struct {
        const char *name;
        MsgBoxResult answer;
        QStringList pages; // an empty text: a page with nothing drawn
    } cases[] = {
        {"let go", vbIgnore, texts},
        {"let go, ended on the page after", vbIgnore, texts.mid(0, 2)},
        {"let go, ended on the new page at once", vbIgnore, {texts[0], QString()}},
        {"tried again", vbRetry, texts},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<int> asked;
        const Ask ask = answeringFirst(c.answer, folder, asked);
        const auto run = [&](const std::function<void()> &statement) { runStepUnderErrorBox(statement, ask); };
        dialogs().queue(Answer::saveAs(pdf, 1));
        PdfPrintFile file(QStringLiteral("Orvanta icons.pdf"), PdfPrintFile::Jobs::One);
        ASSERT_TRUE(file.choose());
        for (qsizetype i = 0; i < c.pages.size(); ++i) {
            if (i > 0)
                run([&] { printer().newPage(); });
            if (!c.pages[i].isEmpty())
                run([&] { printer().canvas().print(c.pages[i]); });
        }
        endDocumentThrough(ask);
        EXPECT_EQ(asked, QList<int>{vb::PathNotFound});
        EXPECT_TRUE(printBackEnd().jobs.isEmpty());
        if (c.answer == vbIgnore)
            EXPECT_FALSE(QFileInfo::exists(folder));
        else
            expectTheThreePages(pdf);
    }
}

// Retry once the cause is gone (the folder is back) goes on with the run, whose file is written whole.
TEST_F(PdfPrintFileTest, RetryOnceTheFolderIsBackWritesTheRunWhole)
{
    useNoPrinter();
    const QString folder = tempPath(QStringLiteral("gone"));
    const QString pdf = QDir(folder).filePath(QStringLiteral("fonts.pdf"));
    dialogs().queue(Answer::saveAs(pdf, 1));
    QList<int> asked;
    const Ask ask = answeringFirst(vbRetry, folder, asked);
    {
        PdfPrintFile file(QStringLiteral("Orvanta fonts.pdf"), PdfPrintFile::Jobs::Several);
        ASSERT_TRUE(file.choose());
        for (const QStringList &document :
             {QStringList{QStringLiteral("first")}, QStringList{QStringLiteral("second"), QStringLiteral("third")}}) {
            for (qsizetype i = 0; i < document.size(); ++i) {
                if (i > 0)
                    printer().newPage();
                printer().canvas().print(document[i]);
            }
            endDocumentThrough(ask);
        }
    }
    EXPECT_EQ(asked, QList<int>{vb::PathNotFound});
    expectTheThreePages(pdf);
}

// A run whose file fails after a document went into it cannot get that one
// back: the box says so, without a Retry, the print stops and the run is
// ended, and the old file stays.
TEST_F(PdfPrintFileTest, ARunWhoseFileFailsPartWaySaysSoOnceAndKeepsTheOldFile)
{
    useNoPrinter();
    const QString pdf = writeFile(tempPath(QStringLiteral("out/chosen.pdf")), "%PDF-1.4 the old file");
    const test::PathSnapshot before = test::snapshotOf(pdf);
    const qsizetype promptsBefore = dialogs().prompts().size() + 2;
    dialogs().queue({Answer::saveAs(pdf, 1), Answer::button(vbYes), Answer::enter()});
    bool stopped = false;
    {
        const test::FileSizeLimit nearlyFull(64 * 1024);
        PdfPrintFile file(QStringLiteral("Orvanta fonts.pdf"), PdfPrintFile::Jobs::Several);
        ASSERT_TRUE(file.choose());
        try {
            printer().canvas().print(QStringLiteral("first"));
            endDocument();
            printer().canvas().paintPicture(test::noisePicture(256), QPointF(0, 0));
            endDocument();
        } catch (const PrintAborted &) {
            stopped = true;
        }
        // A print that went on would put nothing more in.
        printer().canvas().print(QStringLiteral("third"));
        endDocument();
    }
    EXPECT_TRUE(stopped);
    const QList<Prompt> told = boxesAfter(promptsBefore);
    ASSERT_EQ(told.size(), 1);
    expectToldEnded(told[0], pdf);
    EXPECT_EQ(loggedText().count(QStringLiteral("FileWrite")), 1);
    EXPECT_EQ(test::snapshotOf(pdf), before);
    EXPECT_EQ(QDir(tempPath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("chosen.pdf")});
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
}

} // namespace
} // namespace orv::test
