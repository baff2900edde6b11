/*
 * Drives the icon viewer window through its fixture: each test opens the viewer on a list of
 * picture paths, acts on it with clicks, keys or toolbar buttons, and checks the drawn page, the
 * labels, the list and any dialogs raised. Page contents are read back by sampling pixels of the
 * rendered page image, so cellAt and cell turn an icon index into one character per cell. Boxes
 * are answered ahead of time: dialogs() queues answers for message and file boxes, while
 * answerInvalidPicture answers the custom invalid-picture window through onModal. Answers are
 * queued before the action that raises the box, because the box is answered the moment it appears.
 */
#include "IconViewerFixture.h"
#include "SearchResultTree.h"
#include "common/ui/frmSPPRespnces.h"
#include "icons/IconListFile.h"
#include "icons/IconPages.h"
#include "platform/Canvas.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "support/DialogDriving.h"
#include "support/SwappedService.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace orv::test {
namespace {

// Adds pixel probes and an answerer for the invalid-picture prompt; invalidAnswers and
// invalidPrompts live across calls, so a test running several cases resets invalidPrompts itself.
class frmIconVTest : public IconViewerFixture {
  protected:
    // What the page shows in the middle of the icon cell at twips (x, y):
    // 'i' a blue icon, 'x' the placeholder, ' ' nothing.
    char cellAt(int x, int y)
    {
        // Samples the point 16 right and 16 down from the cell's corner, inside where an icon is
        // drawn; blue (0, 0, 160) is the colour the blue test icons are read by.
        const QColor colour = viewer->picIn->image().pixelColor(px(x) + 16, px(y) + 16);
        if (colour == QColor(0, 0, 160))
            return 'i';
        // Any colour that is neither the icon blue nor white counts as the placeholder.
        return colour == Qt::white ? ' ' : 'x';
    }
    char cell(int index, int rowHeight = kIconRowHeight)
    {
        // The row height matters because the first page's rows sit closer together than those of a
        // refreshed page.
        const QPoint at = iconCellOf(index, rowHeight);
        return cellAt(at.x(), at.y());
    }

    // Answers the invalid-picture prompt with the given buttons in turn.
    void answerInvalidPicture(const QList<int> &buttons)
    {
        invalidAnswers = buttons;
        onModal([this](QWidget *window) {
            auto *prompt = qobject_cast<frmSPPRespnces *>(window);
            ASSERT_NE(prompt, nullptr);
            ++invalidPrompts;
            // Clicks the next queued button; once the list is used up it falls back to Cancel, so
            // an unexpected extra prompt ends instead of leaving the modal loop waiting.
            prompt->cmdSpecRsponces[size_t(invalidAnswers.isEmpty() ? kSppCancel : invalidAnswers.takeFirst())]
                ->click();
        });
    }
    // Buttons still to be clicked, in order; each prompt takes one from the front.
    QList<int> invalidAnswers;
    // Counts every invalid-picture prompt shown, including those answered by the Cancel fallback.
    int invalidPrompts = 0;
};

TEST_F(frmIconVTest, PagesHoldOneHundredAndTwoIconsNumberedFromOne)
{
    // 103 files make two pages of 102; the scroll bar's maximum is 1 because it counts pages from
    // 0, while lblPage counts from 1.
    openViewer(pictureFiles(103));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral(" Icon Viewer & Printer"));
    EXPECT_TRUE(viewer->List32->isVisible());
    EXPECT_EQ(viewer->List32->count(), 103);
    EXPECT_EQ(viewer->lblPage->text(), QStringLiteral("1"));
    EXPECT_EQ(viewer->VScroll1->maximum(), 1);
    EXPECT_EQ(viewer->bunx, 1);
    // Index 101 is the last cell of page one, placed with the first page's closer row height.
    EXPECT_EQ(cell(101, kFirstIconRowHeight), 'i');
    EXPECT_EQ(viewer->Label2->text(), QStringLiteral("102"));

    // PageDown on the scroll bar moves one page; page two holds only entry 103, in cell 0, so cell
    // 1 stays blank.
    QTest::keyClick(viewer->VScroll1, Qt::Key_PageDown);
    EXPECT_EQ(viewer->lblPage->text(), QStringLiteral("2"));
    EXPECT_EQ(viewer->Label2->text(), QStringLiteral("103"));
    EXPECT_EQ(cell(0), 'i');
    EXPECT_EQ(cell(1), ' ');
}

