/*
 * Checks the multiline text window. The unit tests cover the size list and the entry chosen for a
 * size, how a dragged rectangle is ordered and offset for drawing, and how a colour splits into
 * parts. The window tests go through the modal frmMultiLinepic: where applied text lands, how far
 * it is clipped, how the window's undo works with the shared undo store, how the toolbar shows a
 * selection, and that pasted or dropped rich text opens no file it names. Each window test sets an
 * onModal handler that drives the window and closes it, then calls showFor to open it.
 */
#include "designer/MultilineText.h"
#include "PaintCanvas.h"
#include "SentDrop.h"
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/frmMultiLinepic.h"
#include "platform/ui/PictureBox.h"
#include "support/OpenWatch.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"
#include "support/TemporaryFolder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

namespace orv::test {
namespace {

TEST(MultilineSizes, TheListAndItsEntryForASize)
{
    const QStringList entries = multilineSizeEntries();
    // There are 35 entries: a blank first entry, then sizes from 6 up to 72.
    ASSERT_EQ(entries.size(), 35);
    EXPECT_EQ(entries.first(), QString());
    EXPECT_EQ(entries.value(1), QStringLiteral("6"));
    EXPECT_EQ(entries.value(2), QStringLiteral("8"));
    EXPECT_EQ(entries.last(), QStringLiteral("72"));
    // Sizes in the list map to their row (8 to 2, 72 to 34, 6 to 1). Sizes not in it, such as 7, 4
    // or 100, map to the blank row 0.
    const std::pair<int, int> cases[] = {{7, 0}, {8, 2}, {72, 34}, {100, 0}, {6, 1}, {4, 0}};
    for (const auto &[size, entry] : cases)
        EXPECT_EQ(SelectSizeEntry(size), entry) << size;
}

TEST(MultilineRectangle, DraggedEitherWayGivesOneRectangleRenderedTwoRightThreeBelow)
{
    // Corners given as (900, 600) then (150, 300) come back as one rectangle from (150, 300) to
    // (900, 600).
    EXPECT_EQ(NormaliseRectangle(900, 600, 150, 300), QRectF(QPointF(150, 300), QPointF(900, 600)));
    // Rendering shifts the rectangle by 30 and 45 twips, which at 15 twips per pixel is two pixels
    // right and three below.
    EXPECT_EQ(multilineRenderRect(QRectF(QPointF(150, 300), QPointF(900, 600))),
              QRectF(QPointF(180, 345), QPointF(930, 645)));
    const std::array<int, 3> parts = ShowRGBParts(BgrColor(0x123456));
    // ShowRGBParts gives the low byte first: 0x123456 splits into 0x56, 0x34 and 0x12.
    EXPECT_EQ(parts, (std::array<int, 3>{0x56, 0x34, 0x12}));
}

class MultilineWindowTest : public PlatformFixture {
  protected:
    MultilineWindowTest()
    {
        // Undo history and paint-tool state are shared, so both are reset first. The client size
        // is the main client's size divided by 15, the twips per pixel used throughout.
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
        client.resize(kMainClientWidth / 15, kMainClientHeight / 15);
        createDesignControls(c, &client);
        for (PictureBox *picture : {c.picTpictureB, c.picDPictureB}) {
            // The top picture is 270 by 270 and the bottom one 263 by 301, both white, so drawn
            // text shows as a dark area on whichever picture it reaches.
            QImage white(picture == c.picTpictureB ? QSize(270, 270) : QSize(263, 301), QImage::Format_RGB32);
            white.fill(Qt::white);
            picture->setPictureAutoSize(white);
        }
    }
    ~MultilineWindowTest() override { paintToolState() = PaintToolState{}; }

    // Drags a rectangle from (10, 20) to (110, 60) pixels and types the text.
    static void typeText(frmMultiLinepic &window, const QString &text)
    {
        // 150, 300 to 1650, 900 twips is the pixel rectangle above at 15 twips per pixel.
        // Releasing the button must leave the window typing into rtbText.
        window.PicDraw_MouseDown(Qt::LeftButton, QPointF(150, 300));
        window.PicDraw_MouseMove(QPointF(1650, 900));
        window.PicDraw_MouseUp();
        ASSERT_TRUE(window.isTyping());
        window.rtbText->setPlainText(text);
    }

