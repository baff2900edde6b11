/*
 * Tests the icon viewer's sheet commands: counting pages, printing the whole list or only the page
 * shown, printing into a PDF when no printer exists, and opening the preview. Each test opens the
 * viewer on a list of files and queues the answers that dialogs() hands back in order. It then
 * clicks a toolbar button and reads what the dialogs asked, the settings, the recorded print jobs
 * or the written PDF. printedNumbers turns recorded pages into short strings, so a whole page can
 * be compared in one check.
 */
#include "IconViewerFixture.h"
#include "icons/ui/IconCleanDisplays.h"
#include "platform/Settings.h"
#include "platform/ui/PictureBox.h"
#include "printing/ui/frmpreview.h"
#include "support/PdfPages.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolButton>

namespace orv::test {
namespace {

class IconViewerSheetsTest : public IconViewerFixture {
  protected:
    // 2400 x 3150 dots at 300 dpi, without margins.
    void useSheetOf300Dpi()
    {
        // A named sheet with no paper-size constant and no margins, so the icons per page follow
        // only from this size and resolution; the page-count test depends on it for its 528 icons
        // per page.
        usePrinter(PrinterDevice{QStringLiteral("sheet"), kPaperSizeNone, QSizeF(11520, 15120), QMarginsF(), 300});
    }
    // The numbers printed in the recorded job, page by page.
    QList<QStringList> printedNumbers()
    {
        // Matches lines such as "text (510,0)  104": group 1 is the x, group 2 the y and group 3
        // the printed number; it is static so it is compiled once.
        static const QRegularExpression number(QStringLiteral(R"(^text \((\d+),(\d+)\)  (\d+))"));
        QList<QStringList> pages;
        for (const PrintJob &job : printBackEnd().jobs)
            for (const PrintedPage &page : job.pages) {
                QStringList numbers;
                // Only number lines count, and the y is dropped, so the example line becomes
                // "104@510".
                for (const QString &line : page.describe())
                    if (const auto m = number.match(line); m.hasMatch())
                        numbers << m.captured(3) + u'@' + m.captured(1);
                // Every page adds an entry, even one without numbers, so the list's size is the
                // page count over all jobs.
                pages << numbers;
            }
        return pages;
    }
};

// An icon of 16, 32 and 48 pixels, each of its own colour, is shown on the
// sheet, previewed and printed from its 32 x 32 picture, the cell's size, and
// not from its first one scaled up.
TEST_F(IconViewerSheetsTest, AnIconOfSeveralSizesIsDrawnFromThePictureOfTheCellSize)
{
    // Each size gets its own colour, so a single pixel tells which picture was used.
    const QString icon =
        writeFile(tempPath(QStringLiteral("icons/three sizes.ico")),
                  multiSizeIcon({{16, QColor(255, 0, 0)}, {32, QColor(0, 255, 0)}, {48, QColor(0, 0, 255)}}));
    openViewer({icon});
    // Pixel (16,16) lies inside every size, so green there shows that the 32 picture was drawn on
    // screen.
    EXPECT_EQ(viewer->picIn->image().pixelColor(16, 16), QColor(0, 255, 0));
    EXPECT_EQ(viewer->Image1->pixmap().size(), QSize(32, 32));

    // Yes confirms the print and Enter takes the default of the prompt that follows.
    dialogs().queue({Answer::button(vbYes), Answer::enter()});
    viewer->Toolbar1[frmIconV::PrintAll]->click();
    ASSERT_EQ(printBackEnd().jobs.size(), 1);
    const QStringList pictures =
        printBackEnd().jobs[0].pages[0].describe().filter(QRegularExpression(QStringLiteral("^picture ")));
    ASSERT_EQ(pictures.size(), 1);
    // Only the drawn size at the start of the line is compared; the rest of the description is
    // left free.
    EXPECT_TRUE(pictures[0].startsWith(QStringLiteral("picture 32x32 "))) << pictures[0].toStdString();
}

TEST_F(IconViewerSheetsTest, ThePageCountExplainsItselfUntilTheUserSaysNo)
{
    // The fixed sheet makes the per-page count predictable.
    useSheetOf300Dpi();
    // A thousand entries of one path that is never written: the count depends only on how many
    // entries the list holds.
    openViewer(QStringList(1000, tempPath(QStringLiteral("any.ico"))));
    // No to the explanation switches it off for later counts; OK closes the count box.
    dialogs().queue({Answer::button(vbNo), Answer::button(vbOK)});
    viewer->Toolbar1[frmIconV::CountPages]->click();
    ASSERT_EQ(dialogs().prompts().size(), 2);
    EXPECT_EQ(dialogs().prompts()[0].title, QStringLiteral("H.M.P.  =  How Many Pages"));
    // Declining stores "1" under CColors/ICV, and that is what leaves the explanation out on the
    // next click.
    EXPECT_EQ(settings().get("CColors", "ICV"), "1");
    const Prompt &count = dialogs().last();
    EXPECT_EQ(count.title, QStringLiteral("  # of Pages and icons per Page"));
    // 528 + 472 = 1000: one full page and a last page with the rest, so 2 pages.
    EXPECT_TRUE(
        count.text.startsWith(QStringLiteral("Its going to take  2 -  Page(s) to print.  \r\nWith 528 icons per "
                                             "page. \r\nAnd 472 Icons on the last page\r\n")));
    EXPECT_EQ(count.style, vbSystemModal + vbInformation);

    dialogs().clear();
    dialogs().queue(Answer::button(vbOK));
    viewer->Toolbar1[frmIconV::CountPages]->click();
    EXPECT_EQ(dialogs().prompts().size(), 1); // no explanation now

    // The spot in the corner brings the explanation back.
    QTest::mouseClick(viewer->imgRestbox, Qt::LeftButton, {}, QPoint(6, 2));
    // The click at (6,2) on imgRestbox puts the setting back to "0".
    EXPECT_EQ(settings().get("CColors", "ICV"), "0");
    // An empty list makes the count end in the no-icons message; Yes lets the explanation come
    // first, so there are two prompts.
    viewer->List32->clear();
    dialogs().clear();
    dialogs().queue({Answer::button(vbYes), Answer::button(vbOK)});
    viewer->Toolbar1[frmIconV::CountPages]->click();
    ASSERT_EQ(dialogs().prompts().size(), 2);
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("There are no Icons to calculate \r\n do an Icon search first . . . . ."));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("No Icons . . . . ."));
}

