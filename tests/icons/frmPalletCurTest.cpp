/*
 * Tests the custom cursor chooser, which holds three cursor slots, each shown by a caption and
 * stored under its own key in the CCur settings section. The fixture opens the chooser with
 * showChooser and runs each test's actions inside the onModal handler, since the chooser is modal
 * and showChooser returns only once it is closed. The designer callbacks handed in as
 * ToolCursorMethods only record their names, so tests can check which callback a store reached.
 * Paint tool state is shared, so it is reset before and after every test.
 */
#include "icons/ui/frmPalletCur.h"
#include "common/FileHelpers.h"
#include "common/ResourceCursor.h"
#include "designer/PaintTools.h"
#include "platform/Settings.h"
#include "platform/ui/VbLabel.h"
#include "support/PlatformFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace orv::test {
namespace {

class frmPalletCurTest : public PlatformFixture {
  protected:
    frmPalletCurTest()
    {
        useProgramResources();
        paintToolState() = PaintToolState{};
        // Each recorded callback reports this brush size back through its size argument.
        paintToolState().BrushSize = 12;
    }
    // Reset again so the tool chosen by a test does not carry into the next one.
    ~frmPalletCurTest() override { paintToolState() = PaintToolState{}; }

    // Opens the chooser and acts on it; it is closed afterwards when the action left it open.
    void withChooser(const std::function<void(frmPalletCur &)> &act)
    {
        bool shown = false;
        onModal([&](QWidget *w) {
            shown = true;
            auto *chooser = qobject_cast<frmPalletCur *>(w);
            ASSERT_NE(chooser, nullptr);
            // The QPointer becomes null if the action deleted the window, so close is only called
            // on a window that is still alive.
            QPointer<QWidget> open = w;
            act(*chooser);
            if (open)
                open->close();
        });
        // Returns only once the chooser closes; shown catches a handler that never ran.
        frmPalletCur::showChooser(methods(), nullptr);
        EXPECT_TRUE(shown);
    }

    ToolCursorMethods methods()
    {
        const auto record = [this](const char *name) {
            // Each callback writes the current brush size into its argument and appends its name
            // to calls.
            return [this, name](int &size) {
                size = paintToolState().BrushSize;
                calls << QString::fromLatin1(name);
            };
        };
        // In slot order: select, brush, eraser, matching SelectCrop to DR, Brush to Cur and Eraser
        // to ER in the storing test.
        return {record("DR"), record("Cur"), record("ER")};
    }

    QString stored(const char *key) { return settings().get(QStringLiteral("CCur"), QString::fromLatin1(key), {}); }

    static void choose(PaintTool tool)
    {
        // Exactly one tool flag is set to -1, marking that tool active; every other flag is
        // cleared.
        paintToolState().ToolFlags.fill(0);
        paintToolState().ToolFlags[size_t(tool)] = -1;
    }

