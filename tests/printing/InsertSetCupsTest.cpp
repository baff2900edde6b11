#include "PdfPageScan.h"
#include "PrintJobFixture.h"
#include "platform/ui/SystemPrintBackEnd.h"
#include "printing/PreviewPrint.h"
#include "support/PrivateCupsQueue.h"

#include <QTransform>
#include <functional>

namespace orv::test {
namespace {

// The insert set printed on a real CUPS queue (cups-pdf) through the
// system printer, as a user with a printer prints.
class InsertSetCupsTest : public PrintJobFixture {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(queue.failure().isEmpty()) << queue.failure().toStdString();
        printer().setBackEnd(std::make_unique<SystemPrintBackEnd>());
        ASSERT_EQ(printer().deviceName(), PrivateCupsQueue::name());
    }
    void queueTool(const QString &tool, const QStringList &arguments)
    {
        const QString failed = queue.run(tool, arguments);
        ASSERT_TRUE(failed.isEmpty()) << tool.toStdString() << ": " << failed.toStdString();
    }
    // The printed page as it lies on the sheet: cups-pdf gives the sheet
    // upright, the landscape page turned onto it.
    QImage landscapePage(const QString &pdf)
    {
        const QImage page = renderedPdfPage(pdf, tempPath(QStringLiteral("page")));
        return page.width() >= page.height() ? page : page.transformed(QTransform().rotate(90));
    }

    PrivateCupsQueue queue;
};

TEST_F(InsertSetCupsTest, SharedPageLandsWhereThePdfBackEndPutsIt)
{
    // The queue's own defaults must not shrink the insert either.
    const struct {
        const char *name;
        QStringList queueDefaults;
    } cases[] = {
        {"the queue as installed", {}},
        {"a queue set to two pages a sheet, fitted to the page",
         {"-o", "number-up-default=2", "-o", "fit-to-page-default=true", "-o", "print-scaling-default=fit"}},
    };
    // The queue's ghostscript lets a picture's edge cover the hairline
    // beside it by a fraction of a point: the lines are measured alone.
    host.design.topExists = host.design.bottomExists = false;
    int printed = 0;
    for (const auto &c : cases) {
        if (!c.queueDefaults.isEmpty())
            queueTool(QStringLiteral("lpadmin"), QStringList{"-p", PrivateCupsQueue::name()} + c.queueDefaults);
        EXPECT_EQ(printer().offsetLeft(), 0) << c.name; // the queue's sheet is printable to its edges
        EXPECT_EQ(printer().offsetTop(), 0) << c.name;

        EXPECT_TRUE(asPrtunld(host)) << c.name;

        const QStringList files = queue.printedFiles();
        ASSERT_EQ(files.size(), ++printed) << c.name << "\n" << queue.logs().toStdString();
        expectSharedPageLines(landscapePage(files.last()), c.name);
        EXPECT_TRUE(dialogs().prompts().isEmpty()) << c.name;
    }
}

// A job the queue turns away shows the print's error box; nothing reaches
// the paper, and a job let go never comes out in front of the next one.
TEST_F(InsertSetCupsTest, AJobTheQueueRefusesShowsThePrinterErrorBox)
{
    const QString queueName = PrivateCupsQueue::name();
    const struct {
        const char *name;
        QString tool;
        QStringList refuse;
        QString undoTool;
        QStringList undo;
        QString reason;
    } refusals[] = {
        {"a queue that rejects jobs",
         "cupsreject",
         {"-r", "Paper jam in tray 2", queueName},
         "cupsaccept",
         {queueName},
         "is not accepting jobs (Paper jam in tray 2)"},
        // The job printed first has used the quota up: the queue refuses the next one as it comes.
        {"a queue over its quota",
         "lpadmin",
         {"-p", queueName, "-o", "job-quota-period=86400", "-o", "job-k-limit=1"},
         "lpadmin",
         {"-p", queueName, "-o", "job-quota-period=0", "-o", "job-k-limit=0"},
         "did not take the job (Quota limit reached.)"},
    };
    int unattendedPrinted = 0; // the unattended print tells whether its job went out
    const struct {
        const char *name;
        std::function<void()> print;
        QList<Answer> answers; // the print dialog's, then the error boxes'
        QString boxTitle;
        int boxes;
    } prints[] = {
        {"Printing > Print",
         [this] { PrintAllPictures(host); },
         {Answer::enter(), Answer::button(vbRetry), Answer::button(vbAbort)},
         "Orvanta Printing Error",
         2},
        {"the unattended print",
         [&] { unattendedPrinted += asPrtunld(host); },
         {Answer::button(vbRetry), Answer::button(vbIgnore)},
         "Orvanta Error",
         2},
        {"the preview's Print Top", [this] { PrintTopPanel(host); }, {Answer::button(vbIgnore)}, "Orvanta Error", 1},
    };
    PrintTopPanel(host);
    ASSERT_EQ(queue.printedFiles().size(), 1) << queue.logs().toStdString();
    for (const auto &refusal : refusals) {
        queueTool(refusal.tool, refusal.refuse);
        for (const auto &print : prints) {
            const std::string what = std::string(refusal.name) + ", " + print.name;
            dialogs().clear();
            for (const Answer &answer : print.answers)
                dialogs().queue(answer);
            print.print();
            QList<Prompt> boxes;
            for (const Prompt &p : dialogs().prompts())
                if (p.kind == Prompt::MsgBox)
                    boxes << p;
            ASSERT_EQ(boxes.size(), print.boxes) << what;
            for (const Prompt &box : boxes) {
                const QString firstLine = box.text.section(QStringLiteral("\r\n"), 0, 0);
                EXPECT_TRUE(firstLine.startsWith(
                    QStringLiteral("Error 482: Printer error: the printer \"%1\" %2").arg(queueName, refusal.reason)))
                    << what << ": " << firstLine.toStdString();
                EXPECT_EQ(box.title, print.boxTitle) << what;
                EXPECT_EQ(box.buttons(), vbAbortRetryIgnore) << what;
                EXPECT_EQ(box.icon(), vbExclamation) << what;
            }
            EXPECT_EQ(dialogs().unansweredCount(), 0) << what;
        }
        queueTool(refusal.undoTool, refusal.undo);
    }
    EXPECT_EQ(unattendedPrinted, 0);
    EXPECT_EQ(queue.printedFiles().size(), 1) << queue.logs().toStdString();

    // The next print, of the other panel, carries nothing of the job let go.
    dialogs().clear();
    PrintBottomPanel(host);
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    const QStringList files = queue.printedFiles();
    ASSERT_EQ(files.size(), 2) << queue.logs().toStdString();
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), files.last()});
    ASSERT_TRUE(pdfimages.waitForFinished(30000));
    const QString pictures = QString::fromUtf8(pdfimages.readAllStandardOutput());
    EXPECT_TRUE(pictures.contains(QRegularExpression(QStringLiteral(" 263 +301 ")))) << pictures.toStdString();
    EXPECT_FALSE(pictures.contains(QRegularExpression(QStringLiteral(" 270 +270 ")))) << pictures.toStdString();
}

} // namespace
} // namespace orv::test
