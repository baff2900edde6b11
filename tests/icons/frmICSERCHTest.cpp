/*
 * Tests the icon search window through a fixture that builds the design controls and opens the
 * window with showIconSearch, passing a callback that counts viewer openings. iconDrive writes
 * empty .ico files under a temporary root and makes it the only drive. Tests store settings before
 * opening, then check what the window loads from them, or start a search with Command1[2] and wait
 * until search() stops running. The results are read from the designer's List3, the captions, the
 * beeps and the stored settings. The window is held in a QPointer, so tests can wait for it to be
 * deleted after it closes.
 */
#include "icons/ui/frmICSERCH.h"
#include "SearchResultTree.h"
#include "common/ui/ExitAll.h"
#include "designer/ui/DesignControls.h"
#include "icons/IconListFile.h"
#include "platform/Settings.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "support/EndFromOutside.h"
#include "support/PlatformFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace orv::test {
namespace {

class IconSearchWindowTest : public PlatformFixture {
  protected:
    IconSearchWindowTest()
    {
        client.resize(800, 600);
        createDesignControls(c, &client);
        // The button's text is set here, so the tests can see it change to "Searching" during a
        // search and change back afterwards.
        c.Command6->setText(QStringLiteral("Icon Search"));
        client.show();
    }
    ~IconSearchWindowTest() override { Forms::instance().discardAll(); }

    // The value must be stored before open(), because the window reads its options when it opens.
    void setting(const char *key, const char *value, const char *section = "CColors")
    {
        settings().save(QLatin1String(section), QLatin1String(key), QLatin1String(value));
    }

    frmICSERCH *open()
    {
        // The callback stands in for opening the viewer, so tests can count whether a search ended
        // by opening it.
        window = frmICSERCH::showIconSearch(c, &client, [this] { ++viewerOpened; });
        return window;
    }

    // A drive of count icons in folders of 10.
    QString iconDrive(int count)
    {
        // Files go into folders of ten by i / 10: iconDrive(25) gives f00 and f01 with ten files
        // each, and f02 with five (i020 to i024).
        const QString root = tempPath(QStringLiteral("drive"));
        for (int i = 0; i < count; ++i)
            writeFile(root + QStringLiteral("/f%1/i%2.ico").arg(i / 10, 2, 10, QChar(u'0')).arg(i, 3, 10, QChar(u'0')),
                      {});
        // Any earlier drive list is replaced by this single root.
        drives().setDrives({{root + u'/', DriveType::Fixed}});
        return root + u'/';
    }

    void waitForTheEnd()
    {
        // Waits up to 20 seconds; a search that is still running after that fails the test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->search().running(); }, 20000));
    }

    QWidget client;
    DesignControls c;
    QPointer<frmICSERCH> window;
    int viewerOpened = 0;
};

TEST_F(IconSearchWindowTest, LoadsItsOptionsLimitAndDrivesFromTheSettings)
{
    // Stored 50 and 40000 both come back as 32,000 in the title, while 2500 and 100 are shown as
    // stored, with a thousands comma.
    const struct {
        const char *stored;
        const char *caption;
    } limits[] = {{"50", "32,000"}, {"40000", "32,000"}, {"2500", "2,500"}, {"100", "100"}};
    for (const auto &limit : limits) {
        SCOPED_TRACE(limit.stored);
        setting("IncLmt", limit.stored);
        open();
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("Icon Search           Specified Search Limit ") + QLatin1String(limit.caption));
        EXPECT_EQ(window->search().limit(), window->updnLmt->value());
        // Command1[0] closes the window; the wait for deletion makes the next iteration open a new
        // window that reads the next stored limit.
        window->Command1[0]->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    }