    static void clickItem(frmPalletCur &w, int row)
    {
        QListWidget *list = w.ListView1;
        // Clicks the middle of the row on the viewport, where the list receives its mouse events.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    QStringList calls;
};

TEST_F(frmPalletCurTest, ABadStoredCursorIsRepairedOnceAtLoad)
{
    // 297 and 336 are the first and last of the list's 40 cursors and are kept; 296 and 337 fall
    // just outside, and a non-number is rejected too, each replaced by 307 with one message.
    const struct {
        const char *stored;
        bool repaired;
        const char *shown;
    } cases[] = {{"296", true, "307"},
                 {"337", true, "307"},
                 {"brush", true, "307"},
                 {"297", false, "297"},
                 {"336", false, "336"}};
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.stored);
        dialogs().clear();
        settings().save(QStringLiteral("CCur"), QStringLiteral("PBCur"), QString::fromLatin1(tc.stored));
        if (tc.repaired)
            dialogs().queue(Answer::button(vbOK));
        withChooser([&](frmPalletCur &w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Custom Cursor Selection"));
            // Captions of the other two slots show their defaults, 301 for select and 311 for
            // eraser.
            EXPECT_EQ(w.lblCur[0]->caption(), QStringLiteral("301"));
            EXPECT_EQ(w.lblCur[1]->caption(), QString::fromLatin1(tc.shown));
            EXPECT_EQ(w.lblCur[2]->caption(), QStringLiteral("311"));
            EXPECT_FALSE(w.Image2[1]->pixmap().isNull());
            EXPECT_EQ(w.ListView1->count(), 40);
        });
        EXPECT_EQ(dialogs().prompts().size(), tc.repaired ? 1 : 0);
        if (tc.repaired) {
            EXPECT_EQ(
                dialogs().last().text,
                QStringLiteral("There was an Error Loading the\r\nPaint Brush Cursur\r\nthe defult has been set."));
            EXPECT_EQ(dialogs().last().style, vbExclamation + vbSystemModal);
            EXPECT_EQ(dialogs().last().title, QString());
        }
        // The repaired value is written back, so the next load finds 307 and asks nothing.
        EXPECT_EQ(stored("PBCur"), QString::fromLatin1(tc.repaired ? "307" : tc.stored));
    }
    // Loading and repairing never call the designer.
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(frmPalletCurTest, TheListChoosesForTheSlotWhoseOptionIsSetAndStoresNothingByItself)
{
    withChooser([&](frmPalletCur &w) {
        EXPECT_TRUE(w.optWCur[0]->isChecked());
        // Clicking a slot's picture sets its option, so the list then chooses for slot 2.
        QTest::mouseClick(w.Image2[2], Qt::LeftButton);
        EXPECT_TRUE(w.optWCur[2]->isChecked());
        clickItem(w, 0);
        // Row 0 is cursor 297, and the trial area takes that cursor at once.
        EXPECT_EQ(w.lblCur[2]->caption(), QStringLiteral("297"));
        EXPECT_EQ(w.Image1->cursor().pixmap().toImage(), resourceCursorImage(297));
        w.ListView1->setFocus();
        // End goes to the last row, 336, and slot 0 keeps its 301.
        QTest::keyClick(w.ListView1, Qt::Key_End);
        EXPECT_EQ(w.lblCur[2]->caption(), QStringLiteral("336"));
        EXPECT_EQ(w.lblCur[0]->caption(), QStringLiteral("301"));

        // The slot's option shows that slot's cursor in the trial area.
        QTest::mouseClick(w.optWCur[1], Qt::LeftButton);
        EXPECT_EQ(w.Image1->cursor().pixmap().toImage(), resourceCursorImage(307));
        // Command2 closes without storing, so ERCur stays unset; only the store buttons write
        // settings.
        QTest::mouseClick(w.Command2, Qt::LeftButton);
    });
    EXPECT_EQ(stored("ERCur"), QString());
}

TEST_F(frmPalletCurTest, StoringUpdatesTheDesignerOnlyForTheActiveTool)
{
    // Buttons 0 to 2 store one slot, 4 stores all three and 3 stores the defaults; a callback runs
    // only when the active tool's slot is among those stored, and Pen has no slot.
    const struct {
        const char *name;
        PaintTool active;
        int button;
        QStringList calls;
        const char *sd, *pb, *er;
    } cases[] = {
        {"brush slot, eraser active", PaintTool::Eraser, 1, {}, "", "320", ""},
        {"brush slot, brush active", PaintTool::Brush, 1, {"Cur"}, "", "320", ""},
        {"eraser slot, eraser active", PaintTool::Eraser, 2, {"ER"}, "", "", "311"},
        {"select slot, select active", PaintTool::SelectCrop, 0, {"DR"}, "301", "", ""},
        {"all, eraser active", PaintTool::Eraser, 4, {"ER"}, "301", "320", "311"},
        {"all, pen active", PaintTool::Pen, 4, {}, "301", "320", "311"},
        {"defaults, eraser active", PaintTool::Eraser, 3, {"ER"}, "301", "307", "311"},
        {"defaults, brush active", PaintTool::Brush, 3, {"Cur"}, "301", "307", "311"},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.name);
        // Clearing the section means an empty string marks a slot that was not stored.
        settings().removeSection(QStringLiteral("CCur"));
        calls.clear();
        choose(tc.active);
        withChooser([&](frmPalletCur &w) {
            QTest::mouseClick(w.optWCur[1], Qt::LeftButton);
            clickItem(w, 23); // cursor 320
            QTest::mouseClick(w.cmdSetit[size_t(tc.button)], Qt::LeftButton);
            // Defaults put 307 back in the brush slot in place of the chosen 320, on screen and in
            // the trial cursor.
            if (tc.button == 3) {
                EXPECT_EQ(w.lblCur[1]->caption(), QStringLiteral("307"));
                EXPECT_EQ(w.Image1->cursor().pixmap().toImage(), resourceCursorImage(307));
            }
        });
        EXPECT_EQ(calls, tc.calls);
        EXPECT_EQ(stored("SDCur"), QString::fromLatin1(tc.sd));
        EXPECT_EQ(stored("PBCur"), QString::fromLatin1(tc.pb));
        EXPECT_EQ(stored("ERCur"), QString::fromLatin1(tc.er));
    }
}

TEST_F(frmPalletCurTest, TrialPicturesHelpAndClosing)
{
    // A file with a bitmap name but text content, so opening it fails.
    const QString badFile = writeFile(tempPath(QStringLiteral("bad.bmp")), "not a picture");
    withChooser([&](frmPalletCur &w) {
        const QImage third = w.Image1->pixmap().toImage();
        // Option 2's trial picture is the one selected on open.
        EXPECT_TRUE(w.optDP[2]->isChecked());
        QTest::mouseClick(w.optDP[0], Qt::LeftButton);
        const QImage first = w.Image1->pixmap().toImage();
        EXPECT_NE(first, third);

        QTest::mouseClick(w.optDP[1], Qt::LeftButton);
        dialogs().queue(Answer::cancel());
        // With option 1 set, Command1 opens a file dialog; after Cancel the area keeps option 1's
        // picture, which differs from option 0's.
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        EXPECT_NE(w.Image1->pixmap().toImage(), first);
        EXPECT_EQ(dialogs().last().file.filter,
                  QStringLiteral("Bitmap Files (*.bmp)|*.bmp|Windows Metafiles (*.wmf)|*.wmf|"));

        // The bad file answers the file dialog and OK closes the error box; the test expects
        // option 0's picture in the trial area afterwards.
        dialogs().queue({Answer::text(badFile), Answer::button(vbOK)});
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        EXPECT_EQ(dialogs().last().title, QStringLiteral("Invalid Picture Format"));
        EXPECT_EQ(dialogs().last().text,
                  QStringLiteral("There was an error in the picture file you \r\n specified and could not be opened."));
        EXPECT_EQ(w.Image1->pixmap().toImage(), first);

        w.ListView1->setFocus();
        QTest::keyClick(w.ListView1, Qt::Key_F1);
        ASSERT_EQ(help().requests().size(), 1);
        // The chooser's own help topic number.
        EXPECT_EQ(help().requests()[0].data, 20005);

        QPointer<QWidget> open = &w;
        QTest::keyClick(w.ListView1, Qt::Key_Escape);
        // QTRY waits until the chooser is hidden or deleted after Escape.
        QTRY_VERIFY(!open || !open->isVisible());
    });
}

} // namespace
} // namespace orv::test
