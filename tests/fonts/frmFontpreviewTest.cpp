/*
 * Drives the font catalogue viewer with fake families, settings, dialogs and printer. The title
 * counts the printer families, and the scroll bar pages through them. Colours are read from
 * settings and saved back to them. Print runs a one-sided or flip-book print, either to the
 * printer or, without one, into a PDF file. Runs yield to the event loop, so timers set before a
 * click act mid-run to cancel, close or observe the controls.
 */
#include "fonts/ui/frmFontpreview.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "platform/ui/PictureBox.h"
#include "support/OutsideFiles.h"
#include "support/PdfPages.h"
#include "support/PlatformFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

class FontViewerTest : public PlatformFixture {
  protected:
    // Names Family 00 to Family count-1, given in reverse order, plus one family that is not a
    // printer font and is never counted.
    void families(int count)
    {
        QList<FontFamily> list;
        // Given out of order: the viewer keeps its own order.
        for (int i = count - 1; i >= 0; --i)
            list.append({QStringLiteral("Family %1").arg(i, 2, 10, QLatin1Char('0')), true});
        list.append({QStringLiteral("Bitmap Only"), false});
        fonts().setFamilies(list);
    }
    QString stored(const QString &key) { return settings().get(QStringLiteral("CColors"), key); }

    // What the controls that must rest during a run showed at its first yield.
    QList<bool> enabledDuringRun(frmFontpreview &w, QWidget *start)
    {
        QList<bool> enabled;
        // A zero-delay shot runs at the run's first yield, while the click below is still in
        // progress, and records whether the five controls are enabled.
        QTimer::singleShot(0, &w, [&] {
            for (QWidget *c : {static_cast<QWidget *>(w.wlToolbar1[1]), static_cast<QWidget *>(w.wlToolbar1[2]),
                               static_cast<QWidget *>(w.wlToolbar1[4]), static_cast<QWidget *>(w.Command3),
                               static_cast<QWidget *>(w.cmdPFntClr)})
                enabled << c->isEnabled();
        });
        QTest::mouseClick(start, Qt::LeftButton);
        return enabled;
    }
};

TEST_F(FontViewerTest, TitleScrollRangeAndPagesFollowTheTrueTypeFamilies)
{
    const struct {
        int count;
        int maximum;
    } cases[] = {{18, 0}, {19, 1}, {36, 1}, {37, 2}};
    for (const auto &c : cases) {
        families(c.count);
        frmFontpreview w;
        EXPECT_EQ(w.lblAmt->text(),
                  QStringLiteral("      %1      Available Printer Fonts For - Test printer").arg(c.count));
        EXPECT_EQ(w.VScroll1->maximum(), c.maximum) << c.count;
        // Though given in reverse, the list starts at Family 00.
        EXPECT_EQ(w.fontList().first(), QStringLiteral("Family 00"));
    }
    families(37);
    frmFontpreview w;
    w.show();
    w.VScroll1->setFocus();
    QTest::keyClick(w.VScroll1, Qt::Key_Down);
    // One step down shows rows 18 to 36.
    EXPECT_EQ(w.shownRows().first, 18);
    EXPECT_EQ(w.shownRows().last, 36);
}

TEST_F(FontViewerTest, StoredColoursAreShownAndSavedAgain)
{
    // Colours are stored as decimal numbers; 255 and 65535 come back as the font colour and the
    // list background.
    settings().save(QStringLiteral("CColors"), QStringLiteral("fFC"), QStringLiteral("255"));
    settings().save(QStringLiteral("CColors"), QStringLiteral("fBC"), QStringLiteral("65535"));
    families(3);
    {
        frmFontpreview w;
        w.show();
        EXPECT_EQ(w.Whatcolor_Fnts, BgrColor(255));
        EXPECT_EQ(w.listBackColor(), BgrColor(65535));
        w.ApplyFontColor(BgrColor(0x800000));
        w.close();
    }
    // On close the new font colour is saved, and the untouched background keeps its stored value.
    EXPECT_EQ(stored(QStringLiteral("fFC")), QString::number(0x800000));
    EXPECT_EQ(stored(QStringLiteral("fBC")), QStringLiteral("65535"));
}