    QWidget client;
    DesignControls c;
};

TEST_F(MultilineWindowTest, AppliedTextLandsOnTheBottomPictureBelowAndRightOfTheRectangle)
{
    // ActivePanel 0 sends the text to the bottom picture, picDPictureB, and the top picture must
    // stay unchanged.
    paintToolState().ActivePanel = 0;
    const QImage top = c.picTpictureB->image();
    onModal([](QWidget *window) {
        auto &multiline = *static_cast<frmMultiLinepic *>(window);
        // Row 2 is size 8, the size selected when the window opens.
        EXPECT_EQ(multiline.LstRTFfntSz->currentRow(), 2);
        typeText(multiline, QStringLiteral("ABC"));
        multiline.WLCommand2_Click();
    });
    frmMultiLinepic::showFor(c, &client);
    const QRect text = darkArea(c.picDPictureB->image());
    ASSERT_FALSE(text.isEmpty());
    // The rectangle starts at pixel (10, 20), and rendering adds two right and three below. So the
    // text starts at x 12 or a little after, starts at y 23 or below, and ends by y 63.
    EXPECT_GE(text.left(), 12);
    EXPECT_LT(text.left(), 16);
    EXPECT_GE(text.top(), 23);
    EXPECT_LE(text.bottom(), 63);
    EXPECT_EQ(c.picTpictureB->image(), top);
    // Applying marks the design dirty and pushes exactly one entry on the bottom undo stack, so
    // one pop empties it.
    EXPECT_TRUE(c.DirtyFlag);
    EXPECT_FALSE(undoStore().isEmpty(UndoStack::Bottom));
    undoStore().PopUndoBottom();
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Bottom));
}

TEST_F(MultilineWindowTest, LinesBelowTheRectangleAreCutNeverDrawnOverItsTop)
{
    paintToolState().ActivePanel = -1;
    onModal([](QWidget *window) {
        auto &multiline = *static_cast<frmMultiLinepic *>(window);
        // Twelve lines overflow the 40-pixel-high rectangle. Extra lines are cut at its rendered
        // bottom, 63, and none is pushed up past its rendered top, 23.
        typeText(multiline, QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"));
        multiline.CommitTextOverlay();
        const QRect text = darkArea(multiline.copy());
        EXPECT_LE(text.bottom(), 63);
        EXPECT_GE(text.top(), 23);
        multiline.WLCommand1_Click();
    });
    frmMultiLinepic::showFor(c, &client);
}

TEST_F(MultilineWindowTest, UndoStepsBackThroughTheWindowsOwnCommitsAndCancelKeepsEverything)
{
    paintToolState().ActivePanel = -1;
    const QImage before = c.picTpictureB->image();
    undoStore().PushUndoTop(before); // older history from before the window
    onModal([&before](QWidget *window) {
        auto &multiline = *static_cast<frmMultiLinepic *>(window);
        QAction *undo = multiline.button(frmMultiLinepic::Undo);
        // Undo starts disabled even though the store already holds older history: it steps back
        // only through this window's own commits.
        EXPECT_FALSE(undo->isEnabled());
        typeText(multiline, QStringLiteral("one"));
        multiline.CommitTextOverlay();
        const QImage afterFirst = multiline.copy();
        typeText(multiline, QStringLiteral("two"));
        multiline.CommitTextOverlay();
        EXPECT_TRUE(undo->isEnabled());
        multiline.Toolbar1_ButtonClick(frmMultiLinepic::Undo);
        EXPECT_EQ(multiline.copy(), afterFirst);
        multiline.Toolbar1_ButtonClick(frmMultiLinepic::Undo);
        // The second undo returns to the picture from before the window opened. copy() is
        // converted to before's format so only the pixels are compared.
        EXPECT_EQ(multiline.copy().convertToFormat(before.format()), before);
        EXPECT_FALSE(undo->isEnabled());
        typeText(multiline, QStringLiteral("three"));
        multiline.CommitTextOverlay();
        // A third text is committed and then the window is cancelled. The top picture is back to
        // before, nothing is dirty, and only the older history entry remains on the top stack.
        multiline.WLCommand1_Click();
    });
    frmMultiLinepic::showFor(c, &client);
    EXPECT_EQ(c.picTpictureB->image(), before);
    EXPECT_FALSE(c.DirtyFlag);
    ASSERT_FALSE(undoStore().isEmpty(UndoStack::Top));
    undoStore().PopUndoTop();
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Top));
}

