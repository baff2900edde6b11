/*
 * Tests the picture search window, frmDvPicQLN, by building small folder trees under a temporary
 * root, opening the window and driving its buttons, keys and menus. The checks look at the
 * window's lists, counters and previews and at the design panels it loads into. The fixture's
 * settings, drives, dialogs, sound, clipboard and help services record each call for the cases to
 * read. Each window comes from open(), which wires the design callbacks to the fixture's members.
 * pressSearch() blocks until a search ends, and duringSearch() queues a step that runs while the
 * search is still under way.
 */
#include "SearchResultTree.h"
#include "designer/ui/DesignControls.h"
#include "icons/PictureSearchArt.h"
#include "icons/ui/FolderListBox.h"
#include "icons/ui/PictureSearchPreviews.h"
#include "icons/ui/frmDvPicQLN.h"
#include "platform/Canvas.h"
#include "platform/Images.h"
#include "platform/Settings.h"
#include "platform/ui/PictureBox.h"
#include "projects/ProjectState.h"
#include "support/ByteNamedFiles.h"
#include "support/DialogDriving.h"
#include "support/EndFromOutside.h"
#include "support/MarkupNames.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"
#include "support/RemoveTree.h"
#include "support/SwappedService.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::test {
namespace {

// Gives each row's file name without its folder, so a case can compare lists without the temporary
// root.
QStringList listedNames(const QListView *list)
{
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names << QFileInfo(list->model()->index(row, 0).data().toString()).fileName();
    return names;
}

// Red on the left half, blue on the right.
QImage twoHalves(QSize size)
{
    // For an odd width the blue half is the wider one: a width of 5 gets 2 red columns and 3 blue.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    return image;
}

// Enough folders that a search stopped early lists fewer results than this.
constexpr int kManyFolders = 30;

// A written folder path this long still opens; a long name more below it does not.
constexpr qsizetype kDeepPathBytes = 4000;

// Makes folders one inside the other under root until the path, "/" ended,
// is length bytes long; returns that path.
QByteArray folderChainOfLength(const QByteArray &root, qsizetype length)
{
    // Each level is made relative to a descriptor opened on the level above, with names of at most
    // 250 bytes. With a 50-byte root and a length of 4000, fifteen 250-byte names plus their
    // slashes reach 3815. A last name of 184 bytes and its slash then bring the path to exactly
    // 4000.
    QByteArray path = root;
    while (path.size() < length) {
        const QByteArray name(std::min<qsizetype>(250, length - path.size() - 1), 'd');
        const int above = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        EXPECT_GE(above, 0);
        EXPECT_EQ(::mkdirat(above, name.constData(), 0700), 0);
        ::close(above);
        path += name + '/';
    }
    return path;
}

// Both images are brought to ARGB32 first, so a difference only in pixel format does not count as
// a different picture.
bool samePixmap(const QLabel *label, const QImage &expected)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
           expected.convertToFormat(QImage::Format_ARGB32);
}

// Every case starts with an empty project state and one Fixed drive, the temporary tree root. No
// dialog answer is preset, so each prompt a case expects must be queued beforehand.
class PictureSearchWindowTest : public PlatformFixture {
  protected:
    // The drive list is set after the root folder exists, so the window finds the root as a drive
    // on opening.
    PictureSearchWindowTest()
    {
        createDesignControls(c, &client);
        projectState() = ProjectState{};
        root = tempPath(QStringLiteral("tree/"));
        QDir().mkpath(root);
        drives().setDrives({{root, DriveType::Fixed}});
        dialogs().setDefault(std::nullopt);
    }
    // The window is deleted through the QPointer. If the window already went away on closing, the
    // pointer is null and the delete does nothing.
    ~PictureSearchWindowTest() override
    {
        delete window.data();
        projectState() = ProjectState{};
    }

