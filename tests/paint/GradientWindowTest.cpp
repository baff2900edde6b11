/*
 * Drives the gradient window through its menu entry point on a platform fixture whose dialogs and
 * help requests are scripted and recorded, then checks what the window leaves behind: the design
 * strips, the shared gradient settings, the undo store and the favourites file in the program
 * folder. The fixture resets the undo history, gradient settings and window memory on the way in
 * and on the way out, so no test sees another's choices. openAndAct installs a modal hook before
 * showing the window, because the window blocks until closed, and the hook runs the test's actions
 * and then closes it. Favourites are read back as raw bytes so the exact record layout written at
 * close can be compared.
 */
#include "paint/ui/frmGradfrm.h"

#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "paint/GradientSettings.h"
#include "paint/GradientWindowState.h"
#include "platform/Canvas.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

namespace orv {
namespace {

// Resolved against the program folder by programPath, both to arrange the file before a test and
// to read it back after.
const QString kFavourites = QStringLiteral("GrdFav.ovgfl");

class GradientWindowTest : public test::PlatformFixture {
  protected:
    // The undo store, gradient settings and window memory are process-wide and outlive any one
    // window, so each is reset before the test runs.
    GradientWindowTest()
    {
        createDesignControls(controls, &owner);
        undoStore().ClearUndoHistory();
        gradientSettings() = GradientSettings{};
        gradientWindowMemory() = GradientWindowMemory{};
    }
    ~GradientWindowTest() override
    {
        // Any forms still open are discarded before the shared state is cleared again, so a test
        // that fails inside the window leaves nothing for the next one.
        Forms::instance().discardAll();
        undoStore().ClearUndoHistory();
        gradientSettings() = GradientSettings{};
        gradientWindowMemory() = GradientWindowMemory{};
    }