TEST_F(FontViewerTest, WithoutAPrinterTheFontsListAndPrintIntoOnePdfFileAskedForOnce)
{
    useNoPrinter();
    families(60);
    frmFontpreview w;
    w.show();
    EXPECT_EQ(w.lblAmt->text(), QStringLiteral("      60      Available Printer Fonts For - Print to File (PDF)"));
    ASSERT_EQ(w.fontList().size(), 60);

    // A flip book: both passes go into the one file, the re-order message between them.
    const QString pdf = tempPath(QStringLiteral("fonts.pdf"));
    // Answers in order: Yes to the flip book, the file to save to, and Enter for the re-order
    // message between the passes.
    dialogs().queue({Answer::button(vbYes), Answer::saveAs(pdf, 1), Answer::enter()});
    QTest::mouseClick(w.wlToolbar1[2], Qt::LeftButton);
    const QList<Prompt> asked = dialogs().promptsOf(Prompt::SaveFile);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, QStringLiteral("Print to File (PDF)"));
    EXPECT_EQ(QDir(asked[0].file.initialDir).filePath(asked[0].file.fileName),
              tempPath(QStringLiteral("home/Documents/Orvanta fonts.pdf")));
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
    const qsizetype sheets = flipBookSheets(catalogueLayout(platform::printer(), 60).pages).size();
    const QStringList pages = pdfPageTexts(pdf);
    // Fronts and backs both land in the file, so there are two pages per sheet.
    ASSERT_EQ(pages.size(), 2 * sheets);
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("Print to File \\(PDF\\) +\\*\\*\\*"))))
        << pages[0].toStdString();
    EXPECT_EQ(dialogs().unansweredCount(), 0);

    // No file, no print.
    QFile::remove(pdf);
    // No to the flip book and then a cancelled save: no file, no job, and Print is enabled again.
    dialogs().queue({Answer::button(vbNo), Answer::cancel()});
    QTest::mouseClick(w.wlToolbar1[2], Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
    EXPECT_TRUE(w.wlToolbar1[2]->isEnabled());
}

// Cancel while the flip book's backs go into a PDF file: the fronts already
// in the print's run go with it, and the old file stays byte for byte.
TEST_F(FontViewerTest, CancelWhileTheCatalogueFillsAFileLeavesTheOldFile)
{
    useNoPrinter();
    families(60);
    frmFontpreview w;
    w.show();
    const QString pdf = writeFile(tempPath(QStringLiteral("out/fonts.pdf")), "%PDF-1.4 the old file");
    const test::PathSnapshot before = test::snapshotOf(pdf);
    // Yes to the flip book, the file, Yes to replacing it, and Enter for the re-order message.
    dialogs().queue({Answer::button(vbYes), Answer::saveAs(pdf, 1), Answer::button(vbYes), Answer::enter()});
    // The re-order message answered and Cancel on again: the backs are under way.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &w, [&] {
        if (dialogs().unansweredCount() == 0 && w.wlToolbar1[3]->isEnabled()) {
            poll.stop();
            QTest::mouseClick(w.wlToolbar1[3], Qt::LeftButton);
        }
    });
    poll.start(0);
    QTest::mouseClick(w.wlToolbar1[2], Qt::LeftButton);

    EXPECT_FALSE(poll.isActive()) << "the print ended before the cancel";
    // The poll stopping means Cancel was clicked mid-run. The old file is unchanged, and no
    // working file is left in the folder.
    EXPECT_EQ(test::snapshotOf(pdf), before);
    EXPECT_EQ(QDir(tempPath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("fonts.pdf")});
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
}