    // The changed callback reads DirtyFlag each time it is asked, so a case can mark the design
    // dirty after opening. The saveAs callback calls the saveAs member at call time, so a lambda
    // assigned later is still the one that runs. A later open() may return the same window as
    // before, which the first case checks.
    frmDvPicQLN &open()
    {
        PictureSearchDesign design;
        design.controls = &c;
        design.designer = &client;
        design.changed = [this] { return c.DirtyFlag; };
        design.saveAs = [this] { saveAs(); };
        window = frmDvPicQLN::showPictureSearch(design, nullptr);
        return *window;
    }
    // Writes the file at a path relative to the tree root; the default contents are empty.
    void file(const QString &name, const QByteArray &bytes = {}) { writeFile(root + name, bytes); }
    // Makes the parent folders first, so that a name with a folder part can be saved. The ASSERT
    // only ends this helper, not the calling case.
    void picture(const QString &name, const QImage &image)
    {
        QDir().mkpath(QFileInfo(root + name).path());
        ASSERT_EQ(savePictureFile(image, root + name), PictureError::None);
    }
    // Folder mode on the tree's root, with a search type, then Search pressed.
    void searchFolder(int engineEntry)
    {
        // WLoptINALL[0] puts the window in folder mode; the first case checks that this moves
        // FramInd on screen.
        window->WLoptINALL[0]->click();
        window->Dir1->setPath(root);
        window->Wserengine->setCurrentIndex(engineEntry);
        pressSearch();
    }
    // Search pressed, and the search waited for to its end.
    void pressSearch()
    {
        // Returns once searching() is false. The click itself may return while the search is still
        // under way.
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->searching(); }));
    }
    // Runs at the first moment the search under way lets events through,
    // as a key or a press the user makes then would come.
    void duringSearch(std::function<void()> step)
    {
        // Only one step is held at a time; a second call replaces the first before it has run.
        pendingStep = std::move(step);
        postStep();
    }
    void postStep()
    {
        // Each queued call checks whether the search has started. Until it has, the call queues
        // itself again, once per turn of the event loop. The step runs once, from inside the
        // search's own event processing, as a user's key or click would. If no search ever starts,
        // the requeueing keeps going.
        QMetaObject::invokeMethod(
            window,
            [this] {
                if (!window->searching())
                    return postStep();
                pendingStep();
            },
            Qt::QueuedConnection);
    }
    // Every folder read takes a while, so that the search outlasts a few
    // rounds of the event loop.
    void slowWalk()
    {
        // Wraps the normal status read with a 3 ms sleep, so 80 folders take at least 240 ms.
        window->engine().setStatusReader([](const WalkEntryAt &entry) {
            QThread::msleep(3);
            return readWalkEntryStatus(entry);
        });
    }
    // Folders f0000/x.<extension> and on.
    void manyFolders(int count, const QString &extension)
    {
        // The index is padded to four digits, so 7 gives f0007/x.<extension> and the folders sort
        // in creation order.
        for (int i = 0; i < count; ++i)
            file(QStringLiteral("f%1/x.").arg(i, 4, 10, QLatin1Char('0')) + extension);
    }

    DesignControls c;
    QWidget client;
    QString root;
    // Becomes null once the window is destroyed, and the closing case waits on that.
    QPointer<frmDvPicQLN> window;
    // Does nothing unless a case replaces it.
    std::function<void()> saveAs = [] {};
    std::function<void()> pendingStep;
};

TEST_F(PictureSearchWindowTest, OpensOnAllDrivesWithTheStoredTypeAndSkipsAndKeepsItsChoices)
{
    // Both "True" and "1" count as a set skip mark, as the array checked below shows.
    settings().save("CColors", "SOP1", "3");
    settings().save("CColors", "SOP2", "1");
    settings().save("DRVS", "1", "True");
    settings().save("DRVS", "3", "1");
    frmDvPicQLN &w = open();
    EXPECT_EQ(w.Wserengine->currentIndex(), 3);
    EXPECT_EQ(w.ImageCombo1->currentIndex(), 0) << "always All Drives";
    EXPECT_EQ(w.ImageCombo1->itemText(1), root);
    EXPECT_TRUE(w.WLoptINALL[1]->isChecked());
    // Outside folder mode FramInd sits off screen at a negative x; clicking WLoptINALL[0] below
    // moves it in.
    EXPECT_LT(w.FramInd->x(), 0);
    std::array<bool, kDriveSkipCount> marks{};
    for (int k = 0; k < kDriveSkipCount; ++k)
        marks[size_t(k)] = w.mnuDriveSkips[size_t(k)]->isChecked();
    EXPECT_EQ(marks, (std::array<bool, kDriveSkipCount>{false, true, false, true, false}));
    EXPECT_EQ(w.previews->Command6->text(), QStringLiteral("{{{ Both Picture's }}}"));
    EXPECT_FALSE(w.previews->Command8->isEnabled());

    QTest::mouseRelease(w.Image4, Qt::RightButton);
    QTRY_VERIFY(w.mnuDrives->isVisible());
    w.mnuDrives->close();
    QTest::mousePress(w.previews->Image2, Qt::RightButton);
    QTRY_VERIFY(w.previews->mnuBmpFile->isVisible());
    EXPECT_EQ(w.previews->PreviewSaveTop, -1);
    EXPECT_EQ(w.previews->mode(), PreviewMode::Top);
    w.previews->mnuBmpFile->close();

    w.WLoptINALL[0]->click();
    EXPECT_GT(w.FramInd->x(), 0);
    EXPECT_FALSE(w.ImageCombo1->isEnabled());
    w.Wserengine->setCurrentIndex(5);
    w.ImageCombo1->setCurrentIndex(1);
    // Command4 hides the window and writes the chosen search type at once. The drive combo choice
    // made before it is not checked here.
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    EXPECT_TRUE(w.isHidden()) << "Cancel only hides";
    EXPECT_EQ(settings().get("CColors", "SOP1"), QStringLiteral("5"));
    EXPECT_EQ(&open(), &w) << "the next opening shows the same window";
    w.close();
    // SOP2 keeps its stored 1 even though folder mode was chosen before Cancel.
    EXPECT_EQ(settings().get("CColors", "SOP2"), QStringLiteral("1"));
    EXPECT_EQ(settings().get("DRVS", "1"), QStringLiteral("True")) << "the marks are never written";
}