    // Opens the window as the menu command does and acts in it before it closes.
    void openAndAct(const std::function<void(frmGradfrm &)> &act)
    {
        // The hook must be registered first: showGradientWindow is modal and returns only after
        // the hook's close().
        onModal([act](QWidget *window) {
            auto &gradient = *static_cast<frmGradfrm *>(window);
            act(gradient);
            gradient.close();
        });
        frmGradfrm::showGradientWindow(controls, &owner);
        // Flushes deferred deletes so the closed window is destroyed before the test inspects
        // shared state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QByteArray favouritesBytes() const
    {
        QFile file(programPath(kFavourites));
        // A missing or unopenable file gives an empty array, so tests can compare bytes without a
        // separate existence check.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QWidget owner;
    DesignControls controls;
};

TEST_F(GradientWindowTest, FirstOpeningShowsWhiteStripsAndWritesTheDefaultFavourite)
{
    // A non-white back colour makes the image captured next distinct from the white strips the
    // window opens with.
    controls.pic[4]->canvas().setBackColor(BgrColor::fromRgb(9, 9, 9));
    const QImage before = controls.pic[4]->image();
    openAndAct([](frmGradfrm &w) {
        EXPECT_EQ(w.windowTitle(), "Gradient");
        // Both preview strips open white, whatever back colour the design strip has.
        EXPECT_EQ(w.pic[4]->image().pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(w.pic[5]->image().pixel(262, 21), qRgb(255, 255, 255));
        EXPECT_EQ(w.opt1[0]->text(), "Solid Backcolor");
        // With no favourites file yet, the list holds only the default entry the window creates.
        ASSERT_EQ(w.Combo1->count(), 1);
        EXPECT_TRUE(w.Combo1->itemText(0).startsWith("Fav   "));
    });
    // The menu command keeps the end label for Edit > Undo first.
    EXPECT_EQ(undoStore().imgUndo(UndoStore::newestSlot(UndoStack::EndLabel)), before);
    // The default record is the name padded with spaces to 45 characters ("Fav" plus 42), then
    // eleven fields, each written as ">value<" with the value padded to three characters, then
    // CRLF.
    EXPECT_EQ(favouritesBytes(),
              "\"Fav" + QByteArray(42, ' ') + ">0  <>1  <>0  <>1  <>1  <>127<>127<>127<>3  <>0  <>0  <\"\r\n");
}

// The load and the close report the runtime's numbers and texts; what is in
// the file's place and could not be read is not written over at the close.
TEST_F(GradientWindowTest, AFavouritesFileThatCannotBeReadOrWrittenIsReported)
{
    // arrange puts something in the file's way; number is the error number shown for the load;
    // text is the close's report.
    struct Case {
        const char *name;
        std::function<void()> arrange;
        QString number;
        QString text; // of the close's report; none when the close writes nothing
    };
    const Case cases[] = {
        {"a folder in the file's place", [this] { QDir().mkpath(programPath(kFavourites)); }, "75", {}},
        {"no program folder", [this] { QDir(programPath(QString())).removeRecursively(); }, "76", "Path not found"},
    };
    // Every prompt is answered with Enter so the error boxes cannot hold up the modal loop.
    dialogs().setDefault(test::Answer::enter());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs().clear();
        help().clear();
        c.arrange();
        openAndAct([this](frmGradfrm &w) {
            EXPECT_EQ(w.Combo1->count(), 0);
            // F1 must still raise exactly one help request after the failed load, showing that the
            // window stays usable.
            QTest::keyClick(&w, Qt::Key_F1);
            ASSERT_EQ(help().requests().size(), 1);
            EXPECT_EQ(help().requests()[0].data, 20007);
        });
        const auto &prompts = dialogs().prompts();
        // One prompt for the failed load, plus a second only in the case where the close also
        // tries to write and fails.
        ASSERT_EQ(prompts.size(), c.text.isEmpty() ? 1 : 2);
        // The message and the error number run together, with two spaces before the number,
        // exactly as compared here.
        EXPECT_EQ(prompts[0].text.toStdString(),
                  ("There was an error Loading please report this errorERROR#  " + c.number).toStdString());
        if (!c.text.isEmpty()) {
            EXPECT_EQ(prompts[1].text.toStdString(), ("Error " + c.number + ": " + c.text).toStdString());
        }
    }
}

// A pipe, a device or a file far too large is refused unread; binary bytes
// give no favourites. None of them is replaced when the window closes.
TEST_F(GradientWindowTest, AFavouritesFileThatCouldNotBeReadIsNeverRewritten)
{
    dialogs().setDefault(test::Answer::enter());
    // Each kind of outside file the support library can place is tried in turn, with the file's
    // old contents removed first.
    for (const test::OutsideFile kind : test::kOutsideFiles) {
        SCOPED_TRACE(test::outsideFileName(kind));
        dialogs().clear();
        const QString path = programPath(kFavourites);
        QFile::remove(path);
        ASSERT_TRUE(test::placeOutsideFile(kind, path));
        // fired() must stay false afterwards, showing that the window did not hang on the path
        // within the 5000 ms limit.
        const test::PipeWatchdog watchdog(path, 5000);
        openAndAct([](frmGradfrm &w) { EXPECT_EQ(w.Combo1->count(), 0); });
        EXPECT_FALSE(watchdog.fired());
        // Binary content is read but yields no favourites and no message; every other kind is
        // refused with error 75, the same number as a folder in the file's place.
        const QStringList expected = kind == test::OutsideFile::Binary
                                         ? QStringList()
                                         : QStringList{"There was an error Loading please report this errorERROR#  75"};
        QStringList shown;
        for (const auto &prompt : dialogs().prompts())
            shown << prompt.text;
        EXPECT_EQ(shown, expected);
        // Nothing was loaded, so the close must leave the outside file as it was placed.
        EXPECT_TRUE(test::outsideFileUnchanged(kind, path));
    }
}

TEST_F(GradientWindowTest, SetItPaintsBothDesignStripsAndRecordsTheGradient)
{
    openAndAct([](frmGradfrm &w) {
        QTest::mouseClick(w.optCG[0], Qt::LeftButton);
        // Command3 is the set button: it paints both design strips and stores the settings checked
        // below.
        QTest::mouseClick(w.Command3, Qt::LeftButton);
    });
    const GradientSettings &s = gradientSettings();
    EXPECT_TRUE(s.EndLabelGradient);
    EXPECT_EQ(s.GradientPattern, 0);
    EXPECT_EQ(s.GradientMode, 0);
    EXPECT_EQ(s.GradientHDirection, 0);
    EXPECT_TRUE(controls.DirtyFlag);
    const QImage strip = controls.pic[4]->image();
    EXPECT_EQ(controls.pic[5]->image(), strip);
    // Horizontal ramp: black at the left edge, white at the right edge, on the same row.
    EXPECT_EQ(strip.pixel(0, 5), qRgb(0, 0, 0));
    EXPECT_EQ(strip.pixel(strip.width() - 1, 5), qRgb(255, 255, 255));

    // Blue kept at 200 under a ramp rising from the bottom, chosen by its
    // shortcut picture; the title's look goes to the design too.
    openAndAct([](frmGradfrm &w) {
        QTest::mouseClick(w.optCG[1], Qt::LeftButton);
        // HScroll3 carries the blue level; the assertions below expect GradientBlue 200 and blue
        // 200 at both the top and the bottom row.
        w.HScroll3->setValue(200);
        QTest::mouseClick(w.imgStyles[3], Qt::LeftButton);
        EXPECT_TRUE(w.opt1[1]->isChecked());
        EXPECT_EQ(w.opt1[1]->text(), "Paint Virtical");
        // These title settings show up on the design after set as Check2, Opt2 and OptLT1[3]
        // checked.
        QTest::mouseClick(w.chk1BI[1], Qt::LeftButton);
        QTest::mouseClick(w.opt1FI[0], Qt::LeftButton);
        w.HScroll4->setValue(3);
        QTest::mouseClick(w.Command3, Qt::LeftButton);
    });
    EXPECT_TRUE(controls.Check2->isChecked());
    EXPECT_TRUE(controls.Opt2->isChecked());
    EXPECT_TRUE(controls.OptLT1[3]->isChecked());
    EXPECT_EQ(s.GradientVDirection, 1);
    EXPECT_EQ(s.GradientBlue, 200);
    const QImage vertical = controls.pic[4]->image();
    EXPECT_EQ(qBlue(vertical.pixel(100, 0)), 200);
    EXPECT_EQ(qBlue(vertical.pixel(100, vertical.height() - 1)), 200);
    // In the same column, red at row 0 is greater than red at the last row.
    EXPECT_GT(qRed(vertical.pixel(100, 0)), qRed(vertical.pixel(100, vertical.height() - 1)));
}

TEST_F(GradientWindowTest, AddingAFavouriteChecksTheNameAndIsWrittenAtClose)
{
    // Five scripted answers: a 31-character name that is refused, Enter to dismiss the refusal, a
    // name containing '<' that is refused, Enter again, then a name that is accepted.
    dialogs().queue({test::Answer::text(QString(31, 'n')), test::Answer::enter(), test::Answer::text("a<b"),
                     test::Answer::enter(), test::Answer::text("Blue")});
    openAndAct([](frmGradfrm &w) {
        QTest::mouseClick(w.optCG[4], Qt::LeftButton);
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        // The new entry sits beside the default, making two, and the scroll arrows' maximum
        // follows the list count.
        EXPECT_EQ(w.Combo1->count(), 2);
        EXPECT_EQ(w.updScrollList->maximum(), 2);
    });
    const auto &prompts = dialogs().prompts();
    ASSERT_EQ(prompts.size(), 5);
    EXPECT_EQ(prompts[0].title, "Save favorate settings as");
    EXPECT_EQ(prompts[0].defaultText, "Fav");
    EXPECT_EQ(prompts[1].text, "Name is to long must be under 30 Chrs.");
    // When the name prompt is asked again, it offers the rejected name as its default.
    EXPECT_EQ(prompts[2].defaultText, QString(31, 'n'));
    EXPECT_EQ(prompts[3].text, "Can't use Chrs. > or < .");
    // The default record is written first, so the new one is the second line, with "Blue" padded
    // to 45 characters (4 + 41).
    const QList<QByteArray> lines = favouritesBytes().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("\"Blue" + QByteArray(41, ' ') + ">0  <")) << lines[1].toStdString();
}

TEST_F(GradientWindowTest, SteppingThroughTheListAppliesEachFavourite)
{
    // Both records share an all-blank 45-character name, so only their fields tell them apart.
    const QString name = QString(45, ' ');
    // The sixth field goes to HScroll1 and the seventh to HScroll2: 10 and 20 in the first record,
    // 40 and "zz" in the second, so after the second HScroll2 keeps 20.
    writeFile(programPath(kFavourites),
              ("\"" + name + ">1  <>0  <>0  <>0  <>2  <>10 <>20 <>30 <>4  <>0  <>1  <\"\r\n\"" + name +
               ">0  <>1  <>1  <>1  <>3  <>40 <>zz <>60 <>5  <>1  <>0  <\"\r\n")
                  .toLatin1());
    // One Enter for the single corruption message expected in the whole session.
    dialogs().queue(test::Answer::enter());
    openAndAct([](frmGradfrm &w) {
        QApplication::setActiveWindow(&w);
        // Key_Up on the arrows moves to the next entry; while an entry is chosen, the label reads
        // "Scroll List".
        QTest::keyClick(w.updScrollList, Qt::Key_Up);
        EXPECT_EQ(w.lblGrd->caption(), "Scroll List");
        EXPECT_EQ(w.state().mode(), 1);
        EXPECT_EQ(w.state().pattern(), 4);
        EXPECT_EQ(w.HScroll2->value(), 20);
        EXPECT_FALSE(w.HScroll3->isEnabled());

        // The second holds a corrupt green: the message, and the rest applies.
        QTest::keyClick(w.updScrollList, Qt::Key_Up);
        EXPECT_EQ(w.state().mode(), 0);
        EXPECT_EQ(w.HScroll1->value(), 40);
        EXPECT_EQ(w.HScroll2->value(), 20);
        EXPECT_TRUE(w.chk1BI[1]->isChecked());

        // Back to the first, then to none, which changes no setting.
        QTest::keyClick(w.updScrollList, Qt::Key_Down);
        EXPECT_EQ(w.HScroll1->value(), 10);
        // Stepping below the first entry clears the selection to -1 and leaves the controls as the
        // first entry set them.
        QTest::keyClick(w.updScrollList, Qt::Key_Down);
        EXPECT_EQ(w.lblGrd->caption(), "End of List");
        EXPECT_EQ(w.Combo1->currentIndex(), -1);
        EXPECT_EQ(w.HScroll1->value(), 10);
        EXPECT_EQ(w.state().mode(), 1);

        // D removes the chosen entry.
        w.Combo1->setCurrentIndex(0);
        QTest::keyClick(w.Combo1, Qt::Key_D);
        EXPECT_EQ(w.Combo1->count(), 1);
        // The arrows' maximum shrinks along with the list.
        EXPECT_EQ(w.updScrollList->maximum(), 1);
    });
    // Only one prompt over the whole session: the corrupt record is reported once, and the delete
    // asks nothing.
    EXPECT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().prompts()[0].text, "ERROR  -  Corupted File Delete this one!");
    // The close writes back only the remaining record, one CRLF-terminated line.
    EXPECT_EQ(favouritesBytes().count('\n'), 1);
}

// However damaged a record is, choosing it says so once; fields past the
// eleventh set nothing and so are never reported.
TEST_F(GradientWindowTest, ADamagedFavouriteIsReportedOnceAtMost)
{
    const QString name = QString(45, ' ');
    // Eleven well-formed fields, the same as the first record in the stepping test.
    const QString goodFields = ">1  <>0  <>0  <>0  <>2  <>10 <>20 <>30 <>4  <>0  <>1  <";
    QString manyBad;
    // A hundred non-numeric fields, far more than the eleven a record uses.
    for (int i = 0; i < 100; ++i)
        manyBad += ">x  <";
    struct Case {
        const char *name;
        QString record;
        // How many message boxes choosing the record should raise.
        int boxes;
    };
    const Case cases[] = {
        {"bad fields past the eleventh", name + goodFields + manyBad, 0},
        {"every field bad, and more", name + manyBad, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs().clear();
        writeFile(programPath(kFavourites), ("\"" + c.record + "\"\r\n").toLatin1());
        if (c.boxes > 0)
            dialogs().queue(test::Answer::enter());
        openAndAct([](frmGradfrm &w) {
            QApplication::setActiveWindow(&w);
            QTest::keyClick(w.updScrollList, Qt::Key_Up);
            // Even a badly damaged record is still selected when stepped to.
            EXPECT_EQ(w.Combo1->currentIndex(), 0);
        });
        // Zero when only the trailing fields are bad, one when every used field is bad; never one
        // box per bad field.
        ASSERT_EQ(dialogs().prompts().size(), size_t(c.boxes));
        if (c.boxes > 0) {
            EXPECT_EQ(dialogs().prompts()[0].text, "ERROR  -  Corupted File Delete this one!");
        }
    }
}

} // namespace
} // namespace orv