TEST_F(IconViewerSheetsTest, PrintJustTheseWritesThePageShownInWiderCells)
{
    // 110 generated files; entry 104, the 105th, is replaced by a path that is never written.
    QStringList list = pictureFiles(110);
    list[104] = tempPath(QStringLiteral("icons/gone.ico"));
    openViewer(list);
    // One scroll step shows the last page, which starts at entry 103, as the prompt confirms.
    viewer->VScroll1->setValue(1);
    dialogs().queue({Answer::button(vbYes), Answer::enter()});
    viewer->Toolbar1[frmIconV::PrintPage]->click();
    EXPECT_EQ(dialogs().prompts()[0].text, QStringLiteral("Print icon list # 103  to  # 110\r\n  \r\n Yes...?"));
    ASSERT_EQ(printedNumbers().size(), 1);
    // The eight cells lie in one row, 510 apart from x 0; 105 still gets its cell and number
    // although its file is missing.
    EXPECT_EQ(printedNumbers()[0],
              (QStringList{QStringLiteral("103@0"), QStringLiteral("104@510"), QStringLiteral("105@1020"),
                           QStringLiteral("106@1530"), QStringLiteral("107@2040"), QStringLiteral("108@2550"),
                           QStringLiteral("109@3060"), QStringLiteral("110@3570")}));
    // Label2 ends on the last number printed.
    EXPECT_EQ(viewer->Label2->text(), QStringLiteral("110"));
    // After printing, the clean-display picture is hidden again and the list and image are shown.
    EXPECT_FALSE(viewer->cleanDisplays().Picture2->isVisible());
    EXPECT_TRUE(viewer->List32->isVisible());
    EXPECT_TRUE(viewer->Image1->isVisible());
}