TEST_F(PictureSearchWindowTest, FolderSearchForAllTypesListsEachTypeAndALaterSearchKeepsTheOthers)
{
    for (const char *name : {"a.BMP", "b.bmp", "c.gif", "sub/d.bmp"})
        file(name);
    frmDvPicQLN &w = open();
    searchFolder(0);

    // Matching ignores case, so a.BMP is listed with b.bmp.
    EXPECT_EQ(listedNames(w.resultList(0)), QStringList({"a.BMP", "b.bmp"}));
    EXPECT_EQ(listedNames(w.resultList(5)), QStringList({"c.gif"}));
    EXPECT_EQ(w.counterText(0), QStringLiteral("2  -  .bmp   Files found"));
    EXPECT_EQ(w.counterText(1), QStringLiteral("0  -  .jpg   Files found"));
    EXPECT_EQ(w.stripText(), QStringLiteral("3 - Files Total  - Analysis"));
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Picture Search") + QString(16, ' ')));
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("  Sec's")));
    EXPECT_EQ(sound().beeps(), 1);
    EXPECT_EQ(w.Command1->text(), QStringLiteral("Search"));
    EXPECT_EQ(w.Command4->text(), QStringLiteral("Cancel"));
    for (QPushButton *button : {w.previews->Command3, w.previews->Command8, w.previews->cmdCopy[1]})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(samePixmap(w.ImgInFold[1], folderIndicatorPicture(true)));
    EXPECT_TRUE(samePixmap(w.ImgInFold[2], folderIndicatorPicture(false)));

    file("e.jpg");
    // Type entry 2 searches jpg only; the lists of the other types keep what the first search
    // found.
    searchFolder(2);
    EXPECT_EQ(listedNames(w.resultList(1)), QStringList({"e.jpg"}));
    EXPECT_EQ(w.resultList(0)->model()->rowCount(), 2) << "the bmp list stays";
    EXPECT_EQ(w.stripText(), QStringLiteral("1 - jpg's"));
    EXPECT_EQ(w.shownType(), 1);
    QTest::mouseClick(w.cmdFiletype[7], Qt::LeftButton);
    // cmdFiletype[7] shows the total over all lists: 2 bmp, 1 gif and 1 jpg give 4.
    EXPECT_EQ(w.stripText(), QStringLiteral("4 - Files Total  - Analysis"));
}

// The six lists a search for all types gives on a known tree: drawing less
// often changes nothing of them. A picture whose name cannot be written so
// that it opens again is counted at the end, not listed.
TEST_F(PictureSearchWindowTest, TheListsOfAKnownTreeAreTheStoredOnesAndUnwritableNamesAreCounted)
{
    for (const QString &name : kSearchResultTree)
        file(name);
    frmDvPicQLN &w = open();
    w.Wserengine->setCurrentIndex(0);
    pressSearch();
    for (int type = 0; type < 6; ++type) {
        QStringList listed;
        for (int row = 0; row < w.resultList(type)->model()->rowCount(); ++row)
            listed << w.resultList(type)->model()->index(row, 0).data().toString().mid(root.size());
        EXPECT_EQ(listed, kSearchResultPictures[size_t(type)]) << type;
    }
    EXPECT_EQ(w.lblHopin->text(), QString());

    // Both names hold a byte that is not text. Only the gif is of a searched type.
    touchBytes(QFile::encodeName(root) + "Alpha/bad\xe9.gif");
    touchBytes(QFile::encodeName(root) + "Alpha/bad\xe9.txt");
    pressSearch();
    // The gif list keeps its three rows; the new gif is counted, not listed.
    EXPECT_EQ(w.resultList(5)->model()->rowCount(), 3);
    EXPECT_EQ(w.engine().unlisted(), 1) << "only pictures of the searched types count";
    EXPECT_EQ(w.lblHopin->text(), QStringLiteral("1 more found, not listed: their names cannot be written"));
}

