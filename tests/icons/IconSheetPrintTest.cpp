/*
 * Drives the icon sheet print commands against a recorded print back end and scripted dialogs. The
 * fixture points an IconPrintSource at copies of one sample icon, with a 3 x 5 red placeholder and
 * callbacks that log progress and count list reveals. printedCells reads each recorded page's
 * drawing description back into "number x,y width" strings. Each test queues answers for the
 * confirmation question and the printer dialog, then calls PrintIconPage or PrintAllIcons. It
 * checks the cells, the prompts, the page count against HowManyPages, and how refusals, render
 * errors and a failed file write end the command.
 */
#include "icons/IconSheetPrint.h"
#include "icons/IconSheetPages.h"
#include "support/FileSizeLimit.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"
#include "support/TestData.h"

#include <QRegularExpression>

namespace orv::test {
namespace {

using IconCommand = void (*)(const IconPrintSource &);

void printSecondPage(const IconPrintSource &source)
{
    // Page index 1 of a 110-entry list covers entries 103 to 110, as the prompt checked below
    // shows.
    PrintIconPage(source, 1);
}

// 1500 x 1400 twips: two rows of 660 down, three cells of 480 or two of 510 across.
PrinterDevice smallSheet()
{
    // At a resolution of 1440, one printer dot is one twip, so the size reads directly as twips;
    // no margins shrink it.
    return PrinterDevice{QStringLiteral("small"), kPaperSizeNone, QSizeF(1500, 1400), QMarginsF(), 1440};
}

class IconSheetPrintTest : public PlatformFixture {
  protected:
    IconSheetPrintTest()
    {
        // The icon data is copied to a temp file so tests can list it freely; notAPicture has an
        // icon's extension but holds text.
        icon = writeFile(tempPath(QStringLiteral("icon.ico")),
                         fileContents(testDataPath(QStringLiteral("fuzz/picture/icon.ico"))));
        notAPicture = writeFile(tempPath(QStringLiteral("text.ico")), "no icon here");
        source.noIcon = QImage(3, 5, QImage::Format_RGB32); // a size no sample has
        source.noIcon.fill(Qt::red);
        // Every report is kept as {number, done, total} so tests can count them or inspect the
        // last one.
        source.printed = [this](int number, int done, int total) { progress << QList<int>{number, done, total}; };
        source.revealList = [this] { ++listRevealed; };
    }

    void listIcons(int count) { source.files = QStringList(count, icon); }

    // Each page's cells as "number x,y size", with "no icon" for the placeholder.
    QList<QStringList> printedCells()
    {
        // Capture 1 is the source picture's size, 2 and 3 the cell's position, and 4 the drawn
        // width; a 3x5 source marks the placeholder.
        static const QRegularExpression picture(QStringLiteral(R"(^picture (\d+x\d+) \((\d+),(\d+)\) (\d+)x\d+)"));
        static const QRegularExpression number(QStringLiteral(R"(^text \((\d+),(\d+)\)  (\d+))"));
        QList<QStringList> pages;
        // Pages of every recorded job are flattened into one list, in order.
        for (const PrintJob &job : printBackEnd().jobs)
            for (const PrintedPage &page : job.pages) {
                QStringList cells;
                QString drawn;
                for (const QString &line : page.describe()) {
                    // A cell is completed by its number text and paired with the most recent
                    // picture before it, so this relies on each picture being described before its
                    // number.
                    if (const auto m = picture.match(line); m.hasMatch())
                        drawn =
                            QStringLiteral("%1,%2 %3%4")
                                .arg(m.captured(2), m.captured(3), m.captured(4),
                                     m.captured(1) == QLatin1String("3x5") ? QStringLiteral(" no icon") : QString());
                    else if (const auto n = number.match(line); n.hasMatch())
                        cells << n.captured(3) + QLatin1Char(' ') + drawn;
                }
                // A page that draws no number text still adds an empty list.
                pages << cells;
            }
        return pages;
    }