TEST_F(MultilineWindowTest, TheToolbarShowsAMixedSelection)
{
    onModal([](QWidget *window) {
        auto &multiline = *static_cast<frmMultiLinepic *>(window);
        typeText(multiline, QStringLiteral("plain bold"));
        QTextCursor cursor = multiline.rtbText->textCursor();
        // Characters 6 to 10 are "bold" and are made bold at 14 points. The selection is then
        // widened to all ten characters, so it holds both plain and bold text.
        cursor.setPosition(6);
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        bold.setFontPointSize(14);
        cursor.mergeCharFormat(bold);
        cursor.setPosition(0);
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        multiline.rtbText->setTextCursor(cursor);
        EXPECT_TRUE(multiline.isMixed(frmMultiLinepic::Bold));
        EXPECT_FALSE(multiline.button(frmMultiLinepic::Bold)->isChecked());
        // With mixed sizes, the size list shows its blank row 0 and Larger is disabled; the Bold
        // button is unchecked because not all of the selection is bold.
        EXPECT_EQ(multiline.LstRTFfntSz->currentRow(), 0);
        EXPECT_FALSE(multiline.button(frmMultiLinepic::Larger)->isEnabled());
        multiline.WLCommand1_Click();
    });
    frmMultiLinepic::showFor(c, &client);
}

TEST_F(MultilineWindowTest, TheSizeButtonsStepDefaultTextFromItsRealSizeAndTheListsShowItsFont)
{
    // Two families are installed so the font list can show Arial. Default typed text then reports
    // size 8 and Arial.
    fonts().setFamilies({{QStringLiteral("Arial"), true}, {QStringLiteral("DejaVu Serif"), true}});
    struct Case {
        int button;
        int size;
    };
    for (const Case &k : {Case{frmMultiLinepic::Larger, 10}, Case{frmMultiLinepic::Smaller, 6}}) {
        onModal([&k](QWidget *window) {
            auto &multiline = *static_cast<frmMultiLinepic *>(window);
            // The window is shown and activated so that key clicks and the toolbar click reach a
            // focused window.
            multiline.show();
            QApplication::setActiveWindow(&multiline);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&multiline));
            typeText(multiline, QString());
            QTest::keyClicks(multiline.rtbText, QStringLiteral("ABC"));
            // Ctrl+A selects all the typed text so the size button applies to it. Larger takes 8
            // to 10, and Smaller takes 8 to 6.
            QTest::keyClick(multiline.rtbText, Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(multiline.LstRTFfntSz->currentItem()->text(), QStringLiteral("8"));
            EXPECT_EQ(multiline.fntLst->currentItem()->text(), QStringLiteral("Arial"));
            // The toolbar's own button widget is clicked, so the click goes through the toolbar
            // rather than triggering the action directly.
            QWidget *button = multiline.findChild<QToolBar *>()->widgetForAction(multiline.button(k.button));
            ASSERT_TRUE(button);
            QTest::mouseClick(button, Qt::LeftButton);
            const QString size = QString::number(k.size);
            EXPECT_EQ(multiline.rtbText->textCursor().charFormat().fontPointSize(), k.size) << k.button;
            EXPECT_EQ(multiline.LstRTFfntSz->currentItem()->text(), size) << k.button;
            multiline.WLCommand1_Click();
        });
        frmMultiLinepic::showFor(c, &client);
    }
}

