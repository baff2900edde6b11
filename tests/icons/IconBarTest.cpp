/*
 * Drives the icon bar window through its widgets and the fixture's queued dialogs: it counts and
 * draws the icons of the Duvuzivudi program folder, scrolls rows that do not fit, deletes icons
 * from a popup, starts drags from its strip and takes dropped icon files into the folder. Each
 * test first writes icons with icon() or icons(), then calls open(), because the bar reads the
 * folder when it is shown. Boxes the bar raises are answered from dialogs().queue() and checked
 * afterwards through dialogs().last() and dialogs().prompts(). The fixture's bar pointer is shared
 * by every helper, so open() must run before cellOf() or startedDrag().
 */
#include "designer/DesignPictures.h"
#include "designer/DragSourceTypes.h"
#include "designer/SentDrop.h"
#include "designer/SyntheticMouse.h"
#include "designer/ui/PictureDrag.h"
#include "designer/ui/PictureDrops.h"
#include "icons/ui/frmicnViewer.h"
#include "platform/Images.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/VbLabel.h"
#include "support/MarkupNames.h"
#include "support/OutsideFiles.h"
#include "support/SwappedService.h"

#include <QAction>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace orv::test {
namespace {

// Fixture that owns the bar under test and writes the icon files it will show.
class IconBarTest : public DesignPictures {
  protected:
    // bar is a QPointer, so it is null once the form has been deleted and close() is only called
    // on a window that still exists.
    ~IconBarTest() override
    {
        if (bar)
            bar->close();
    }

    // An icon of the bar's folder in a colour of its own; bad makes a text
    // file under an icon's name.
    QString icon(const QString &name, QColor colour = Qt::red, bool bad = false)
    {
        // The text is written first so that the file exists even when no image is saved over it;
        // with bad set it stays a text file under an .ico name.
        const QString path = programPath(QStringLiteral("Duvuzivudi/") + name);
        writeFile(path, "no icon");
        if (!bad) {
            QImage image(32, 32, QImage::Format_RGB32);
            image.fill(colour);
            EXPECT_EQ(savePictureFile(image, path), PictureError::None);
        }
        return path;
    }

    // Names are i000, i001, … padded to three digits, so up to 1000 icons their names sort in the
    // same order as their numbers.
    void icons(int count)
    {
        for (int i = 0; i < count; ++i)
            icon(QStringLiteral("i%1.ico").arg(i, 3, 10, QLatin1Char('0')));
    }

    // The form is looked up through the Forms registry rather than taken from showIconBar, and a
    // failed lookup leaves bar null for the caller's ASSERT.
    frmicnViewer *open()
    {
        frmicnViewer::showIconBar(c, &client);
        bar = qobject_cast<frmicnViewer *>(Forms::instance().find(QStringLiteral("frmicnViewer")));
        EXPECT_NE(bar, nullptr);
        return bar;
    }

    // Where the strip shows icon index while its first row is in view.
    QPoint cellOf(int index) const
    {
        // The +5 lands inside the cell, not on its edge. With 12 columns, index 12 gives (5,
        // kIconCell + 5): column 0 of the second row.
        const int columns = bar->stripLayout().columns;
        return {(index % columns) * kIconCell + 5, (index / columns) * kIconCell + 5};
    }

    // The drag that a press on the strip started: Qt keeps it until the
    // event loop runs again, whether or not a window system carried it.
    const QMimeData *startedDrag() const
    {
        // Any QDrag child of the strip counts, so an earlier drag must be deleted before a later
        // press is checked.
        const auto *drag = bar->Pic_AllIcons->findChild<QDrag *>();
        return drag ? drag->mimeData() : nullptr;
    }

