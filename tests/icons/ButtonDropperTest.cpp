/*
 * GUI tests of the Button Dropper window, built on the DesignPictures fixture. The helpers write
 * pictures into the program's Buttons folder and open the window on the drop frame Shape2 and the
 * fixture's client. The tests drive its category and size controls through their click handlers,
 * menus, keys and synthetic mouse events. They check the window title that reports the shown size,
 * the options remembered across reopenings, and drag and drop onto the design picture. They also
 * check the copy button, the popup menu, help and the settings written on close. Planted file
 * faults and queued dialog answers let failed writes and message boxes be checked without a user.
 */
#include "designer/DesignPictures.h"
#include "designer/DragSourceTypes.h"
#include "designer/SentDrop.h"
#include "designer/SyntheticMouse.h"
#include "designer/ui/PictureDrops.h"
#include "icons/ui/frmButViewer.h"
#include "platform/AtomicFileFaults.h"
#include "platform/Images.h"
#include "platform/Settings.h"
#include "platform/ui/VbShape.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <cerrno>

namespace orv::test {
namespace {

class ButtonDropperTest : public DesignPictures {
  protected:
    ~ButtonDropperTest() override
    {
        // dropper is a QPointer, so it is null once the window has been deleted, and the close is
        // then skipped.
        if (dropper)
            dropper->close();
    }

    // A picture of the Buttons folder in one exact colour: a bitmap under a
    // JPEG name, as pictures are known by their content.
    void picture(const QString &name, QSize size, QColor colour = Qt::red)
    {
        const QString path = programPath(QStringLiteral("Buttons/") + name);
        writeFile(path, {});
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        // The test stops at once if saving reports any error other than None.
        ASSERT_EQ(savePictureFile(image, path), PictureError::None);
    }

    frmButViewer *open()
    {
        // The returned window is also kept in the QPointer, which the other helpers and the
        // destructor use.
        dropper = frmButViewer::showButtonDropper(drops.Shape2(), &client);
        return dropper;
    }

    void reopen()
    {
        dropper->close();
        // Delivers pending deferred deletes, so that a window closed with deleteLater is destroyed
        // before the new one is made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        open();
    }

    void chooseCategory(int index)
    {
        // Setting the index alone does not run the form's handler, so cmbCatgory_Click is called
        // directly, as a user's click would trigger it.
        dropper->cmbCatgory->setCurrentIndex(index);
        dropper->cmbCatgory_Click();
    }

    const QMimeData *startedDrag() const
    {
        // A started drag is found as a QDrag child of imgButtons; if no drag was started, the
        // result is null.
        const auto *drag = dropper->imgButtons->findChild<QDrag *>();
        return drag ? drag->mimeData() : nullptr;
    }