TEST_F(FontViewerTest, PrintAsksTheFlipBookQuestionThenPrintsOneSidedWithTheControlsAtRest)
{
    families(150);
    frmFontpreview w;
    w.show();
    // No means one side only.
    dialogs().queue(Answer::button(vbNo));
    const QList<bool> enabled = enabledDuringRun(w, w.wlToolbar1[2]);
    EXPECT_EQ(enabled, QList<bool>(5, false));
    const Prompt &question = dialogs().prompts().first();
    EXPECT_EQ(question.title, QString());
    // Cancel is offered too, and No is the default.
    EXPECT_EQ(question.style, vbYesNoCancel + vbQuestion + vbDefaultButton2);
    EXPECT_TRUE(question.text.startsWith(QStringLiteral("Would you like to make a Flip book and \r\nprint on both "
                                                        "sides of the paper? \r\n  \r\nIf you would like")));
    EXPECT_TRUE(question.text.endsWith(
        QStringLiteral("No - Just print them on one side. \r\nCancel - Changed my mind; Cancel print")));
    ASSERT_EQ(printBackEnd().jobs.size(), 1);
    EXPECT_EQ(printBackEnd().jobs[0].pages.size(), catalogueLayout(platform::printer(), 150).pages);
    // After the run the progress bar is reset, and Print and Cancel are enabled.
    EXPECT_EQ(w.prgBar->value(), 0);
    EXPECT_TRUE(w.wlToolbar1[2]->isEnabled());
    EXPECT_TRUE(w.wlToolbar1[3]->isEnabled());

    // Cancel on the question starts nothing, so the job count stays at 1.
    dialogs().queue(Answer::cancel());
    QTest::mouseClick(w.wlToolbar1[2], Qt::LeftButton);
    EXPECT_EQ(printBackEnd().jobs.size(), 1);
}

TEST_F(FontViewerTest, ClosingDuringAPrintCancelsItBeforeTheWindowGoes)
{
    families(150);
    frmFontpreview w;
    w.show();
    // Yes to the flip book. The close queued for the first yield ends the run before the fronts
    // finish, so no job is sent, no pages remain on the printer and the re-order message never
    // comes.
    dialogs().queue(Answer::button(vbYes));
    QTimer::singleShot(0, &w, [&] { w.close(); });
    QTest::mouseClick(w.wlToolbar1[2], Qt::LeftButton);
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
    EXPECT_TRUE(platform::printer().pages().isEmpty());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(dialogs().prompts().size(), 1); // no re-order message
}

TEST_F(FontViewerTest, PagesCountsThenLeavesTheLastPageInView)
{
    families(150);
    frmFontpreview w;
    w.show();
    const int pages = catalogueLayout(platform::printer(), 150).pages;
    ASSERT_GT(pages, 1);
    // Counting the pages also rests the five controls while it runs.
    EXPECT_EQ(enabledDuringRun(w, w.Command3), QList<bool>(5, false));
    EXPECT_EQ(w.lblPage[0]->text(), QStringLiteral("Page  -  %1").arg(pages));
    EXPECT_EQ(w.prgBar->maximum(), pages);
    // The bar ends full: its maximum and value are both the page count.
    EXPECT_EQ(w.prgBar->value(), pages);
    EXPECT_TRUE(w.Command3->isEnabled());

    w.ApplyFontColor(BgrColor(0xFF));
    // A colour change clears the shown page count.
    EXPECT_EQ(w.lblPage[0]->text(), QString());
}

TEST_F(FontViewerTest, TheClockTurnsOnItsTimerAndF1OpensTheViewersHelp)
{
    families(3);
    frmFontpreview w;
    w.show();
    // The timer ticks every 83 ms. Once it has run, clockHour reaches 3 and the label holds a
    // picture.
    EXPECT_EQ(w.tmrWrking.interval(), 83);
    w.tmrWrking.start();
    QTRY_COMPARE(w.clockHour(), 3);
    w.tmrWrking.stop();
    EXPECT_FALSE(w.lblPage[1]->pixmap().isNull());

    w.picFntPre->setFocus();
    QTest::keyClick(w.picFntPre, Qt::Key_F1);
    ASSERT_EQ(help().requests().size(), 1);
    // F1 on the preview asks for help topic 20006.
    EXPECT_EQ(help().requests()[0].data, 20006);
}

// A right press on Print opens the font book test; a left one prints.
TEST_F(FontViewerTest, ARightPressOnPrintOpensTheFontBookTest)
{
    families(3);
    frmFontpreview w;
    w.show();
    QString shown;
    // Records the name of the window that opens modally and closes it, so the press can return.
    onModal([&](QWidget *window) {
        shown = window->objectName();
        window->close();
    });
    QTest::mousePress(w.wlToolbar1[2], Qt::RightButton);
    EXPECT_EQ(shown, QStringLiteral("frmfntBook"));
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
}

} // namespace
} // namespace orv::test