    QPointer<frmicnViewer> bar;
};

// The 24/25 pair implies two rows of twelve in view: 25 icons need a third row and a scroll
// maximum of 1. Over 500 icons nothing is drawn and a critical box is raised.
TEST_F(IconBarTest, CountsTheIconsAndScrollsOnlyWhatDoesNotFit)
{
    const struct {
        int count;
        bool scrollBar;
        int scrollMaximum;
        bool tooMany;
    } cases[] = {{0, false, 0, false}, {24, false, 0, false}, {25, true, 1, false}, {501, false, 0, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        // The folder is emptied and recreated for each case, so the counts do not add up across
        // cases.
        QDir(programPath(QStringLiteral("Duvuzivudi"))).removeRecursively();
        QDir().mkpath(programPath(QStringLiteral("Duvuzivudi")));
        icons(c.count);
        dialogs().clear();
        // Only the over-limit case raises a box; its OK answer is queued before open() because the
        // box comes up while the bar loads.
        if (c.tooMany)
            dialogs().queue(Answer::button(vbOK));
        open();
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->Label1->caption(), QString::number(c.count) + QStringLiteral(" - Icons"));
        EXPECT_EQ(bar->Scrl_AllIcons->isVisible(), c.scrollBar);
        if (c.scrollBar) {
            EXPECT_EQ(bar->Scrl_AllIcons->maximum(), c.scrollMaximum);
        }
        EXPECT_EQ(bar->windowTitle(), QStringLiteral("IconBar"));
        const QImage strip = bar->Pic_AllIcons->image();
        // Pixel (5, 5) is inside the first cell: red when an icon was drawn, the white background
        // otherwise.
        const bool drawn = c.count > 0 && !c.tooMany;
        EXPECT_EQ(strip.pixelColor(5, 5), drawn ? QColor(Qt::red) : QColor(Qt::white));
        ASSERT_EQ(dialogs().prompts().size(), c.tooMany ? 1 : 0);
        if (c.tooMany) {
            EXPECT_EQ(dialogs().last().text, QStringLiteral("Cannot display over maximum of 500 icons"));
            EXPECT_EQ(dialogs().last().title, QStringLiteral("Duvuzivudi Folder Maximum 500 Icons"));
            EXPECT_EQ(dialogs().last().icon(), vbCritical);
        }
        bar->close();
    }
}

// 24 red icons fill the two visible rows; z-last.ico sorts after every i*.ico name and becomes the
// 25th icon, alone on the third row.
TEST_F(IconBarTest, TheScrollBarShowsTheLaterRows)
{
    icons(24);
    icon(QStringLiteral("z-last.ico"), Qt::blue);
    open();
    EXPECT_EQ(bar->Pic_AllIcons->image().pixelColor(cellOf(12)), QColor(Qt::red));
    QTest::keyClick(bar->Scrl_AllIcons, Qt::Key_Down);
    EXPECT_EQ(bar->Scrl_AllIcons->value(), 1);
    // The second view row now shows the third icon row: the last icon, then white.
    EXPECT_EQ(bar->Pic_AllIcons->image().pixelColor(cellOf(12)), QColor(Qt::blue));
    EXPECT_EQ(bar->Pic_AllIcons->image().pixelColor(cellOf(13)), QColor(Qt::white));
    // The press is on the scrolled view, so it has to pick up the blue icon now shown there for a
    // drag to start.
    sendMouse(bar->Pic_AllIcons, QEvent::MouseButtonPress, Qt::LeftButton, cellOf(12));
    EXPECT_NE(startedDrag(), nullptr);
}

TEST_F(IconBarTest, APopupDeleteRemovesTheIconUnderThePointer)
{
    const QStringList names = {"a.ico", "b.ico", "c.ico", "d.ico"};
    for (const QString &name : names)
        icon(name);
    open();
    // a.ico is loaded as the current choice first, so the delete below must act on the icon under
    // the pointer, not on the last one chosen.
    bar->LoadIconFile(QStringLiteral("a.ico"), true); // an earlier choice does not count
    // Cell 2 holds c.ico, the third name in sort order.
    sendMouse(bar->Pic_AllIcons, QEvent::MouseButtonPress, Qt::RightButton, cellOf(2));
    EXPECT_TRUE(bar->mnuDICO->isVisible());
    EXPECT_TRUE(bar->mnuDICOFL[0]->isEnabled());
    // The popup is hidden before its action is triggered, so the test drives the action directly
    // instead of through the open menu.
    bar->mnuDICO->hide();
    bar->mnuDICOFL[0]->trigger();
    EXPECT_FALSE(QFile::exists(programPath(QStringLiteral("Duvuzivudi/c.ico"))));
    EXPECT_EQ(bar->iconNames(), QStringList({"a.ico", "b.ico", "d.ico"}));
    EXPECT_EQ(bar->Label1->caption(), QStringLiteral("3 - Icons"));

    // "Delete All Icons" asks first; No keeps them.
    dialogs().queue({Answer::button(vbNo), Answer::button(vbYes)});
    bar->mnuDICOFL[1]->trigger();
    EXPECT_EQ(bar->iconNames().size(), 3);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Confirm delete all Duvuzivudi files"));
    EXPECT_EQ(dialogs().last().style, vbYesNo + vbExclamation + vbDefaultButton2);
    bar->mnuDICOFL[1]->trigger();
    EXPECT_TRUE(bar->iconNames().isEmpty());
    EXPECT_TRUE(QDir(programPath(QStringLiteral("Duvuzivudi"))).isEmpty());
    // With no icons left, the single-delete entry is disabled.
    EXPECT_FALSE(bar->mnuDICOFL[0]->isEnabled());
    EXPECT_EQ(bar->Label1->caption(), QStringLiteral("0 - Icons"));
}

// PictureDrops makes the designer pictures accept drops, so the drag started on the strip can be
// delivered to picTpictureB.
TEST_F(IconBarTest, ALeftPressDragsTheIconThatThePictureStamps)
{
    PictureDrops drops(c, *boxes);
    icon(QStringLiteral("a.ico"), Qt::blue);
    icon(QStringLiteral("b.ico"), Qt::red);
    icon(QStringLiteral("c.ico"), Qt::red, true);
    open();
    // The unreadable icon shows its placeholder inverted: black where the placeholder is clear.
    EXPECT_LT(qGray(bar->Pic_AllIcons->image().pixel(cellOf(2) + QPoint(5, 15))), 64);
    sendMouse(bar->Pic_AllIcons, QEvent::MouseButtonPress, Qt::LeftButton, cellOf(1));
    const QMimeData *data = startedDrag();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(dragSourceName(*data), QLatin1String("Pic_AllIcons"));

    // A 32×32 icon dropped at (100, 100) is stamped centred on that point: 100 − 16 = 84 on both
    // axes, giving QRect(84, 84, 32, 32).
    ASSERT_TRUE(sendDrop(c.picTpictureB, *data, QPoint(100, 100) + c.picTpictureB->clientOrigin()));
    EXPECT_EQ(areaOf(c.picTpictureB->image(), kRed), QRect(84, 84, 32, 32));
    EXPECT_EQ(undoDepth(UndoStack::Top), 1);

    // An unreadable icon is reported and starts no drag.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs().queue(Answer::button(vbOK));
    sendMouse(bar->Pic_AllIcons, QEvent::MouseButtonPress, Qt::LeftButton, cellOf(2));
    EXPECT_EQ(startedDrag(), nullptr);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Invalid Icon File"));
    EXPECT_TRUE(dialogs().last().text.startsWith(programPath(QStringLiteral("Duvuzivudi/c.ico")) +
                                                 QStringLiteral("\r\n  \r\n Is not a valid Icon")));
    // The invalid icon box comes with exactly one beep.
    EXPECT_EQ(sound().beeps(), 1);
}

// The program folder may lie in folders whose path spells markup: the box
// that names an unreadable icon shows its path as it is and opens nothing
// the path names.
TEST_F(IconBarTest, TheBoxOfAnUnreadableIconShowsItsPathAsItIs)
{
    // The swap precedes icon() and open(), so both run with the markup-named folder as the program
    // folder.
    const MarkupFolder named = makeMarkupFolder(tempPath(QStringLiteral("elsewhere")));
    const SwappedService<&PlatformServices::programFolder> folder(std::make_unique<ProgramFolder>(named.folder));
    // Real message boxes are used here, so the box's own handling of the text is what gets
    // checked.
    const RealDialogs real;
    const QString bad = icon(QStringLiteral("c.ico"), Qt::red, true);
    open();
    // The watchdog reports whether anything opened the pipe named in the folder path.
    const PipeWatchdog watchdog(named.pipe, 0);
    const QString shown =
        shownInNextBox([&] { sendMouse(bar->Pic_AllIcons, QEvent::MouseButtonPress, Qt::LeftButton, cellOf(0)); });
    EXPECT_TRUE(shown.startsWith(bad + QStringLiteral("\r\n  \r\n Is not a valid Icon"))) << shown.toStdString();
    EXPECT_FALSE(watchdog.fired()) << "the box opened the pipe its text names";
}

// mark picks which drop mark should show: 1 for an accepted copy, 0 for a refusal, which also
// beeps once, and -1 for neither.
TEST_F(IconBarTest, TheDropTargetKeepsIconsFromTheIconListOnly)
{
    const QString outside = tempPath(QStringLiteral("found/new.ico"));
    writeFile(outside, "icon bytes");
    const QString inBar = icon(QStringLiteral("own.ico"));
    const struct {
        const char *what;
        QMimeData *data;
        int mark; // -1 none
        const char *message;
    } cases[] = {
        {"a found icon", iconListDragData(outside), 1, nullptr},
        {"an icon of the folder itself", iconListDragData(inBar), 0, "Error number  70:  Permission denied\r\n"},
        {"a missing file", iconListDragData(tempPath(QStringLiteral("gone.ico"))), -1, nullptr},
        {"no entry chosen", iconListDragData(QString()), 0, nullptr},
        {"another source", pictureDragData({PictureDropSource::Kind::Image, QStringLiteral("imgButtons")}), 0, nullptr},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases create their mime data with new; the unique_ptr frees each one after its case.
        std::unique_ptr<QMimeData> data(c.data);
        dialogs().clear();
        if (c.message)
            dialogs().queue(Answer::button(vbOK));
        const int beeps = sound().beeps();
        // Drops on Image2, the bar's drop target, not on the strip.
        ASSERT_TRUE(sendDrop(bar->Image2, *data));
        EXPECT_EQ(bar->imgDrop[0]->isVisible(), c.mark == 0);
        EXPECT_EQ(bar->imgDrop[1]->isVisible(), c.mark == 1);
        // Only a refusal beeps; an accepted copy and a missing file are silent.
        EXPECT_EQ(sound().beeps() - beeps, c.mark == 0 ? 1 : 0);
        ASSERT_EQ(dialogs().prompts().size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_TRUE(dialogs().last().text.startsWith(QLatin1String(c.message)));
            EXPECT_EQ(dialogs().last().title, QStringLiteral("Error in copying Icon"));
        }
        // The marks are shown only for a while; waiting until both are hidden keeps one case's
        // mark out of the next case's checks.
        QTRY_VERIFY(!bar->imgDrop[0]->isVisible() && !bar->imgDrop[1]->isVisible());
    }
    // The accepted icon is copied into the folder under its own file name with its bytes
    // unchanged.
    QFile copied(programPath(QStringLiteral("Duvuzivudi/new.ico")));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "icon bytes");
    // Copying an icon of the folder onto itself failed with the permission error and left the file
    // in place.
    EXPECT_TRUE(QFile::exists(inBar));
    // The strip shows the new icon only after Refresh.
    EXPECT_EQ(bar->Label1->caption(), QStringLiteral("1 - Icons"));
    // WLCommand1 is the Refresh button; clicking it reloads the folder.
    QTest::mouseClick(bar->WLCommand1, Qt::LeftButton);
    EXPECT_EQ(bar->Label1->caption(), QStringLiteral("2 - Icons"));
}