TEST_F(frmIconVTest, TheFirstPageHasCloserRowsUntilItIsRefreshed)
{
    // Eighteen files span more than one row, so the second row's placement can be probed at pixel
    // column 25.
    openViewer(pictureFiles(18));
    // The second row's icon starts 630 twips down, 30 above where a refreshed page puts it.
    EXPECT_EQ(viewer->picIn->image().pixelColor(25, px(630) + 1), QColor(0, 0, 160));
    // Refresh redraws the page with the regular row spacing, moving the second row from 630 to 660
    // twips.
    viewer->Toolbar1[frmIconV::Refresh]->click();
    EXPECT_EQ(viewer->picIn->image().pixelColor(25, px(630) + 1), QColor(Qt::white));
    EXPECT_EQ(viewer->picIn->image().pixelColor(25, px(660) + 1), QColor(0, 0, 160));
}

TEST_F(frmIconVTest, AnEmptyListOpensOnAnEmptyFirstPage)
{
    openViewer({});
    EXPECT_TRUE(viewer->List32->isVisible());
    EXPECT_EQ(viewer->List32->count(), 0);
    EXPECT_EQ(viewer->lblPage->text(), QStringLiteral("1"));
    // No entries means the first cell is plain white, with no placeholder drawn.
    EXPECT_EQ(cell(0), ' ');
}

TEST_F(frmIconVTest, AMissingFileDrawsThePlaceholderAndAsksForACleanOnPick)
{
    QStringList list = pictureFiles(3);
    // Row 1 names a file that does not exist; the page draws the placeholder there and the status
    // label and first drop image show that paths need cleaning.
    list[1] = tempPath(QStringLiteral("icons/gone.ico"));
    openViewer(list);
    EXPECT_EQ(cell(1, kFirstIconRowHeight), 'x');
    EXPECT_EQ(viewer->Label1[2]->text(), QStringLiteral("Paths need cleaning"));
    EXPECT_TRUE(viewer->imgDrop[0]->isVisibleTo(viewer));
    EXPECT_FALSE(viewer->imgDrop[1]->isVisibleTo(viewer));

    // Each case makes row 1 fail in a different way, and the box's title and first line follow the
    // failure: file missing from an existing folder, folder missing, or a media mount that is
    // absent.
    const struct {
        const char *name;
        QString path;
        QString title;
        QString firstLine;
    } cases[] = {
        {"file gone", tempPath(QStringLiteral("icons/gone.ico")), QStringLiteral("  File Not Found "),
         QStringLiteral("The following File---}}   ")},
        {"folder gone", tempPath(QStringLiteral("nowhere/gone.ico")), QStringLiteral(" File Path Error Reported"),
         QStringLiteral("The following path---}}  ")},
        {"disc taken out", QStringLiteral("/media/orvanta-no-disc/icons/a.ico"), QStringLiteral(" Disk Error Reported"),
         QStringLiteral("The following Path --}} ")},
    };
    for (const auto &c : cases) {
        // Changing only the item text changes the path the viewer tries to load when the row is
        // picked.
        viewer->List32->item(1)->setText(c.path);
        dialogs().clear();
        // Retry loads again, which fails again and raises a second box; Cancel then ends the loop,
        // giving two prompts per case.
        dialogs().queue({Answer::button(vbRetry), Answer::button(vbCancel)});
        pressRow(viewer->List32, 1);
        ASSERT_EQ(dialogs().prompts().size(), 2) << c.name; // Retry loads again
        const Prompt &box = dialogs().last();
        EXPECT_EQ(box.title, c.title) << c.name;
        // Body layout: first line, CRLF, the failing path, CRLF, then further text that is not
        // checked.
        EXPECT_TRUE(box.text.startsWith(c.firstLine + QStringLiteral("\r\n") + c.path + QStringLiteral("\r\n")))
            << c.name;
        EXPECT_EQ(box.style, vbRetryCancel + vbExclamation + vbDefaultButton2) << c.name;
    }
    // Cancel never takes the entry off the list, so all three rows remain after the three cases.
    EXPECT_EQ(viewer->List32->count(), 3);
}

TEST_F(frmIconVTest, ThePickedEntryShowsInThePreview)
{
    openViewer(pictureFiles(4));
    // Clearing the preview first proves the pixmap checked below comes from the pick.
    viewer->Image1->clear();
    pressRow(viewer->List32, 2);
    EXPECT_EQ(viewer->Label2->text(), QStringLiteral("3"));
    EXPECT_FALSE(viewer->Image1->pixmap().isNull());
    // The Down arrow moves the pick one row, and Label2 follows it as the 1-based entry number.
    QTest::keyClick(viewer->List32, Qt::Key_Down);
    EXPECT_EQ(viewer->Label2->text(), QStringLiteral("4"));
}