    setting("sec0", "False");
    setting("sec2", "True");
    setting("ICSV", "1");
    // The "|" in the stored name brings up the invalid-characters message, answered by the queued
    // Enter, and the name falls back to Icnlst.
    setting("iName", "Bad|Name");
    // DRVS keys 1 and 3 mark skip entries 1 and 3 of the five.
    setting("1", "1", "DRVS");
    setting("3", "True", "DRVS");
    drives().setDrives(
        {{QStringLiteral("/"), DriveType::Fixed}, {QStringLiteral("/media/stick/"), DriveType::Removable}});
    dialogs().queue(Answer::enter());
    open();
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Invalid Characters in FileName"));
    EXPECT_EQ(window->WLTxtnm->text(), QStringLiteral("Icnlst"));
    EXPECT_TRUE(window->optSPstatus[2]->isChecked());
    EXPECT_FALSE(window->Image1->isVisibleTo(window));
    EXPECT_EQ(window->Picture1->geometry().top(), 8);
    EXPECT_FALSE(window->Check1->isChecked());
    EXPECT_TRUE(window->Check2->isChecked());
    const QList<bool> marks{false, true, false, true, false};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(window->mnuDriveSkips[size_t(k)]->isChecked(), marks[k]) << k;
    ASSERT_EQ(window->ImageCombo1->count(), 3);
    EXPECT_EQ(window->ImageCombo1->itemText(0), QStringLiteral("All Drives"));
    EXPECT_EQ(window->ImageCombo1->itemText(2), QStringLiteral("/media/stick/"));
    // Combo1's first item joins the drives, each followed by a space; ImageCombo1 puts "All
    // Drives" before the drives themselves.
    EXPECT_EQ(window->Combo1->itemText(0), QStringLiteral("/ /media/stick/ "));
    // Moving ImageCombo1 moves Combo1 to the same index.
    QTest::keyClick(window->ImageCombo1, Qt::Key_Down);
    EXPECT_EQ(window->Combo1->currentIndex(), 1);
    EXPECT_EQ(window->cmbType->currentText(), QStringLiteral("*.ico"));
    EXPECT_FALSE(window->cmbType->isVisibleTo(window));

    // The menu's marks are the window's own; closing writes the options back.
    window->mnuDriveSkips[1]->trigger();
    window->updnLmt->setValue(300);
    window->optSPstatus[1]->click();
    window->Command1[0]->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    EXPECT_EQ(settings().get(QStringLiteral("DRVS"), QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("IncLmt")), QStringLiteral("300"));
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("sec1")), QStringLiteral("True"));
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("sec2")), QStringLiteral("False"));
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("ICSV")), QStringLiteral("1"));
}

// Start fills the designer's list while it is hidden and the designer's
// button reads "Searching"; the end gives both back and closes the window a
// second later.
TEST_F(IconSearchWindowTest, StartFillsTheDesignersListAndTheWindowClosesAfterTheSearch)
{
    iconDrive(25);
    open();
    c.List3->addItem(QStringLiteral("old entry"));
    bool hiddenWhileSearching = false;
    // A zero timer fires during the search's own event handling, so it sees the designer's state
    // while the search runs.
    QTimer::singleShot(0, [&] {
        hiddenWhileSearching = !c.List3->isVisibleTo(&client) && c.Command6->text() == QLatin1String("Searching");
    });
    QTest::mouseClick(window->Command1[2], Qt::LeftButton);
    // Start and Close are both disabled as soon as the search begins.
    EXPECT_FALSE(window->Command1[2]->isEnabled());
    EXPECT_FALSE(window->Command1[0]->isEnabled());
    waitForTheEnd();
    EXPECT_TRUE(hiddenWhileSearching);
    EXPECT_EQ(c.List3->count(), 25);
    EXPECT_TRUE(c.List3->item(0)->text().endsWith(QStringLiteral("/drive/f00/i000.ico")));
    EXPECT_TRUE(c.List3->isVisibleTo(&client));
    EXPECT_EQ(c.Command6->text(), QStringLiteral("Icon Search"));
    EXPECT_EQ(c.lblNeeds[5]->caption(), QStringLiteral("Icon Search"));
    // The found count appears in lblreadypth[1]'s caption; the search beeps once at its end and,
    // as ICSV is not set, opens no viewer.
    EXPECT_TRUE(window->lblreadypth[1]->text().contains(QStringLiteral(" 25   \u00a4   Icons Found")));
    EXPECT_EQ(sound().beeps(), 1);
    EXPECT_EQ(viewerOpened, 0);
    // The window closes by itself, within three seconds of the search's end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 3000));
}