    // Built from the fixture's design picture and boxes; its Shape2 is the drop frame given to the
    // window.
    PictureDrops drops{c, *boxes};
    QPointer<frmButViewer> dropper;
};

TEST_F(ButtonDropperTest, AnEmptyFolderGetsOurPicturesAndShowsTheFirst)
{
    open();
    EXPECT_EQ(dropper->cmbCatgory->count(), 13);
    EXPECT_EQ(dropper->cmbPredefined->count(), 108);
    // With no pictures present, the sample pictures are written and the first one, Back1.jpg, is
    // listed and shown at 135 by 135.
    EXPECT_EQ(dropper->File1->item(0)->text(), QStringLiteral("Back1.jpg"));
    EXPECT_EQ(dropper->windowTitle(), QStringLiteral("Button Dropper  X = 135  Y = 135"));
    EXPECT_EQ(dropper->picBlitter->image().size(), QSize(135, 135));
    // The window starts in fixed-size mode, which disables both the size list and the width scroll
    // bar.
    EXPECT_FALSE(dropper->cmbPredefined->isEnabled());
    EXPECT_FALSE(dropper->HScroll1->isEnabled());
}

// Our pictures that could not be written (the disk lost their bytes) are told
// once: the first in a box, as what stopped it stopped the rest, and each in
// the error log. None is left standing.
TEST_F(ButtonDropperTest, PicturesThatCouldNotBeWrittenAreToldOnce)
{
    // Enter answers every message box, so opening the window does not wait on one.
    dialogs().setDefault(Answer::enter());
    {
        // Every sync fails with EIO while the window opens, so no sample picture can be written.
        const PlantedAtomicFileFaults lostBytes({.syncError = EIO});
        open();
    }

    const QString folder = programPath(QStringLiteral("Buttons"));
    // Hidden files are listed too, so the empty result also shows that no partly written temporary
    // file was left behind.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(dropper->File1->count(), 0);
    ASSERT_EQ(dialogs().prompts().size(), 1);
    const QString first = QDir(folder).filePath(QStringLiteral("Back1.jpg"));
    EXPECT_TRUE(dialogs().last().text.contains(QStringLiteral("the file %1 could not be written").arg(first)))
        << dialogs().last().text.toStdString();
    QFile log(programPath(QStringLiteral("Errorlog.dat")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QStringList told;
    const QRegularExpression said(QStringLiteral("the file (\\S+) could not be written"));
    for (auto match = said.globalMatch(QString::fromUtf8(log.readAll())); match.hasNext();)
        told << match.next().captured(1);
    EXPECT_TRUE(told.contains(first));
    // Each path appears in the log at most once, and more than one path is logged, although only
    // one box was shown.
    EXPECT_EQ(told.size(), QSet<QString>(told.begin(), told.end()).size()) << told.join(u' ').toStdString();
    EXPECT_GT(told.size(), 1);
}

TEST_F(ButtonDropperTest, CategoriesPicturesAndBadFiles)
{
    // Two pictures of different categories plus a file that is no picture. Category 0 lists all
    // three.
    picture(QStringLiteral("back1.jpg"), {20, 20});
    picture(QStringLiteral("sphe1.jpg"), {40, 30});
    writeFile(programPath(QStringLiteral("Buttons/star-broken.jpg")), "no picture");
    open();
    EXPECT_EQ(dropper->File1->count(), 3);
    EXPECT_EQ(dropper->windowTitle(), QStringLiteral("Button Dropper  X = 20  Y = 20"));

    // The arrow keys walk the list and show each picture.
    QTest::keyClick(dropper->File1, Qt::Key_Down);
    EXPECT_EQ(dropper->File1->currentRow(), 1);
    EXPECT_EQ(dropper->windowTitle(), QStringLiteral("Button Dropper  X = 40  Y = 30"));

    chooseCategory(9); // "Spheres"
    EXPECT_EQ(dropper->windowTitle(), QStringLiteral("Button Dropper  X = 40  Y = 30"));
    EXPECT_EQ(dropper->imgButtonsTag, QStringLiteral("0,0"));
    // The picture sits left of the middle, centred on its row.
    EXPECT_EQ(dropper->imgButtons->geometry(), QRect(296 / 2 - 20 - 10, 243 - 15, 40, 30));

    // OK is queued for the "Invalid picture format" box that the broken file brings up.
    dialogs().queue(Answer::button(vbOK));
    chooseCategory(10); // "Stardrops": a file that is no picture
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Invalid picture format"));
    EXPECT_EQ(dialogs().last().icon(), vbExclamation);
    // The size shown after the bad file is noted, so the next step can check that an empty
    // category leaves the blitter untouched.
    const QSize fallback = dropper->picBlitter->image().size();

    chooseCategory(3); // "Cube backgrounds": none
    EXPECT_EQ(dropper->File1->count(), 0);
    EXPECT_EQ(dropper->picBlitter->image().size(), fallback);
}

TEST_F(ButtonDropperTest, SizesComeFromTheListOnlyInChosenSizeMode)
{
    picture(QStringLiteral("grad1.jpg"), {68, 68});
    open();
    // Fixed size ignores the list.
    dropper->cmbPredefined->setCurrentIndex(107);
    // In fixed mode even entry 107 leaves the title at the picture's own 68x68.
    dropper->cmbPredefined_Click();
    EXPECT_EQ(dropper->windowTitle(), QStringLiteral("Button Dropper  X = 68  Y = 68"));

    // WLFixorSize[1] switches to chosen-size mode, which enables the list; the title then shows
    // 15x15.
    QTest::mouseClick(dropper->WLFixorSize[1], Qt::LeftButton);
    EXPECT_EQ(dropper->windowTitle(), QStringLiteral("Button Dropper  X = 15  Y = 15"));
    EXPECT_TRUE(dropper->cmbPredefined->isEnabled());

    const struct {
        int index;
        const char *title;
    } cases[] = {{107, "Button Dropper  X = 132  Y = 151"},
                 {35, "Button Dropper  X = 135  Y = 135"},
                 {5, "Button Dropper  X = 15  Y = 135"}};
    for (const auto &c : cases) {
        dropper->cmbPredefined->setCurrentIndex(c.index);
        dropper->cmbPredefined_Click();
        EXPECT_EQ(dropper->windowTitle(), QLatin1String(c.title));
    }
    // The blitter picture takes the size of the last chosen entry, 15x135.
    EXPECT_EQ(dropper->picBlitter->image().size(), QSize(15, 135));
    // A click on the scroll bar's right arrow.
    QTest::mouseClick(dropper->HScroll1, Qt::LeftButton, {},
                      QPoint(dropper->HScroll1->width() - 4, dropper->HScroll1->height() / 2));
    // One click on the right arrow widens the size by a single pixel, from 15 to 16.
    EXPECT_EQ(dropper->windowTitle(), QStringLiteral("Button Dropper  X = 16  Y = 135"));

    // The popup's "Fixed Size" goes back to the picture's own size.
    dropper->mnuCopy[4]->trigger();
    EXPECT_EQ(dropper->windowTitle(), QStringLiteral("Button Dropper  X = 68  Y = 68"));
    EXPECT_FALSE(dropper->HScroll1->isEnabled());
}

TEST_F(ButtonDropperTest, OptionsSurviveAReopeningWhileRemembered)
{
    picture(QStringLiteral("misc1.jpg"), {20, 20});
    // A "BDr" value of "1" under "CColors" turns on remembering of the options.
    settings().save(QStringLiteral("CColors"), QStringLiteral("BDr"), QStringLiteral("1"));
    open();
    dropper->mnuCopy[3]->trigger(); // "Drop && Tile"
    dropper->mnuCopy[5]->trigger(); // "Custom Size"
    dropper->cmbPredefined->setCurrentIndex(40);
    dropper->cmbPredefined_Click();
    reopen();
    EXPECT_TRUE(dropper->WLOptDT[1]->isChecked());
    EXPECT_TRUE(dropper->WLFixorSize[1]->isChecked());
    EXPECT_EQ(dropper->cmbPredefined->currentIndex(), 40);
    EXPECT_EQ(dropper->windowTitle(), QStringLiteral("Button Dropper  X = 19  Y = 51"));

    // Not remembered: nothing is read or written.
    settings().save(QStringLiteral("CColors"), QStringLiteral("BDr"), QStringLiteral("0"));
    // Remembering is now off, so the "7" put in "BdrOT" must survive the reopening and the close.
    // That shows neither of them wrote the option.
    settings().save(QStringLiteral("CColors"), QStringLiteral("BdrOT"), QStringLiteral("7"));
    reopen();
    EXPECT_TRUE(dropper->WLOptDT[0]->isChecked());
    EXPECT_TRUE(dropper->WLFixorSize[0]->isChecked());
    dropper->close();
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("BdrOT")), QStringLiteral("7"));
}

TEST_F(ButtonDropperTest, APlacedPictureLandsWithItsGrabbedPointUnderThePointer)
{
    picture(QStringLiteral("misc1.jpg"), {30, 20});
    open();
    dropper->show();
    const QPoint grab(23, 11);
    // Moving the pointer over the picture records the grab point as "x,y" in imgButtonsTag.
    sendMouse(dropper->imgButtons, QEvent::MouseMove, Qt::NoButton, grab);
    EXPECT_EQ(dropper->imgButtonsTag, QStringLiteral("23,11"));
    sendMouse(dropper->imgButtons, QEvent::MouseButtonPress, Qt::LeftButton, grab);
    const QMimeData *data = startedDrag();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(dragSourceName(*data), QLatin1String("imgButtons"));

    ASSERT_TRUE(sendDrop(c.picTpictureB, *data, QPoint(100, 100) + c.picTpictureB->clientOrigin()));
    // Dropped at (100,100) with the 30x20 picture grabbed at (23,11), its top left lands at
    // (100-23, 100-11) = (77, 89), and one undo step is pushed on the top stack.
    EXPECT_EQ(areaOf(c.picTpictureB->image(), kRed), QRect(77, 89, 30, 20));
    EXPECT_EQ(undoDepth(UndoStack::Top), 1);

    // The drop frame that the drag put up goes when the picture comes back.
    drops.Shape2()->move(40, 40);
    ASSERT_TRUE(sendDrop(dropper, *data, {5, 5}));
    // Dropping the data back on the dropper moves Shape2 to a negative x, out of view.
    EXPECT_LT(drops.Shape2()->x(), 0);
}

TEST_F(ButtonDropperTest, CopyPopupHelpAndClose)
{
    picture(QStringLiteral("misc1.jpg"), {30, 20});
    open();
    dropper->show();
    QTest::mouseClick(dropper->cmdCopy, Qt::LeftButton);
    // cmdCopy puts the shown picture on the clipboard at its 30x20 size, in its one red colour.
    EXPECT_EQ(clipboard().picture().size(), QSize(30, 20));
    EXPECT_EQ(clipboard().picture().pixelColor(10, 10), QColor(Qt::red));

    // A right-button release on the picture opens the mnuFile popup.
    sendMouse(dropper->imgButtons, QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_TRUE(dropper->mnuFile->isVisible());
    dropper->mnuFile->hide();

    QTest::keyClick(dropper, Qt::Key_F1);
    ASSERT_EQ(help().requests().size(), 1);
    // F1 sends a single help request, with context number 20032.
    EXPECT_EQ(help().requests()[0].data, 20032);

    settings().save(QStringLiteral("CColors"), QStringLiteral("BDr"), QStringLiteral("1"));
    sound().clear();
    dropper->close();
    // With remembering on, closing writes the three option keys as "0", the values of an untouched
    // window.
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("BdrOT")), QStringLiteral("0"));
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("BdrDTDP")), QStringLiteral("0"));
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("BdrFSCS")), QStringLiteral("0"));
}

} // namespace
} // namespace orv::test