    QString icon;
    QString notAPicture;
    IconPrintSource source;
    QList<QList<int>> progress;
    int listRevealed = 0;
};

TEST_F(IconSheetPrintTest, EachCommandPrintsItsEntriesNumberedInItsOwnCells)
{
    struct Case {
        const char *name;
        IconCommand command;
        int count;
        QList<int> unreadable; // entry numbers
        QList<QStringList> pages;
    };
    // With 510-wide cells only two fit across 1500 twips, four to a sheet, so eight entries take
    // two sheets; printing all uses 480-wide cells, six to a sheet.
    const Case cases[] = {
        {"second page of 110",
         printSecondPage,
         110,
         {104},
         {{"103 0,0 510", "104 510,0 510 no icon", "105 0,660 510", "106 510,660 510"},
          {"107 0,0 510", "108 510,0 510", "109 0,660 510", "110 510,660 510"}}},
        {"all of 7",
         PrintAllIcons,
         7,
         {1, 7},
         {{"1 0,0 480 no icon", "2 480,0 480", "3 960,0 480", "4 0,660 480", "5 480,660 480", "6 960,660 480"},
          {"7 0,0 480 no icon"}}},
    };
    usePrinter(smallSheet());
    for (const Case &c : cases) {
        listIcons(c.count);
        for (int n : c.unreadable)
            source.files[n - 1] = n == 1 ? notAPicture : tempPath(QStringLiteral("missing.ico"));
        // Jobs and progress from the previous case are cleared, so only this command's output is
        // compared.
        printBackEnd().jobs.clear();
        progress.clear();
        // Yes answers the confirmation question and Enter accepts the printer dialog.
        dialogs().queue({Answer::button(vbYes), Answer::enter()});
        c.command(source);
        EXPECT_EQ(printedCells(), c.pages) << c.name;
        // Both cases print exactly two sheets, so the sum is every cell printed: 8 and 7.
        const int printed = c.pages[0].size() + c.pages[1].size();
        // The last report carries the final entry number, here equal to the list count, with done
        // equal to total.
        EXPECT_EQ(progress.last(), (QList<int>{c.count, printed, printed})) << c.name;
    }
}

TEST_F(IconSheetPrintTest, ThePageCommandAsksForTheNumbersItPrints)
{
    listIcons(110);
    dialogs().queue({Answer::button(vbYes), Answer::enter()});
    PrintIconPage(source, 1);
    // The question names the first and last entry numbers of the page being printed.
    EXPECT_EQ(dialogs().prompts()[0].text, QStringLiteral("Print icon list # 103  to  # 110\r\n  \r\n Yes...?"));
    EXPECT_EQ(dialogs().prompts()[0].title, QStringLiteral("Print Icons...?"));
    EXPECT_EQ(dialogs().prompts()[1].kind, Prompt::PrinterDialog);
    // One progress report per entry, 103 through 110.
    EXPECT_EQ(progress.size(), 8);
}

TEST_F(IconSheetPrintTest, ThePageCountMatchesThePagesPrintedAt600Dpi)
{
    // Letter with quarter-inch margins: 11520 x 15120 twips, 4800 x 6300 dots.
    usePrinter(PrinterDevice{QStringLiteral("letter"), 1, QSizeF(12240, 15840), QMarginsF(360, 360, 360, 360), 600});
    // 1 and 528 fit on one page, 529 is the first count to need two, and 1000 needs two with 472
    // on the last.
    for (int count : {1, 528, 529, 1000}) {
        listIcons(count);
        printBackEnd().jobs.clear();
        dialogs().queue({Answer::button(vbYes), Answer::enter()});
        PrintAllIcons(source);
        ASSERT_EQ(printBackEnd().jobs.size(), 1);
        // The pages the back end records must match what HowManyPages reports for the same dots
        // and resolution.
        EXPECT_EQ(printBackEnd().jobs[0].pages.size(),
                  HowManyPages(count, iconSheetArea({4800, 6300}, 600, 600))->pages)
            << count;
    }
}

TEST_F(IconSheetPrintTest, RefusalsAndPrinterErrorsEndTheCommandWithoutAJob)
{
    struct Case {
        const char *name;
        int count;
        QList<Answer> answers;
        int renderError;
        QString message; // the last prompt's text
        int listRevealed;
    };
    const QString question = QStringLiteral("Yes print them all?");
    // An empty list ends before any prompt, No leaves the question as the last prompt, and a
    // cancelled printer dialog ends on its empty text. Render errors 7 and 482 each end on a
    // message, and only 482 reveals the list.
    const Case cases[] = {
        {"empty list", 0, {}, 0, {}, 0},
        {"no to the question", 3, {Answer::button(vbNo)}, 0, question, 0},
        {"printer dialog cancelled", 3, {Answer::button(vbYes), Answer::cancel()}, 0, {}, 0},
        {"out of memory",
         3,
         {Answer::button(vbYes), Answer::enter(), Answer::enter()},
         7,
         QStringLiteral("7  Your low on memory please close all programs."),
         0},
        {"printer error",
         3,
         {Answer::button(vbYes), Answer::enter(), Answer::enter()},
         482,
         QStringLiteral("482   There was an error printing to your printer"),
         1},
    };
    for (const Case &c : cases) {
        listIcons(c.count);
        // Prompts from the previous case are cleared so the last prompt and the unanswered count
        // belong to this case.
        dialogs().clear();
        listRevealed = 0;
        // Cases that get as far as rendering fail with this code.
        printBackEnd().renderError = c.renderError;
        for (const Answer &a : c.answers)
            dialogs().queue(a);
        PrintAllIcons(source);
        EXPECT_TRUE(printBackEnd().jobs.isEmpty()) << c.name;
        EXPECT_EQ(dialogs().prompts().isEmpty() ? QString() : dialogs().last().text, c.message) << c.name;
        EXPECT_EQ(listRevealed, c.listRevealed) << c.name;
        // Every queued answer must be used, so no case stops earlier or later than its answers
        // allow.
        EXPECT_EQ(dialogs().unansweredCount(), 0) << c.name;
    }
    dialogs().clear();
    listIcons(110);
    PrintIconPage(source, 2); // a page past the list asks nothing
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

// Without a printer the sheets go into a file: one that could not be
// written is told as such, in plain words, and logged; the old one stays.
TEST_F(IconSheetPrintTest, AFileThatCouldNotBeWrittenIsToldAndLogged)
{
    useNoPrinter();
    listIcons(12);
    // The file already holds old contents; the snapshot lets the test prove they survive the
    // failed write.
    const QString pdf = writeFile(tempPath(QStringLiteral("out/icons.pdf")), "%PDF-1.4 the old file");
    const test::PathSnapshot before = test::snapshotOf(pdf);
    // Yes and Enter come before the file choice, then Yes and Enter after it; all five must be
    // used.
    for (const Answer &a :
         {Answer::button(vbYes), Answer::enter(), Answer::saveAs(pdf, 1), Answer::button(vbYes), Answer::enter()})
        dialogs().queue(a);
    {
        // The limit is scoped to this block, so only the print's writing runs with 4096 bytes of
        // room.
        const FileSizeLimit nearlyFull(4096);
        PrintAllIcons(source);
    }
    EXPECT_EQ(dialogs().unansweredCount(), 0);
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("Disk full: the file %1 could not be written, and a file of that name is left as it was.")
                  .arg(pdf));
    // The error log in the program folder must name the file that failed.
    EXPECT_TRUE(fileContents(programPath(QStringLiteral("Errorlog.dat"))).contains(pdf.toUtf8()));
    EXPECT_EQ(test::snapshotOf(pdf), before);
    // A failed file write does not reveal the list, unlike a printer error.
    EXPECT_EQ(listRevealed, 0);
}

} // namespace
} // namespace orv::test