// The list a search gives on a known tree, in the order found, under each
// display option: drawing less often changes nothing of it.
TEST_F(IconSearchWindowTest, TheListOfAKnownTreeIsTheStoredOneUnderEveryOption)
{
    const QString root = tempPath(QStringLiteral("known/"));
    // "Alpha/x.ico/inner.ico" makes a folder named x.ico, which the stored result lists like a
    // file; n.txt and the other pictures must not be listed.
    for (const QString &name : kSearchResultTree)
        writeFile(root + name, {});
    drives().setDrives({{root, DriveType::Fixed}});
    for (const char *option : {"sec0", "sec1", "sec2"}) {
        SCOPED_TRACE(option);
        // Exactly one of sec0, sec1 and sec2 is stored as True in each pass.
        for (const char *key : {"sec0", "sec1", "sec2"})
            setting(key, key == option ? "True" : "False");
        open();
        QTest::mouseClick(window->Command1[2], Qt::LeftButton);
        waitForTheEnd();
        QStringList listed;
        for (int i = 0; i < c.List3->count(); ++i)
            listed << c.List3->item(i)->text().mid(root.size());
        EXPECT_EQ(listed, kSearchResultIcons);
        window->close();
        // The closed window is deleted now, so the next open() builds a new one that reads the new
        // option.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The designer's list, hidden while the search fills it, shows its last
// entries at the end.
TEST_F(IconSearchWindowTest, TheListEndsScrolledToItsLastEntry)
{
    // Two hundred entries are more than the list shows at once, so its scrollbar has a range to
    // test.
    iconDrive(200);
    open();
    QTest::mouseClick(window->Command1[2], Qt::LeftButton);
    waitForTheEnd();
    ASSERT_EQ(c.List3->count(), 200);
    const QScrollBar *bar = c.List3->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

// A name that cannot be written so that it opens again is not listed, and
// the window says at the end how many such files it found.
TEST_F(IconSearchWindowTest, FilesWhoseNamesCannotBeWrittenAreCountedNotListed)
{
    const QString root = iconDrive(2);
    // touchBytes makes a file from raw bytes, so the name need not be valid text; the two real
    // icons must still be the only ones listed.
    touchBytes(QFile::encodeName(root) + "f00/bad\xff\xfe.ico");
    open();
    QTest::mouseClick(window->Command1[2], Qt::LeftButton);
    waitForTheEnd();
    EXPECT_EQ(c.List3->count(), 2);
    for (int i = 0; i < c.List3->count(); ++i)
        EXPECT_TRUE(QFile::exists(c.List3->item(i)->text())) << c.List3->item(i)->text().toStdString();
    EXPECT_EQ(window->search().unlistedCount(), 1);
    EXPECT_EQ(window->lblreadypth[0]->text(),
              QStringLiteral("1 more found, not listed: their names cannot be written"));
}

// Escape on the focused Stop Search button, or a click on it, while the
// search runs: the stop box is seen at the search's next step.
TEST_F(IconSearchWindowTest, EscapeOrStopSearchDuringTheSearchStopsItAndKeepsTheWindow)
{
    // Four hundred icons keep the search running long enough for the queued stop to arrive during
    // it.
    iconDrive(400);
    const struct {
        const char *name;
        std::function<void(frmICSERCH &)> stop;
    } cases[] = {
        {"Escape", [](frmICSERCH &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"Stop Search", [](frmICSERCH &w) { QTest::mouseClick(w.Command1[1], Qt::LeftButton); }},
    };
    // The loop variable c hides the fixture's c, so the designer's list is reached as this->c
    // below.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        window->activateWindow();
        // The window must be active, so that starting the search moves focus to Stop Search, which
        // the Escape case relies on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::mouseClick(window->Command1[2], Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), window->Command1[1]);
        // Queued with a zero timer, the stop runs inside the search's event handling, as a real
        // key press or click would.
        QTimer::singleShot(0, [&] { c.stop(*window); });
        waitForTheEnd();
        // Fewer than all 400 icons are listed, which shows the search stopped early.
        EXPECT_LT(this->c.List3->count(), 400);
        EXPECT_TRUE(window->Command1[2]->isEnabled());
        EXPECT_TRUE(window->Command1[0]->isEnabled());
        window->Timer1->stop();
        // Escape with no search running neither closes the window nor starts anything.
        QTest::keyClick(window->Command1[0], Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
        window->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    }
}

// Closing the window during a search ends the search first: the designer
// gets its list and its button back.
TEST_F(IconSearchWindowTest, ClosingTheWindowDuringASearchEndsTheSearchFirst)
{
    iconDrive(400);
    open();
    QTest::mouseClick(window->Command1[2], Qt::LeftButton);
    // The search is still running when the click returns, so the close below arrives during it.
    ASSERT_TRUE(window->search().running());
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    EXPECT_TRUE(c.List3->isVisibleTo(&client));
    EXPECT_EQ(c.Command6->text(), QStringLiteral("Icon Search"));
    // The stop box is unchecked again, so a later search is not stopped at once.
    EXPECT_FALSE(c.chkSearchStop->isChecked());
}

TEST_F(IconSearchWindowTest, StartOnLoadSearchesAndOpensTheViewerAfterwards)
{
    iconDrive(5);
    // ICS makes the window search as soon as it opens, and ICSV opens the viewer when that search
    // ends.
    setting("ICS", "1");
    setting("ICSV", "1");
    open();
    // The caption is checked right after opening, before any icon has been counted.
    EXPECT_EQ(window->lblreadypth[1]->text(), QStringLiteral("0   --------Icons Found"));
    waitForTheEnd();
    EXPECT_EQ(c.List3->count(), 5);
    EXPECT_EQ(viewerOpened, 1);
}

// A search that ends once the program has begun to end opens no viewer: in
// the program's own final exit, and from the moment an end is asked from
// outside (a signal), before the event loop has carried it out.
TEST_F(IconSearchWindowTest, ASearchThatEndsOnceTheProgramEndsOpensNoViewer)
{
    iconDrive(400);
    setting("ICSV", "1");
    for (const bool fromOutside : {false, true}) {
        SCOPED_TRACE(fromOutside ? "asked from outside" : "final exit");
        // Each pass gets its own EndFromOutside, so an end asked in the second pass does not carry
        // over.
        EndFromOutside end;
        open();
        QTest::mouseClick(window->Command1[2], Qt::LeftButton);
        ASSERT_TRUE(window->search().running());
        if (fromOutside)
            end.ask();
        else
            ExitAllFlag = -1;
        waitForTheEnd();
        EXPECT_EQ(viewerOpened, 0);
        window->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
        ExitAllFlag = 0;
    }
}

TEST_F(IconSearchWindowTest, AutoIncrementNumbersTheFilesUnderTheTypedName)
{
    iconDrive(150);
    open();
    // With a limit of 100 and auto increment on, the 150 icons go into T1 with 99 entries and T2
    // with 51 (99 + 51 = 150), and the caption then shows 3, the next number.
    window->updnLmt->setValue(100);
    window->chkIncre->setChecked(true);
    // The empty name and " lead" are both refused and asked for again, so three prompts are needed
    // before "T" is accepted.
    dialogs().queue(
        {Answer::text(QString()), Answer::text(QStringLiteral(" lead")), Answer::text(QStringLiteral("T"))});
    window->WLflnm->click();
    EXPECT_EQ(dialogs().prompts().size(), 3);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Auto increment filename"));
    EXPECT_EQ(window->WLTxtnm->text(), QStringLiteral("T"));
    QTest::mouseClick(window->Command1[2], Qt::LeftButton);
    waitForTheEnd();
    EXPECT_EQ(OpenIconList(programPath(QStringLiteral("Iconlsts/T1.ovilst")))->size(), 99);
    EXPECT_EQ(OpenIconList(programPath(QStringLiteral("Iconlsts/T2.ovilst")))->size(), 51);
    EXPECT_EQ(window->lblIcnfilenm->caption(), QStringLiteral("3"));

    // Cancel in the name prompt keeps the name; a typed forbidden character is refused.
    dialogs().queue(Answer::cancel());
    window->WLflnm->click();
    EXPECT_EQ(window->WLTxtnm->text(), QStringLiteral("T"));
    // Typing "a/" brings up the invalid-characters message at the "/", and the name falls back to
    // Icnlst.
    dialogs().queue(Answer::enter());
    window->WLTxtnm->setFocus();
    QTest::keyClicks(window->WLTxtnm, QStringLiteral("a/"));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Invalid Characters in FileName"));
    EXPECT_EQ(window->WLTxtnm->text(), QStringLiteral("Icnlst"));
}

TEST_F(IconSearchWindowTest, RightButtonsOfferHiddenTypesDriveSkipsAndHelp)
{
    open();
    dialogs().queue(Answer::enter());
    // A right press on Image2 warns with a critical box, then shows the type combo.
    QTest::mousePress(window->Image2, Qt::RightButton);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Undocumented - Use At Your Own Risk!"));
    EXPECT_EQ(dialogs().last().style, vbCritical);
    EXPECT_TRUE(window->cmbType->isVisibleTo(window));

    // A right release on Image3 pops up the drive menu, which is closed so later events reach the
    // window.
    QTest::mouseRelease(window->Image3, Qt::RightButton);
    EXPECT_TRUE(window->mnuDrives->isVisible());
    window->mnuDrives->close();

    // A right click on Command2 and F1 on Start both ask for help, and both requests carry 20011.
    QTest::mouseClick(window->Command2, Qt::RightButton);
    QTest::keyClick(window->Command1[2], Qt::Key_F1);
    ASSERT_EQ(help().requests().size(), 2);
    for (const HelpRequest &request : help().requests())
        EXPECT_EQ(request.data, 20011);
}

} // namespace
} // namespace orv::test