// A slow search shows where it is and how many it found as it goes, through
// the event loop, at most about 30 times a second, and ends showing the
// full counts.
TEST_F(PictureSearchWindowTest, ASlowSearchShowsItsProgressAsItGoesAtMostThirtyTimesASecond)
{
    manyFolders(80, QStringLiteral("gif"));
    frmDvPicQLN &w = open();
    slowWalk();
    w.Wserengine->setCurrentIndex(6);
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    w.picTFPDrive[5]->installEventFilter(&counter);
    QStringList shownDuringSearch;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (w.searching())
            shownDuringSearch << w.counterText(5) + u'|' + w.lblHopin->text();
    });
    watch.start(5);
    QElapsedTimer clock;
    clock.start();
    pressSearch();
    const qint64 spent = clock.elapsed();
    watch.stop();
    shownDuringSearch.removeDuplicates();
    EXPECT_GE(shownDuringSearch.size(), 3) << "the counter and the folder move while the search runs";
    // The limit allows 3 paints plus one per 33 ms, about 30 a second. A search of 330 ms may
    // paint at most 13 times.
    EXPECT_LE(counter.paints, 3 + int(spent / 33)) << counter.paints << " paints in " << spent << " ms";
    EXPECT_EQ(w.counterText(5), QStringLiteral("80  -  .gif   Files found"));
}

TEST_F(PictureSearchWindowTest, AllDrivesWithEveryTypeSkippedSearchesNothingAndEnds)
{
    file("a.bmp");
    frmDvPicQLN &w = open();
    // With every mark set, the search still ends as usual, with one beep and the elapsed seconds
    // in the title.
    for (QAction *mark : w.mnuDriveSkips)
        mark->setChecked(true);
    w.Wserengine->setCurrentIndex(1);
    pressSearch();
    EXPECT_EQ(w.resultList(0)->model()->rowCount(), 0);
    EXPECT_EQ(sound().beeps(), 1);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("   Sec's")));

    // Clearing only mark 1 is enough to search the root, which is a Fixed drive.
    w.mnuDriveSkips[1]->setChecked(false);
    pressSearch();
    EXPECT_EQ(listedNames(w.resultList(0)), QStringList({"a.bmp"}));
}

TEST_F(PictureSearchWindowTest, EscapeAndTheStopButtonStopARunningSearch)
{
    manyFolders(kManyFolders, "bmp");
    frmDvPicQLN &w = open();
    // The window is made active so that the Escape key below reaches it.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Wserengine->setCurrentIndex(1);
    bool ranDuringSearch = false;
    duringSearch([&] {
        ranDuringSearch = w.searching();
        EXPECT_FALSE(w.Command1->isEnabled());
        EXPECT_EQ(w.Command4->text(), QStringLiteral("Minimize"));
        QWidget *focused = QApplication::focusWidget();
        // The key goes to the focused widget if there is one, as a real key press would.
        QTest::keyClick(focused ? focused : &w, Qt::Key_Escape);
    });
    pressSearch();
    EXPECT_TRUE(ranDuringSearch);
    // Escape leaves Check1 set; the test expects this after a stopped search.
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_LT(w.resultList(0)->model()->rowCount(), kManyFolders);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("   Sec's")));

    // The stop button Command2 ends the search as Escape did, and Search is enabled again
    // afterwards.
    duringSearch([&] { QTest::mouseClick(w.Command2, Qt::LeftButton); });
    pressSearch();
    EXPECT_LT(w.resultList(0)->model()->rowCount(), kManyFolders);
    EXPECT_TRUE(w.Command1->isEnabled());

    pressSearch();
    EXPECT_EQ(w.resultList(0)->model()->rowCount(), kManyFolders) << "a search not stopped lists everything";
}