TEST_F(frmIconVTest, TheFourAnswersToAnEntryThatIsNoPicture)
{
    // A file with an icon name but text content, so loading it fails as no picture.
    const QString bad = writeFile(tempPath(QStringLiteral("icons/text.ico")), "no picture");
    const struct {
        const char *name;
        QList<int> buttons;
        int badRow;
        // count is the number of the four entries left, selectedRow the current row afterwards,
        // trashed the number of shell calls.
        int count;       // entries left of four
        int selectedRow; // afterwards
        int trashed;     // files offered to the trash
    } cases[] = {
        {"retry, then cancel", {kSppRetry, kSppCancel}, 2, 4, 2, 0},
        {"move to the trash", {kSppRecycle}, 2, 3, 1, 1},
        {"take off the list", {kSppRemove}, 0, 3, 0, 0},
        {"cancel", {kSppCancel}, 3, 4, 3, 0},
    };
    // Opened once on an empty list; each case refills List32 directly instead of reopening.
    openViewer({});
    for (const auto &c : cases) {
        QStringList list = pictureFiles(4);
        list[c.badRow] = bad;
        viewer->List32->clear();
        viewer->List32->addItems(list);
        invalidPrompts = 0;
        dialogs().clear();
        shell().clear();
        // Only the trash answer raises a confirmation box, which is answered Yes.
        if (c.trashed)
            dialogs().queue(Answer::button(vbYes));
        answerInvalidPicture(c.buttons);
        pressRow(viewer->List32, c.badRow);
        EXPECT_EQ(invalidPrompts, c.buttons.size()) << c.name;
        EXPECT_EQ(SPPListSource, 2) << c.name;
        EXPECT_EQ(viewer->List32->count(), c.count) << c.name;
        EXPECT_EQ(viewer->List32->currentRow(), c.selectedRow) << c.name;
        EXPECT_EQ(shell().calls().size(), c.trashed) << c.name;
    }
}

TEST_F(frmIconVTest, ClosingHandsTheListBackAndShowsTheIconDropper)
{
    // The client is shown so that opening the viewer can minimise it and closing can restore it.
    client.show();
    openViewer(pictureFiles(3));
    EXPECT_TRUE(client.isMinimized());
    // Removing one entry shows that closing copies the viewer's current list, now two entries,
    // back to List3.
    delete viewer->List32->takeItem(0);
    ASSERT_FALSE(side->iconDropperShown());
    viewer->close();
    EXPECT_EQ(c.List3->count(), 2);
    EXPECT_FALSE(client.isMinimized());
    EXPECT_TRUE(side->iconDropperShown());

    // A dropper in view stays in view.
    frmIconV::showViewer(c, &client)->close();
    EXPECT_TRUE(side->iconDropperShown());
}

TEST_F(frmIconVTest, TheFinalExitLeavesTheDesignersListAlone)
{
    openViewer(pictureFiles(3));
    viewer->List32->clear();
    // With ExitAllFlag at -1 the close neither hands the list back nor shows the dropper, so List3
    // keeps its three entries although the viewer's list was emptied.
    ExitAllFlag = -1;
    viewer->close();
    EXPECT_EQ(c.List3->count(), 3);
    EXPECT_FALSE(side->iconDropperShown());
}

TEST_F(frmIconVTest, AFolderSearchListsTheFoldersOwnIconFiles)
{
    const QString folder = tempPath(QStringLiteral("found"));
    // Only a.ico and b.ICO are expected: the extension match ignores case, .png is left out and
    // the subfolder is not searched.
    for (const char *name : {"a.ico", "b.ICO", "c.png", "sub/d.ico"})
        writeFile(folder + u'/' + QLatin1String(name), "x");
    openViewer(pictureFiles(5));
    // A list file name is set beforehand to show that a search result drops it.
    viewer->O_Ifil_Name_Lst = QStringLiteral("old.ovilst");
    // The first answer is the folder typed into the search prompt; the second closes the count
    // message.
    dialogs().queue({Answer::text(folder), Answer::button(vbOK)});
    viewer->Toolbar1[frmIconV::SearchFolder]->click();
    EXPECT_EQ(entries(viewer->List32),
              (QStringList{folder + QStringLiteral("/a.ico"), folder + QStringLiteral("/b.ICO")}));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("2 Icon files found"));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Maximum Limit 32,000"));
    EXPECT_TRUE(viewer->O_Ifil_Name_Lst.isEmpty());
    // Two entries fit on one page, so the scroll bar has no second page.
    EXPECT_EQ(viewer->VScroll1->maximum(), 0);
}

