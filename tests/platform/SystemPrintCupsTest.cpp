#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "platform/VbRuntime.h"
#include "platform/ui/SystemPrintBackEnd.h"
#include "support/PdfPages.h"
#include "support/PlatformFixture.h"
#include "support/PrivateCupsQueue.h"

#include <QDirIterator>

#include <filesystem>

namespace orv::test {
namespace {

// Jobs of the system printer on a real CUPS queue (cups-pdf): a long job
// goes out page by page, and a queue that turns jobs away says so at once.
class SystemPrintCupsTest : public PlatformFixture {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(queue.failure().isEmpty()) << queue.failure().toStdString();
        // The job's spool file is made here, where the test can see it.
        ASSERT_TRUE(QDir().mkpath(spool()));
        qputenv("TMPDIR", spool().toLocal8Bit());
        printer().setBackEnd(std::make_unique<SystemPrintBackEnd>());
        ASSERT_EQ(printer().deviceName(), PrivateCupsQueue::name());
    }
    void TearDown() override { printer().killDoc(); }

    static Printer &printer() { return platform::printer(); }
    QString spool() const { return tempPath(QStringLiteral("spool")); }
    // Named ones, and those the program holds open without a name (a file
    // written whole before it takes its name).
    QStringList spoolFiles() const
    {
        QStringList files;
        for (QDirIterator it(spool(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
        for (const auto &fd : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code unreadable;
            const QString open = QString::fromStdString(std::filesystem::read_symlink(fd.path(), unreadable).string());
            if (open.startsWith(spool() + QLatin1Char('/')) && open.endsWith(QStringLiteral(" (deleted)")))
                files << open;
        }
        return files;
    }
    // Pages ended one after the other, each of as many lines as its number
    // (the queue's ghostscript keeps the lines of a text, not its letters).
    void drawPages(int pages)
    {
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) {
                printer().newPage();
                EXPECT_TRUE(printer().pages().isEmpty()) << page;
                EXPECT_EQ(spoolFiles().size(), 1) << page;
            }
            for (int line = 0; line < page; ++line)
                printer().canvas().print(QStringLiteral("Orvanta page %1").arg(page));
        }
    }

    PrivateCupsQueue queue;
    EnvGuard tmpdir_{"TMPDIR"};
};

TEST_F(SystemPrintCupsTest, AJobOfOneCopyGoesToTheQueuePageByPageAndArrivesWhole)
{
    drawPages(5);
    printer().endDoc();
    EXPECT_TRUE(spoolFiles().isEmpty()) << spoolFiles().join(u' ').toStdString();
    const QStringList files = queue.printedFiles();
    ASSERT_EQ(files.size(), 1) << queue.logs().toStdString();
    const QStringList pages = pdfPageTexts(files[0]);
    ASSERT_EQ(pages.size(), 5) << queue.logs().toStdString();
    for (int page = 1; page <= 5; ++page)
        EXPECT_EQ(pages[page - 1].split(u'\n', Qt::SkipEmptyParts).size(), page) << pages[page - 1].toStdString();

    // A job let go takes its spool file with it and sends nothing.
    drawPages(3);
    printer().killDoc();
    EXPECT_TRUE(spoolFiles().isEmpty()) << spoolFiles().join(u' ').toStdString();
    EXPECT_EQ(queue.printedFiles().size(), 1) << queue.logs().toStdString();
}

// The refusal comes with the first page, before a long job is drawn; the
// page is kept, so the job can go once the queue takes jobs again.
TEST_F(SystemPrintCupsTest, AQueueThatRejectsJobsFailsAtTheFirstPage)
{
    ASSERT_EQ(queue.run(QStringLiteral("cupsreject"), {"-r", "Paper jam in tray 2", PrivateCupsQueue::name()}),
              QString());
    printer().canvas().print(QStringLiteral("Orvanta page 1"));
    try {
        printer().newPage();
        ADD_FAILURE() << "the first page went to a queue that rejects jobs";
    } catch (const vb::VbError &e) {
        EXPECT_EQ(e.number(), vb::PrinterError);
        EXPECT_EQ(e.description(), QStringLiteral("Printer error: the printer \"%1\" is not accepting jobs "
                                                  "(Paper jam in tray 2)")
                                       .arg(PrivateCupsQueue::name()));
    }
    EXPECT_TRUE(spoolFiles().isEmpty()) << spoolFiles().join(u' ').toStdString();
    EXPECT_EQ(printer().pages().size(), 1);

    ASSERT_EQ(queue.run(QStringLiteral("cupsaccept"), {PrivateCupsQueue::name()}), QString());
    printer().canvas().print(QStringLiteral("Orvanta page 2"));
    printer().endDoc();
    const QStringList files = queue.printedFiles();
    ASSERT_EQ(files.size(), 1) << queue.logs().toStdString();
    EXPECT_EQ(pdfPageTexts(files[0]).size(), 2);
    EXPECT_TRUE(spoolFiles().isEmpty()) << spoolFiles().join(u' ').toStdString();
}

} // namespace
} // namespace orv::test