TEST_F(PictureSearchWindowTest, CancelDuringASearchMinimizesAndTheScanAnimates)
{
    manyFolders(kManyFolders, "gif");
    frmDvPicQLN &w = open();
    slowWalk();
    EXPECT_EQ(w.Timer1->interval(), 3000);
    // The animation normally steps every 3000 ms. An interval of 1 ms lets the title show its bars
    // within the search's run.
    w.Timer1->setInterval(1);
    w.Wserengine->setCurrentIndex(6);
    duringSearch([&] {
        QTest::mouseClick(w.Command4, Qt::LeftButton);
        // While a search runs, Command4 minimizes the window instead of hiding it.
        EXPECT_TRUE(w.isMinimized());
        EXPECT_FALSE(w.isHidden());
        QTRY_VERIFY(w.windowTitle().startsWith(QStringLiteral("Working - ||||||||")));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    pressSearch();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("P.S. Done"));
}

// The search never holds the window: a close during a search ends the
// search with what it found so far, and the window goes at once.
TEST_F(PictureSearchWindowTest, ClosingDuringASearchEndsItAndTheWindowGoesAtTheFirstTry)
{
    manyFolders(kManyFolders, "bmp");
    frmDvPicQLN &w = open();
    w.Wserengine->setCurrentIndex(1);
    bool closed = false;
    duringSearch([&] {
        // close() runs inside the search. It returns true, and the search has already stopped when
        // it returns.
        closed = w.close();
        EXPECT_FALSE(w.searching());
    });
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // The window is only gone once its QPointer is null; the case fails if that never happens.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    EXPECT_TRUE(closed);
    // The search type is written on this close too, as Cancel writes it.
    EXPECT_EQ(settings().get("CColors", "SOP1"), QStringLiteral("1"));
}

TEST_F(PictureSearchWindowTest, AResultPreviewsAndLoadsStretchedOverTheWholePanel)
{
    picture("p.bmp", twoHalves({100, 100}));
    picture("q.bmp", twoHalves({1000, 500}));
    frmDvPicQLN &w = open();
    searchFolder(1);
    QListView *list = w.resultList(0);
    // Clicking the first row previews p.bmp; in the default Both mode it fills the top and bottom
    // previews.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    EXPECT_EQ(w.previews->bottomPicture().size(), QSize(100, 100));
    EXPECT_EQ(w.previews->topPicture().size(), QSize(100, 100)) << "Both fills both previews";
    EXPECT_TRUE(shownToolTip(w.previews->Picture1[0]).endsWith("p.bmp"));
    EXPECT_TRUE(shownToolTip(w.previews->Picture1[1]).endsWith("p.bmp"));

    // Command7 switches to the top preview alone, so the arrow key below changes only the top
    // picture.
    QTest::mouseClick(w.previews->Command7, Qt::LeftButton);
    EXPECT_EQ(w.previews->Command7->text(), QStringLiteral("{{{ Top Picture }}}"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(w.previews->topPicture().size(), QSize(1000, 500)) << "an arrow key previews the next result";
    EXPECT_EQ(w.previews->bottomPicture().size(), QSize(100, 100));

    const QImage blankBottom = c.picSPictureB->image();
    const QImage blankTop = c.picTPictureT->image();
    // Command3 loads both previews into the design panels; the S and T panels keep their blank
    // pictures.
    QTest::mouseClick(w.previews->Command3, Qt::LeftButton);
    EXPECT_EQ(c.picSPictureB->image(), blankBottom) << "Clean still has its blank pictures";
    EXPECT_EQ(c.picTPictureT->image(), blankTop);
    const QImage bottom = c.picDPictureB->image();
    ASSERT_EQ(bottom.size(), QSize(263, 301));
    // The 100 wide picture stretched to 263 puts the colour change near 131.5. x 130 is red and x
    // 132 is blue.
    EXPECT_EQ(bottom.pixelColor(130, 300), QColor(Qt::red));
    EXPECT_EQ(bottom.pixelColor(132, 0), QColor(Qt::blue));
    const QImage top = c.picTpictureB->image();
    ASSERT_EQ(top.size(), QSize(270, 270)) << "a wide picture is squeezed to the square panel";
    // The 1000 by 500 picture squeezed to 270 by 270 changes colour at x 135, so x 134 is red and
    // x 135 is blue.
    EXPECT_EQ(top.pixelColor(134, 269), QColor(Qt::red));
    EXPECT_EQ(top.pixelColor(135, 0), QColor(Qt::blue));
    EXPECT_TRUE(c.DirtyFlag);
    EXPECT_TRUE(w.isHidden());
}

// A picture may lie in folders whose path spells markup: the tool tip over
// its preview shows the path as it is, and neither the tip nor the path
// under the preview opens anything the path names.
TEST_F(PictureSearchWindowTest, ThePreviewsTipShowsAPathThatSpellsMarkupAsItIs)
{
    const MarkupFolder named = makeMarkupFolder(root);
    const QString path = named.folder + QStringLiteral("/p.bmp");
    picture(path.mid(root.size()), twoHalves({10, 10}));
    // The watchdog reports whether the pipe named in the folder's path was opened while the case
    // ran.
    const PipeWatchdog watchdog(named.pipe, 0);
    frmDvPicQLN &w = open();
    w.WLoptINALL[0]->click();
    w.Dir1->setPath(named.folder);
    w.Wserengine->setCurrentIndex(1);
    pressSearch();
    QListView *list = w.resultList(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    for (QLabel *preview : w.previews->Picture1)
        EXPECT_EQ(shownToolTip(preview).toStdString(), path.toStdString());
    EXPECT_FALSE(watchdog.fired()) << "the preview opened the pipe its path names";
}

TEST_F(PictureSearchWindowTest, TheLoadButtonsAskBeforeReplacingAChangedDesign)
{
    picture("p.bmp", twoHalves({10, 10}));
    const QImage blank = c.picDPictureB->image();
    const struct {
        const char *name;
        bool both;
        MsgBoxResult answer;
        bool saveSucceeds;
        bool loaded;
        int saves;
    } cases[] = {
        {"No loads at once", false, vbNo, true, true, 0},
        {"Cancel loads nothing", true, vbCancel, true, false, 0},
        {"Yes on Load Bottom only saves", false, vbYes, true, false, 1},
        {"Yes on Load Both saves, then loads", true, vbYes, true, true, 1},
        {"Yes on Load Both with the save not done loads nothing", true, vbYes, false, false, 1},
    };
    for (const auto &k : cases) {
        // Each case starts from the blank bottom panel and a changed design, so the load result
        // depends only on the answer and the save.
        c.picDPictureB->canvas().setPicture(blank);
        c.DirtyFlag = true;
        int saves = 0;
        // The save lambda runs while the window is minimized and ReturnToPictureSearch is -1. A
        // save that succeeds clears the changed flag, sets the value back to 0 and shows the
        // window again. A save that fails leaves the design changed, so the load waits.
        saveAs = [&, succeed = k.saveSucceeds] {
            ++saves;
            EXPECT_TRUE(window->isMinimized()) << "the search waits minimized for the save";
            EXPECT_EQ(projectState().ReturnToPictureSearch, -1);
            if (succeed) {
                c.DirtyFlag = false;
                projectState().ReturnToPictureSearch = 0;
                window->showNormal();
            }
        };
        frmDvPicQLN &w = open();
        w.previews->setButtonsEnabled(true);
        w.Wserengine->setCurrentIndex(1);
        searchFolder(1);
        w.resultList(0)->setCurrentIndex(w.resultList(0)->model()->index(0, 0));
        dialogs().queue(Answer::button(k.answer));
        // Command3 is Load Both and Command8 is Load Bottom; in both cases the save question comes
        // first.
        QTest::mouseClick(k.both ? w.previews->Command3 : w.previews->Command8, Qt::LeftButton);

        EXPECT_EQ(dialogs().last().text, QStringLiteral("Your Project has changed do you want to save your work?"))
            << k.name;
        EXPECT_EQ(dialogs().last().title, QStringLiteral("Case Project has changed - - - -")) << k.name;
        EXPECT_EQ(dialogs().last().defaultButton(), vbDefaultButton3) << k.name;
        EXPECT_EQ(saves, k.saves) << k.name;
        EXPECT_EQ(c.picDPictureB->image() != blank, k.loaded) << k.name;
        // Whatever the answer, ReturnToPictureSearch ends at 0 and the window is not left
        // minimized.
        EXPECT_EQ(projectState().ReturnToPictureSearch, 0) << k.name;
        EXPECT_FALSE(w.isMinimized()) << k.name << ": the search comes back either way";
    }
}

// An end asked from outside (a signal) while the save runs leaves the search
// minimised: nothing comes back on screen just before the program goes.
TEST_F(PictureSearchWindowTest, ASaveThatAnEndFromOutsideCutsShortLeavesTheSearchMinimised)
{
    picture("p.bmp", twoHalves({10, 10}));
    c.DirtyFlag = true;
    EndFromOutside end;
    // The save asks for an end from outside and does not restore the window. The processEvents
    // call below lets that end be handled before the check.
    saveAs = [&] { end.ask(); };
    frmDvPicQLN &w = open();
    w.previews->setButtonsEnabled(true);
    w.Wserengine->setCurrentIndex(1);
    searchFolder(1);
    w.resultList(0)->setCurrentIndex(w.resultList(0)->model()->index(0, 0));
    dialogs().queue(Answer::button(vbYes));
    QTest::mouseClick(w.previews->Command8, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isMinimized());
}

TEST_F(PictureSearchWindowTest, EmptyPreviewsLoadAndCopyNothing)
{
    frmDvPicQLN &w = open();
    w.previews->setButtonsEnabled(true);
    const QImage before = c.picDPictureB->image();
    // Nothing was previewed, so the load and copy buttons change no panel, set no dirty flag, fill
    // no clipboard and do not hide the window.
    QTest::mouseClick(w.previews->Command8, Qt::LeftButton);
    QTest::mouseClick(w.previews->cmdCopy[0], Qt::LeftButton);
    EXPECT_EQ(c.picDPictureB->image(), before);
    EXPECT_FALSE(c.DirtyFlag);
    EXPECT_FALSE(clipboard().holdsPicture());
    EXPECT_FALSE(w.isHidden());
}

TEST_F(PictureSearchWindowTest, PreviewErrorsKeepWhatThePreviewsShowed)
{
    picture("good.bmp", twoHalves({8, 8}));
    file("bad.gif", "not a picture at all");
    file("gone.jpg");
    frmDvPicQLN &w = open();
    searchFolder(0);
    auto choose = [&w](int type) {
        QListView *list = w.resultList(type);
        list->setCurrentIndex(list->model()->index(0, 0));
    };
    choose(0);
    ASSERT_EQ(w.previews->bottomPicture().size(), QSize(8, 8));

    // The OK answer is queued before choosing, because the format error box opens during the
    // change of row.
    dialogs().queue(Answer::button(vbOK));
    choose(5);
    EXPECT_EQ(dialogs().last().title, QString(22, ' ') + "Invalid Picture Format");
    EXPECT_EQ(w.previews->bottomPicture().size(), QSize(8, 8));

    // The file is removed after the search listed it, so choosing it hits a missing file.
    QFile::remove(root + "gone.jpg");
    // Retry reads the file again and fails once more, which gives the second box; Cancel then ends
    // with the old preview kept.
    dialogs().queue({Answer::button(vbRetry), Answer::button(vbCancel)});
    const int before = int(dialogs().prompts().size());
    choose(1);
    EXPECT_EQ(int(dialogs().prompts().size()) - before, 2) << "Retry reads the file again";
    EXPECT_EQ(dialogs().last().title, QStringLiteral("  File Not Found "));
    EXPECT_EQ(w.previews->bottomPicture().size(), QSize(8, 8));
}

TEST_F(PictureSearchWindowTest, CopyAndSaveTakeTheWholePreview)
{
    picture("p.bmp", twoHalves({40, 20}));
    frmDvPicQLN &w = open();
    searchFolder(1);
    w.resultList(0)->setCurrentIndex(w.resultList(0)->model()->index(0, 0));
    QTest::mouseClick(w.previews->cmdCopy[1], Qt::LeftButton);
    EXPECT_EQ(clipboard().picture().size(), QSize(40, 20));

    const QString saved = tempPath("saved.bmp");
    dialogs().queue(Answer::saveAs(saved, 1));
    // With -1 the bottom preview is the one the save menu writes.
    w.previews->PreviewSaveTop = -1;
    w.previews->mnuBottom->trigger();
    const Prompt &request = dialogs().last();
    EXPECT_EQ(request.file.filter, QStringLiteral("Bitmap Files (*.bmp)|*.bmp|"));
    EXPECT_EQ(request.file.initialDir, programPath("Pictures"));
    EXPECT_TRUE(request.file.mustExist) << "an existing file is replaced only when the user agrees";
    const PictureResult back = loadPictureFile(saved);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.image.size(), QSize(40, 20));
    EXPECT_EQ(back.image.pixelColor(0, 0), QColor(Qt::red));

    // A folder that does not exist makes the save fail; OK closes the error box.
    dialogs().queue({Answer::saveAs(tempPath("no/such/folder/x.bmp"), 1), Answer::button(vbOK)});
    w.previews->mnuBottom->trigger();
    EXPECT_EQ(dialogs().last().kind, Prompt::MsgBox) << "a failed save says so";
    EXPECT_TRUE(dialogs().last().text.endsWith("x.bmp"));
    // A name that names no file is told why, in the words every save command uses.
    const QString slash = tempPath("newdir/");
    dialogs().queue({Answer::saveAs(slash, 1), Answer::button(vbOK)});
    w.previews->mnuBottom->trigger();
    EXPECT_EQ(dialogs().last().text.toStdString(), ("The picture could not be saved to\r\n" + slash + "\r\nThe name " +
                                                    slash + " ends in a slash, so it names a folder, not a file.")
                                                       .toStdString());
}

// The picture's save dialog asks about the file a link leads to by the name
// typed, where the file's own name is no UTF-8, and Yes writes that very
// file: the link stays a link and no file of a replaced character appears.
TEST_F(PictureSearchWindowTest, SaveWritesThroughTheLinkItAskedAbout)
{
    picture("p.bmp", twoHalves({40, 20}));
    frmDvPicQLN &w = open();
    searchFolder(1);
    w.resultList(0)->setCurrentIndex(w.resultList(0)->model()->index(0, 0));
    const QByteArray folder = QFile::encodeName(programPath("Pictures"));
    // The cleanup object is declared before the folder is made, so an ASSERT that ends the case
    // early still removes the folder.
    const struct RemovedAfter {
        QString tree;
        ~RemovedAfter() { removeTree(tree); }
    } removed{QFile::decodeName(folder)};
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(folder)));
    ASSERT_TRUE(putBytes(folder + "/\xe9t\xe9.bmp", "earlier"));
    // LL.bmp is a link to the file with the non-text name, so the replace question names the link.
    ASSERT_EQ(::symlink("\xe9t\xe9.bmp", QByteArray(folder + "/LL.bmp").constData()), 0);
    w.previews->PreviewSaveTop = -1;
    const RealDialogs real;

    const ReplaceAsked asked = answerReplace("LL.bmp", QMessageBox::Yes, [&w] { w.previews->mnuBottom->trigger(); });

    EXPECT_EQ(asked.boxes, QStringList{replaceQuestion("LL.bmp")});
    // After the save the link still points to the same name, and the picture was written into the
    // file the link leads to.
    EXPECT_EQ(linkTarget(folder + "/LL.bmp").toStdString(), "\xe9t\xe9.bmp");
    const PictureResult back = loadPicture(bytesAt(folder + "/\xe9t\xe9.bmp"));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.image.size(), QSize(40, 20));
    EXPECT_EQ(entryNames(folder), QByteArrayList({"LL.bmp", "\xe9t\xe9.bmp"}));
}