// Without any printer the sheets go into one PDF file, asked for once and
// proposed in the documents folder; no file, no print and no message.
TEST_F(IconViewerSheetsTest, WithoutAPrinterTheSheetsPrintIntoAPdfFileAskedForOnce)
{
    useNoPrinter();
    // With ICV already "1" the explanation is skipped, so the single OK answers the count box.
    settings().save(QStringLiteral("CColors"), QStringLiteral("ICV"), QStringLiteral("1"));
    openViewer(pictureFiles(1000));

    dialogs().queue(Answer::button(vbOK));
    viewer->Toolbar1[frmIconV::CountPages]->click();
    static const QRegularExpression take(QStringLiteral(R"(^Its going to take  (\d+) -  Page)"));
    const QRegularExpressionMatch count = take.match(dialogs().last().text);
    ASSERT_TRUE(count.hasMatch()) << dialogs().last().text.toStdString();
    // The page count is read from the message and not fixed, so the PDF check below follows
    // whatever layout the no-printer case gives.
    const int sheets = count.captured(1).toInt();
    ASSERT_GT(sheets, 1);

    const QString pdf = tempPath(QStringLiteral("icons.pdf"));
    dialogs().clear();
    // Yes confirms, Enter takes the next default, and the save dialog is answered with the PDF
    // path and index 1.
    dialogs().queue({Answer::button(vbYes), Answer::enter(), Answer::saveAs(pdf, 1)});
    QTest::mouseClick(viewer->Toolbar1[frmIconV::PrintAll], Qt::LeftButton);
    // Every queued answer was used and none was left over.
    EXPECT_EQ(dialogs().unansweredCount(), 0);
    const QList<Prompt> asked = dialogs().promptsOf(Prompt::SaveFile);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, QStringLiteral("Print to File (PDF)"));
    // The proposed folder and name are joined, so the full proposed path is compared inside the
    // fixture's home.
    EXPECT_EQ(QDir(asked[0].file.initialDir).filePath(asked[0].file.fileName),
              tempPath(QStringLiteral("home/Documents/Orvanta icons.pdf")));
    EXPECT_EQ(dialogs().last().kind, Prompt::SaveFile); // no error after it
    // Nothing reaches the print back end; every sheet goes into the file.
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
    const QStringList pages = pdfPageTexts(pdf);
    // One PDF page per counted sheet; the first carries number 1 and the last 1000.
    ASSERT_EQ(pages.size(), sheets);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("1"))) << pages.first().toStdString();
    EXPECT_TRUE(pages.last().contains(QStringLiteral("1000"))) << pages.last().toStdString();
    EXPECT_TRUE(viewer->List32->isVisible());

    // No file, no print: "Print just these" ends quietly.
    QFile::remove(pdf);
    dialogs().clear();
    // Cancel in the save dialog ends "Print just these" with no file, no job and no further
    // message.
    dialogs().queue({Answer::button(vbYes), Answer::enter(), Answer::cancel()});
    QTest::mouseClick(viewer->Toolbar1[frmIconV::PrintPage], Qt::LeftButton);
    EXPECT_EQ(dialogs().unansweredCount(), 0);
    EXPECT_EQ(dialogs().last().kind, Prompt::SaveFile);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
    EXPECT_TRUE(viewer->List32->isVisible());
}

TEST_F(IconViewerSheetsTest, ThePreviewDrawsTheViewersList)
{
    const QStringList list = pictureFiles(5);
    openViewer(list);
    int previews = 0;
    // Runs for the modal window the click opens; closing it ends its modal run so the click
    // returns.
    onModal([&](QWidget *window) {
        auto *preview = qobject_cast<frmpreview *>(window);
        ASSERT_NE(preview, nullptr);
        ++previews;
        // The preview receives the viewer's own list unchanged, with whPreview set to 2.
        EXPECT_EQ(preview->whPreview, 2);
        EXPECT_EQ(preview->iconSource.files, list);
        preview->close();
    });
    viewer->Toolbar1[frmIconV::Preview]->click();
    // Exactly one preview window was opened.
    EXPECT_EQ(previews, 1);
}

} // namespace
} // namespace orv::test