// An icon whose name is no text cannot be listed under a path that opens it;
// the closing message tells how many were left out.
TEST_F(frmIconVTest, AFolderSearchTellsTheIconsItCouldNotList)
{
    const QString folder = tempPath(QStringLiteral("unwritable"));
    writeFile(folder + QStringLiteral("/a.ico"), "x");
    touchBytes(QFile::encodeName(folder) + "/bad\xff\xfe.ico");
    openViewer(pictureFiles(5));
    dialogs().queue({Answer::text(folder), Answer::button(vbOK)});
    viewer->Toolbar1[frmIconV::SearchFolder]->click();
    // Only the readable name is listed, while the count message adds a line for the one left out.
    EXPECT_EQ(entries(viewer->List32), QStringList{folder + QStringLiteral("/a.ico")});
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("1 Icon files found\r\n1 more found, not listed: their names cannot be written"));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Maximum Limit 32,000"));
}

// Typed in the save dialog, a name with a quote in it is one name, saved
// whole; a name ending in a slash names no file, and the dialog says why, in
// the words every save dialog uses, and hands nothing on.
TEST_F(frmIconVTest, AListNameWithAQuoteIsSavedWholeAndOneEndingInASlashIsToldNoFile)
{
    // A single entry, so a saved file holds exactly one quoted line.
    openViewer({QStringLiteral("/x/y.ico")});
    const QString folder = programPath(QStringLiteral("Iconlsts"));
    QDir().mkpath(folder);
    const RealDialogs real;
    // answerReplace runs this click, types the given name and reports the boxes it saw and whether
    // the dialog stayed open.
    const auto save = [this] { viewer->Toolbar1[frmIconV::SaveList]->click(); };

    const ReplaceAsked quoted = answerReplace(QStringLiteral("Bob\"s"), QMessageBox::Ok, save);
    // No box at all: the quote is taken as part of the name.
    EXPECT_EQ(quoted.boxes.join(QStringLiteral("\n--\n")).toStdString(), "");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).join(QStringLiteral(", ")).toStdString(), "Bob\"s.ovilst");
    // Entries are written quoted, one per line, with CRLF line ends.
    EXPECT_EQ(fileContents(folder + QStringLiteral("/Bob\"s.ovilst")), QByteArray("\"/x/y.ico\"\r\n"));

    const QString slash = folder + QStringLiteral("/newdir/");
    const ReplaceAsked told = answerReplace(QStringLiteral("newdir/"), QMessageBox::Ok, save);
    EXPECT_EQ(told.boxes.join(QStringLiteral("\n--\n")).toStdString(),
              ("The name " + slash + " ends in a slash, so it names a folder, not a file.").toStdString());
    // After the message the dialog stays open, and the folder listing shows that no newdir folder
    // or file was made.
    EXPECT_TRUE(told.stillOpen);
    EXPECT_EQ(QDir(folder)
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .join(QStringLiteral(", "))
                  .toStdString(),
              "Bob\"s.ovilst");
}