TEST_F(PictureSearchWindowTest, ADriveThatCannotBeReadSaysSoAndTheFolderListStays)
{
    file("a.gif");
    // The folder's own drive is the deepest one holding it, whatever the order.
    drives().setDrives(
        {{root, DriveType::Fixed}, {tempPath("gone/"), DriveType::CdRom}, {tempPath(), DriveType::Fixed}});
    frmDvPicQLN &w = open();
    w.WLoptINALL[0]->click();
    w.Wserengine->setCurrentIndex(6);
    ASSERT_TRUE(w.Dir1->setPath(root));
    EXPECT_TRUE(samePixmap(w.ImgInFold[6], folderIndicatorPicture(true)));
    w.Drive1->setCurrentIndex(0);
    w.Drive1->setFocus();
    dialogs().queue(Answer::button(vbOK));
    // The down key moves Drive1 to the next drive, the gone/ CdRom, which cannot be read. After
    // the message, the combo and the folder list go back to the root.
    QTest::keyClick(w.Drive1, Qt::Key_Down);
    EXPECT_EQ(dialogs().last().text, tempPath("gone/") + " - Drive not ready.");
    EXPECT_EQ(dialogs().last().style, vbExclamation | vbSystemModal);
    EXPECT_EQ(w.Drive1->currentIndex(), 0);
    EXPECT_EQ(w.Dir1->path(), root);
}