TEST_F(IconBarTest, AFullFolderTakesNoMoreIcons)
{
    // 500 icons is exactly the limit: the bar still shows them all but accepts no new drop.
    icons(500);
    const QString outside = tempPath(QStringLiteral("found/new.ico"));
    writeFile(outside, "icon bytes");
    open();
    EXPECT_EQ(bar->Label1->caption(), QStringLiteral("500 - Icons"));
    dialogs().queue(Answer::button(vbOK));
    std::unique_ptr<QMimeData> data(iconListDragData(outside));
    ASSERT_TRUE(sendDrop(bar->Image2, *data));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("The Duvuzivudi Folder has reached the maximum of 500 icons."));
    EXPECT_FALSE(QFile::exists(programPath(QStringLiteral("Duvuzivudi/new.ico"))));

    // One more, and Refresh leaves the strip empty: no icon drawn before can be dragged.
    icon(QStringLiteral("zz.ico"));
    dialogs().queue(Answer::button(vbOK));
    QTest::mouseClick(bar->WLCommand1, Qt::LeftButton);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("Cannot display over maximum of 500 icons"));
    // After the refused refresh, the strip is white and there is no scroll bar, so the icons drawn
    // earlier cannot be dragged any more.
    EXPECT_EQ(bar->Pic_AllIcons->image().pixelColor(cellOf(0)), QColor(Qt::white));
    EXPECT_FALSE(bar->Scrl_AllIcons->isVisible());
    sendMouse(bar->Pic_AllIcons, QEvent::MouseButtonPress, Qt::LeftButton, cellOf(0));
    EXPECT_EQ(startedDrag(), nullptr);
}

TEST_F(IconBarTest, HintsAndHelp)
{
    open();
    // Moving over Image2 puts its hint in the designer's help label; moving over Label1 clears it.
    sendMouse(bar->Image2, QEvent::MouseMove, Qt::NoButton);
    EXPECT_TRUE(c.lblHlp->caption().startsWith(QStringLiteral(" Drag as many as 500 icons")));
    sendMouse(bar->Label1, QEvent::MouseMove, Qt::NoButton);
    EXPECT_TRUE(c.lblHlp->caption().isEmpty());
    QTest::keyClick(bar, Qt::Key_F1);
    ASSERT_EQ(help().requests().size(), 1);
    // F1 sends a single help request carrying the bar's context number.
    EXPECT_EQ(help().requests()[0].data, 20010);

    // A second opening while the bar is loaded does nothing.
    frmicnViewer *first = bar;
    // Calling showIconBar again leaves the same form registered rather than opening a second one.
    frmicnViewer::showIconBar(c, &client);
    EXPECT_EQ(Forms::instance().find(QStringLiteral("frmicnViewer")), first);
}

} // namespace
} // namespace orv::test