TEST_F(frmIconVTest, ListFilesAreSavedQuotedAndOpenFromTheFileList)
{
    // The first path holds a comma, to show that quoting keeps it one entry.
    openViewer({QStringLiteral("C:\\a,b.ico"), QStringLiteral("/x/y.ico")});
    const QString folder = programPath(QStringLiteral("Iconlsts"));
    QDir().mkpath(folder);
    // Filter index 1 adds the .ovilst extension to the typed name Mine.
    dialogs().queue(Answer::saveAs(folder + QStringLiteral("/Mine"), 1));
    viewer->Toolbar1[frmIconV::SaveList]->click();
    // The first save offers the default name Icnlst; the next offers the last list saved.
    EXPECT_EQ(dialogs().last().file.fileName, QStringLiteral("Icnlst"));
    EXPECT_EQ(fileContents(folder + QStringLiteral("/Mine.ovilst")), QByteArray("\"C:\\a,b.ico\"\r\n\"/x/y.ico\"\r\n"));
    EXPECT_EQ(viewer->O_Ifil_Name_Lst, QStringLiteral("Mine.ovilst"));
    // The file list shows the newly saved list at once.
    ASSERT_EQ(viewer->File1->count(), 1);

    viewer->List32->clear();
    dialogs().queue(Answer::saveAs(folder + QStringLiteral("/Empty.ovilst"), 1));
    viewer->Toolbar1[frmIconV::SaveList]->click();
    EXPECT_EQ(dialogs().last().file.fileName, QStringLiteral("Mine.ovilst"));
    // An empty list still writes a file, of zero bytes.
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/Empty.ovilst")).size(), 0);

    // A list that cannot be written is reported, never taken for saved.
    dialogs().queue({Answer::saveAs(tempPath(QStringLiteral("no/such/folder/x.ovilst")), 1), Answer::button(vbOK)});
    viewer->Toolbar1[frmIconV::SaveList]->click();
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("The icon list could not be saved as")));

    pressRow(viewer->File1, 1); // the file list is in name order: Empty, Mine
    EXPECT_EQ(viewer->List32->count(), 2);
    // Opening Mine from the file list reloads both entries and makes it the current list name
    // again.
    EXPECT_EQ(viewer->O_Ifil_Name_Lst, QStringLiteral("Mine.ovilst"));
}

TEST_F(frmIconVTest, ToolbarAndCloseBoxWaitWhileAListFileIsRead)
{
    const QString file = programPath(QStringLiteral("Iconlsts/Long.ovilst"));
    writeFile(file, {});
    // A thousand paths to a missing file make the read long enough that it yields to the event
    // loop part way.
    ASSERT_TRUE(SaveIconList(file, QStringList(1000, tempPath(QStringLiteral("icons/gone.ico")))))
        << "the list file was not written";
    openViewer({});
    // Starts true so the check below fails if the timed callback never runs.
    bool closed = true;
    // Runs while the reading yields to the event loop after its first block.
    QTimer::singleShot(0, viewer, [&] {
        viewer->Toolbar1[frmIconV::CleanPaths]->click();
        closed = viewer->close();
    });
    viewer->OpenIconList(file);
    // While the list is being read, close is refused and Clean Paths does nothing.
    EXPECT_FALSE(closed);
    EXPECT_TRUE(dialogs().prompts().isEmpty()); // no clean asked its question
    EXPECT_EQ(viewer->List32->count(), 1000);
    // The progress bar is hidden again once reading has finished.
    EXPECT_FALSE(viewer->prgIcnvr->isVisible());
}

TEST_F(frmIconVTest, TheFileListsMenuDeletesOneOrAllListFiles)
{
    const QString folder = programPath(QStringLiteral("Iconlsts"));
    // Three empty list files, so the file list shows three rows.
    for (const char *name : {"a.ovilst", "b.ovilst", "c.ovilst"})
        writeFile(folder + u'/' + QLatin1String(name), {});
    openViewer({});
    IconListFolderView *files = viewer->File1;
    ASSERT_EQ(files->count(), 3);
    // Row 1 is b.ovilst; the first menu action deletes only the current file and asks nothing.
    files->setCurrentRow(1);
    files->mnuFDel[0]->trigger();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("a.ovilst"), QStringLiteral("c.ovilst")}));

    // The second action asks first; answered No, both files stay.
    dialogs().queue(Answer::button(vbNo));
    files->mnuFDel[1]->trigger();
    EXPECT_EQ(files->count(), 2);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Confirm delete all icon list files"));
    EXPECT_EQ(dialogs().last().style, vbYesNo + vbExclamation + vbDefaultButton2);

    dialogs().queue(Answer::button(vbYes));
    files->mnuFDel[1]->trigger();
    EXPECT_EQ(files->count(), 0);
    // With no files left, both delete actions are disabled.
    EXPECT_FALSE(files->mnuFDel[0]->isEnabled());
    EXPECT_FALSE(files->mnuFDel[1]->isEnabled());
}

TEST_F(frmIconVTest, F1OpensTheViewersHelpTopic)
{
    openViewer(pictureFiles(2));
    // The list needs focus for F1 to reach the viewer.
    viewer->List32->setFocus();
    QTest::keyClick(viewer->List32, Qt::Key_F1);
    ASSERT_FALSE(help().requests().isEmpty());
    // The request carries the viewer's help topic number.
    EXPECT_EQ(help().requests().last().data, 20012);
}

} // namespace
} // namespace orv::test