// Folder mode offers the sub-folders a path can be written to and opened by,
// as the searches list them: a name in bytes that are no text is left out,
// not shown under a name no folder has; hidden folders and links stay out.
TEST_F(PictureSearchWindowTest, TheFolderListOffersTheFoldersWhosePathsOpenThem)
{
    file(QStringLiteral("caf\u00e9/a.gif"));
    file(QStringLiteral("plain/b.bmp"));
    file(QStringLiteral(".hidden/c.gif"));
    const QByteArray rootBytes = QFile::encodeName(root);
    // A folder with a name that is no text, a hidden folder and a link to plain are all left out
    // of the list below.
    ASSERT_EQ(::mkdir(rootBytes + "badfolder\xe9", 0700), 0);
    touchBytes(rootBytes + "badfolder\xe9/d.gif");
    ASSERT_EQ(::symlink("plain", rootBytes + "link"), 0);
    frmDvPicQLN &w = open();
    w.WLoptINALL[0]->click();
    w.Wserengine->setCurrentIndex(6);
    ASSERT_TRUE(w.Dir1->setPath(root));
    QStringList subFolders;
    // The rows after the current one are the sub-folders of the current folder.
    for (int row = w.Dir1->currentRow() + 1; row < w.Dir1->count(); ++row)
        subFolders << w.Dir1->item(row)->text().trimmed();
    EXPECT_EQ(subFolders, (QStringList{QStringLiteral("caf\u00e9"), QStringLiteral("plain")}));
    w.Dir1->setFocus();
    QTest::keyClick(w.Dir1, Qt::Key_Down);
    // Down then Return opens the first sub-folder listed.
    QTest::keyClick(w.Dir1, Qt::Key_Return);
    EXPECT_EQ(w.Dir1->path(), root + QStringLiteral("caf\u00e9/"));
    EXPECT_TRUE(samePixmap(w.ImgInFold[6], folderIndicatorPicture(true)));

    // Deep down, a sub-folder whose path would be longer than any the system
    // opens is left out as well; a short one beside it is offered.
    const QByteArray deep = folderChainOfLength(rootBytes, kDeepPathBytes);
    ASSERT_EQ(::mkdir(deep + "short", 0700), 0);
    const int deepFolder = ::open(deep.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(deepFolder, 0);
    // Beside the 4000-byte chain, a 200-byte name gives a path past what the system opens. The
    // 5-byte name short keeps the path near 4006.
    EXPECT_EQ(::mkdirat(deepFolder, QByteArray(200, 'x').constData(), 0700), 0);
    ::close(deepFolder);
    ASSERT_TRUE(w.Dir1->setPath(QFile::decodeName(deep)));
    EXPECT_EQ(w.Dir1->item(w.Dir1->count() - 1)->text().trimmed(), QStringLiteral("short"));
    // The current row is the deep folder itself, one above short, so the long sub-folder is not
    // listed after it.
    EXPECT_EQ(w.Dir1->currentRow(), w.Dir1->count() - 2);
}

TEST_F(PictureSearchWindowTest, F1OpensTheWindowsHelp)
{
    frmDvPicQLN &w = open();
    QTest::keyClick(w.Wserengine, Qt::Key_F1);
    // One F1 press gives exactly one help request, whose data the case compares to the number the
    // window passes.
    ASSERT_EQ(help().requests().size(), 1);
    EXPECT_EQ(help().requests().front().data, 20016);
}

} // namespace
} // namespace orv::test