// A web page's copied text, or a picture's name copied from anywhere, comes
// as HTML (or markdown) that names pictures: pasted or dropped, its text and
// formatting land in the box, but nothing it names is read, neither while
// the box shows it nor when it is drawn into the picture (a pipe would hold
// the window until something wrote to it).
TEST_F(MultilineWindowTest, PastedOrDroppedTextKeepsItsFormattingButNoFileItNamesIsRead)
{
    const TemporaryFolder folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    const QString picture = folder.filePath(QStringLiteral("cover.png"));
    ASSERT_TRUE(placeOutsideFile(OutsideFile::Pipe, pipe));
    QImage cover(8, 8, QImage::Format_RGB32);
    cover.fill(Qt::red);
    ASSERT_TRUE(cover.save(picture));
    const QString html = QStringLiteral("text/html");
    const QString markdown = QStringLiteral("text/markdown");
    const struct {
        const char *carried;
        QString format;
        QString data;
    } cases[] = {
        {"HTML with a picture that is a pipe", html, QStringLiteral("<b>Disc</b> One<img src='%1'>").arg(pipe)},
        {"HTML with a picture file", html, QStringLiteral("<b>Disc</b> <img src='%1'>One").arg(picture)},
        {"HTML with a background that is a pipe", html,
         QStringLiteral("<body background='%1'><b>Disc</b> One</body>").arg(pipe)},
        {"markdown with a picture that is a pipe", markdown, QStringLiteral("**Disc** One![cover](%1)").arg(pipe)},
        // Markdown may hold HTML, and HTML and its style sheets name files in
        // many places; each is met in both.
        {"markdown with a table whose background is a pipe", markdown,
         QStringLiteral("**Disc** One\n\n<table background=\"%1\"><tr><td></td></tr></table>").arg(pipe)},
        {"markdown with a style sheet importing a pipe", markdown,
         QStringLiteral("<style>@import url(%1);</style>\n\n**Disc** One").arg(pipe)},
        {"markdown with a span whose background is a pipe", markdown,
         QStringLiteral("**Disc** <span style=\"background-image:url('%1')\">One</span>").arg(pipe)},
        {"markdown with a linked style sheet that is a pipe", markdown,
         QStringLiteral("**Disc** One\n\n<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"/>").arg(pipe)},
        {"markdown with HTML naming a picture that is a pipe", markdown,
         QStringLiteral("**Disc** One<img src=\"%1\">").arg(pipe)},
        {"HTML with a table whose background is a pipe", html,
         QStringLiteral("<b>Disc</b> One<table background=\"%1\"><tr><td></td></tr></table>").arg(pipe)},
        {"HTML with a cell whose background is a pipe", html,
         QStringLiteral("<b>Disc</b> One<table><tr><td background=\"%1\"></td></tr></table>").arg(pipe)},
        {"HTML with a style sheet importing a pipe", html,
         QStringLiteral("<style>@import url(%1);</style><b>Disc</b> One").arg(pipe)},
        {"HTML with a span whose background is a pipe", html,
         QStringLiteral("<b>Disc</b> <span style=\"background-image:url('%1')\">One</span>").arg(pipe)},
        {"HTML with a style sheet giving a pipe as a background", html,
         QStringLiteral("<style>span { background-image: url(%1) }</style><b>Disc</b> <span>One</span>").arg(pipe)},
        {"HTML with a linked style sheet that is a pipe", html,
         QStringLiteral("<b>Disc</b> One<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"/>").arg(pipe)},
    };
    paintToolState().ActivePanel = -1;
    onModal([&](QWidget *window) {
        auto &multiline = *static_cast<frmMultiLinepic *>(window);
        multiline.show();
        for (const auto &c : cases)
            for (const bool dropped : {false, true}) {
                const std::string how = std::string(c.carried) + (dropped ? ", dropped" : ", pasted");
                // A fresh watchdog and OpenWatch are made for each case and each way, so a pipe
                // opened or a picture read is charged to that one run.
                const PipeWatchdog watchdog(pipe, 0);
                OpenWatch pictureFile(picture);
                typeText(multiline, QString());
                auto data = std::make_unique<QMimeData>();
                data->setData(c.format, c.data.toUtf8());
                // A plain-text version is set too, next to the rich format.
                data->setText(QStringLiteral("Disc One"));
                if (dropped) {
                    EXPECT_TRUE(sendDrop(multiline.rtbText->viewport(), *data)) << how;
                } else {
                    // The clipboard takes ownership of the mime data, hence release(); a drop uses
                    // the data in place.
                    QApplication::clipboard()->setMimeData(data.release());
                    multiline.rtbText->paste();
                }
                // grab() paints the box, so anything the text would load in order to be shown is
                // requested at this point.
                multiline.rtbText->grab();
                QTextCursor disc(multiline.rtbText->document());
                // A cursor's charFormat is the format of the character before it, so the position
                // one past the start of "Disc" reads the format of its D.
                disc.setPosition(multiline.rtbText->toPlainText().indexOf(QStringLiteral("Disc")) + 1);
                EXPECT_EQ(multiline.rtbText->toPlainText().trimmed().toStdString(), "Disc One") << how;
                EXPECT_EQ(disc.charFormat().fontWeight(), QFont::Bold) << how;
                // Committing draws the text into the picture, which is the second place a named
                // file could be read.
                multiline.CommitTextOverlay();
                EXPECT_FALSE(watchdog.fired()) << how << ": the pipe was opened";
                EXPECT_FALSE(pictureFile.opened()) << how << ": the picture file was read";
            }
        multiline.WLCommand1_Click();
    });
    frmMultiLinepic::showFor(c, &client);
}

} // namespace
} // namespace orv::test
