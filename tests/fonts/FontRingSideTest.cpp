/*
 * Drives the font viewer's ring side through real clicks and key presses on a shown
 * frmFontpreview, then checks its widgets, the shared ringSetup() and the bytes of the ring file
 * beside the program. Each test opens the window, reaches the ring side with toolbar button 4, and
 * acts on the set-up combo, the sliders and the buttons. Queued dialog answers stand for the
 * user's replies to input and message boxes, and prompts() records what those boxes asked. File
 * bytes are checked after the window closes, because that is when the set-up list is written.
 */
#include "fonts/ui/FontRingSide.h"
#include "fonts/BinderRings.h"
#include "fonts/RingSetupFile.h"
#include "fonts/ui/frmFontpreview.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "support/PlatformFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

// The one record left by a window opened and closed with no ring file: a quoted name padded to 25
// characters, then values each set between > and <, ended by CR LF.
const QByteArray kDefaultLine =
    "\"Rings3                   >3<>270<>1800<>7920<>14040<>-1000<>-1000<>-1000<>-1000<>-1000<>-1000<>-1000<\"\r\n";

class FontRingSideTest : public PlatformFixture {
  protected:
    FontRingSideTest()
    {
        // A Letter sheet, so the label and slider ranges in the first test are those of Letter; a
        // test that needs another sheet calls usePrinter again.
        usePrinter(PrinterDevice{QStringLiteral("Letter printer"), 1, QSizeF(12240, 15840),
                                 QMarginsF(360, 360, 360, 360), 600});
        fonts().setFamilies({{QStringLiteral("Arial"), true}});
    }
    // ringSetup() is shared, and choose, the keys and the sliders change it, so it is reset to
    // keep one test's values out of the next.
    ~FontRingSideTest() override { ringSetup() = RingSetup{}; }

    QString ringFile() const { return programPath(QStringLiteral("Rings.ovrfl")); }
    QByteArray ringFileBytes() const
    {
        QFile file(ringFile());
        // A marker, not empty bytes, for a file that cannot be opened, so a missing file never
        // passes where an empty one is expected.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static FontRingSide &openRingSide(frmFontpreview &w)
    {
        w.show();
        w.activateWindow();
        // EXPECT, not ASSERT, because gtest's ASSERT macros only work in functions that return
        // void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(w.wlToolbar1[4], Qt::LeftButton);
        return *w.ringSide;
    }
    static void choose(FontRingSide &side, int index)
    {
        side.Combo1->setFocus();
        // Starting one item off and pressing a key makes the combo change through its own key
        // handling, as a user's choice does; choose(side, 1) sets 0 and presses Down to land on 1.
        // Index 0 starts at 1 and presses Up, so it needs two items.
        side.Combo1->setCurrentIndex(index == 0 ? 1 : index - 1);
        QTest::keyClick(side.Combo1, index == 0 ? Qt::Key_Up : Qt::Key_Down);
    }
};

TEST_F(FontRingSideTest, RingSetupShowsTheLetterPageAndTheUnitButtonSwitchesToMillimetres)
{
    frmFontpreview w;
    FontRingSide &side = openRingSide(w);
    EXPECT_FALSE(w.framePreview->isEnabled());
    EXPECT_EQ(side.Frame2->pos(), QPoint(px(7470), px(1575)));
    EXPECT_EQ(side.picRingdum->pos(), QPoint(0, px(300)));
    EXPECT_EQ(side.picRgView->height(), px(5550));
    EXPECT_NEAR(side.picRgView->width(), px(4290), 1);
    EXPECT_EQ(side.lblSz->text(), QStringLiteral("Papersize - (Letter, 8 1/2 x 11 in.)"));
    EXPECT_EQ(side.sldrRgs[1]->maximum(), 17120);
    EXPECT_EQ(side.sldrRgs[0]->minimum(), -610);
    EXPECT_EQ(side.cmd->text(), QStringLiteral("in."));

    // Taken before the unit click so the test can show that the ruler is redrawn.
    const QImage inches = side.picRuler[0]->image();
    QTest::mouseClick(side.cmd, Qt::LeftButton);
    EXPECT_EQ(side.cmd->text(), QStringLiteral("mm"));
    // The unit is saved in the settings, which is why the second window opened below starts in
    // millimetres.
    EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("SOP3")), QStringLiteral("1"));
    EXPECT_NE(side.picRuler[0]->image(), inches);
    EXPECT_EQ(side.lblDimXY->text(), QStringLiteral("X   5 mm"));

    // Setup while the side shows measures the new sheet.
    usePrinter(RecordingPrintBackEnd::standardDevice());
    // Accepts the page setup dialog that toolbar button 1 opens.
    dialogs().queue(Answer::enter());
    QTest::mouseClick(w.wlToolbar1[1], Qt::LeftButton);
    EXPECT_EQ(side.lblSz->text(), QStringLiteral("Papersize - (A4, 210 x 297 mm)"));
    // The slider range follows the new sheet's size, not only the label.
    EXPECT_EQ(side.sldrRgs[1]->maximum(), 16838 + 2000);
    EXPECT_EQ(side.cmd->text(), QStringLiteral("mm"));

    // Back to the preview with the left button only; the next showing starts in millimetres.
    QTest::mouseClick(side.Command6, Qt::LeftButton);
    EXPECT_TRUE(w.framePreview->isEnabled());
    EXPECT_EQ(side.Frame2->x(), px(9360));
    frmFontpreview again;
    EXPECT_EQ(openRingSide(again).cmd->text(), QStringLiteral("mm"));
    // The right button closes the whole window rather than going back to the preview.
    QTest::mouseClick(again.ringSide->Command6, Qt::RightButton);
    EXPECT_FALSE(again.isVisible());
}

TEST_F(FontRingSideTest, TheRingFileIsCreatedKeptAndRewrittenWithTheSavedSetUps)
{
    {
        // Opening and closing once over no ring file creates the file with the default record.
        frmFontpreview w;
        w.show();
        w.close();
    }
    EXPECT_EQ(ringFileBytes(), kDefaultLine);

    frmFontpreview w;
    FontRingSide &side = openRingSide(w);
    // An 11-character name, OK on its error box, a name with '>', OK again, then an accepted name;
    // each retry offers the refused name as its default.
    dialogs().queue({Answer::text(QStringLiteral("ABCDEFGHIJK")), Answer::enter(), Answer::text(QStringLiteral("a>b")),
                     Answer::enter(), Answer::text(QStringLiteral("Abc"))});
    QTest::mouseClick(side.cmdSRings, Qt::LeftButton);
    const QList<Prompt> &prompts = dialogs().prompts();
    ASSERT_EQ(prompts.size(), 5);
    EXPECT_EQ(prompts[0].title, QStringLiteral("Save Binder Rings settings as"));
    EXPECT_EQ(prompts[0].defaultText, QStringLiteral("Rings"));
    EXPECT_TRUE(prompts[0].text.endsWith(QStringLiteral("\r\n\r\n  \r\n  Please restrict your name to 10 Chrs. ")));
    EXPECT_EQ(prompts[1].text, QStringLiteral("Name is to long must be under 10 Chrs."));
    EXPECT_EQ(prompts[2].defaultText, QStringLiteral("ABCDEFGHIJK"));
    EXPECT_EQ(prompts[3].text, QStringLiteral("Can't use Chrs  > or < "));
    EXPECT_EQ(prompts[4].defaultText, QStringLiteral("a>b"));
    w.close();
    // The new name is padded to 25 characters like the default record, and sorts ahead of it.
    EXPECT_EQ(ringFileBytes(), "\"Abc" + QByteArray(22, ' ') +
                                   ">3<>270<>1800<>7920<>14040<>-1000<>-1000<>-1000<>-1000<>-1000<"
                                   ">-1000<>-1000<\"\r\n" +
                                   kDefaultLine);
}

TEST_F(FontRingSideTest, TheStoredSetUpsSurviveAWindowThatCouldNotReadOrWriteThem)
{
    // Something of that name that cannot be read as a list is not replaced.
    QDir().mkpath(ringFile());
    {
        frmFontpreview w;
        w.show();
        EXPECT_EQ(w.ringSide->Combo1->count(), 0);
        w.close();
    }
    EXPECT_TRUE(QFileInfo(ringFile()).isDir());
    QDir().rmdir(ringFile());

    // Accepts the message box raised when writing the list fails.
    dialogs().setDefault(Answer::enter());
    {
        frmFontpreview w;
        w.show();
        // Changing the list makes the close write it, and the directory swapped in afterwards
        // makes that write fail with one box that names the path.
        w.ringSide->Combo1->removeItem(0); // a changed list is written back
        QFile::remove(ringFile());
        QDir().mkpath(ringFile());
        w.close();
    }
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_TRUE(dialogs().prompts()[0].text.contains(ringFile()));
}

TEST_F(FontRingSideTest, ChoosingASetUpAppliesItAndDOrDeleteRemovesIt)
{
    // "Bad" gives a count of 4 but carries only two more values.
    writeFile(ringFile(), "\"alpha     >4<>300<>100<>200<>300<>400<\"\r\n"
                          "\"Bad       >4<>300<>99999<\"\r\n" +
                              kDefaultLine);
    frmFontpreview w;
    FontRingSide &side = openRingSide(w);
    ASSERT_EQ(side.Combo1->count(), 3);
    EXPECT_TRUE(side.Combo1->itemText(0).startsWith(QStringLiteral("alpha")));
    EXPECT_TRUE(side.Combo1->itemText(1).startsWith(QStringLiteral("Bad")));

    choose(side, 0);
    EXPECT_EQ(ringSetup().count, 4);
    EXPECT_EQ(side.sldrRgs[0]->value(), 300);
    EXPECT_EQ(side.sldrRgs[4]->value(), 400);
    EXPECT_TRUE(side.sldrRgs[4]->isEnabled());
    EXPECT_FALSE(side.sldrRgs[5]->isEnabled());
    EXPECT_FALSE(side.picCordnits->isVisible());
    EXPECT_TRUE(dialogs().prompts().isEmpty());

    dialogs().queue(Answer::enter());
    choose(side, 1);
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().prompts()[0].text, QStringLiteral("ERROR  -  Corupted File Delete this one!"));
    // The failed choice keeps alpha's values on the sliders.
    EXPECT_EQ(side.sldrRgs[1]->value(), 100);

    // Plain D, Shift+D and Delete each remove the chosen set-up; three removals from three records
    // leave an empty file.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } deletions[] = {{Qt::Key_D, Qt::NoModifier}, {Qt::Key_D, Qt::ShiftModifier}, {Qt::Key_Delete, Qt::NoModifier}};
    for (const auto &d : deletions) {
        const int before = side.Combo1->count();
        side.Combo1->setCurrentIndex(0);
        QTest::keyClick(side.Combo1, d.key, d.modifiers);
        EXPECT_EQ(side.Combo1->count(), before - 1);
    }
    w.close();
    EXPECT_EQ(ringFileBytes(), QByteArray());
}

TEST_F(FontRingSideTest, EachRemovalIsOnePressOnAChosenSetUp)
{
    writeFile(ringFile(), "\"alpha     >4<>300<>100<>200<>300<>400<\"\r\n"
                          "\"beta      >2<>200<>500<>900<\"\r\n" +
                              kDefaultLine);
    frmFontpreview w;
    FontRingSide &side = openRingSide(w);
    choose(side, 1);
    ASSERT_EQ(side.Combo1->currentText().left(4), QStringLiteral("beta"));
    EXPECT_EQ(ringSetup().count, 2);

    // Three presses, as a held key repeats: the chosen set-up goes, the others stay.
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(side.Combo1, Qt::Key_D);
    ASSERT_EQ(side.Combo1->count(), 2);
    EXPECT_EQ(side.Combo1->currentIndex(), -1);
    EXPECT_TRUE(side.Combo1->currentText().isEmpty()) << "no set-up shows that the controls do not hold";
    // Removing a set-up from the list leaves the values it had put in place.
    EXPECT_EQ(ringSetup().count, 2);
    QTest::keyClick(side.Combo1, Qt::Key_Delete);
    EXPECT_EQ(side.Combo1->count(), 2);

    choose(side, 0);
    QTest::keyClick(side.Combo1, Qt::Key_Delete);
    QTest::keyClick(side.Combo1, Qt::Key_Delete);
    ASSERT_EQ(side.Combo1->count(), 1);
    w.close();
    EXPECT_EQ(ringFileBytes(), kDefaultLine);
}

TEST_F(FontRingSideTest, TheListSortsWhateverTheCaseAndKeepsEqualSetUpsInTheirOrder)
{
    // Records that differ only in name and x, so the expected list can be built the same way.
    const auto record = [](const char *name, int x) {
        RingSetup rings;
        rings.x = x;
        return ringSetupRecord(QString::fromLatin1(name), rings);
    };
    QByteArray file;
    for (const QString &r : {record("beta", 1), record("Alpha", 2), record("b", 3), record("alpha", 4),
                             record("ALPHA", 5), record("Beta", 6)})
        file += '"' + r.toUtf8() + "\"\r\n";
    writeFile(ringFile(), file);
    frmFontpreview w;
    FontRingSide &side = openRingSide(w);
    ringSetup().x = 7;
    dialogs().queue(Answer::text(QStringLiteral("aLPHA")));
    QTest::mouseClick(side.cmdSRings, Qt::LeftButton);

    // The order ignores case, names that compare equal keep their file order, and the newly saved
    // aLPHA goes after the alphas already listed.
    const QStringList expected = {record("Alpha", 2), record("alpha", 4), record("ALPHA", 5), record("aLPHA", 7),
                                  record("b", 3),     record("beta", 1),  record("Beta", 6)};
    QStringList listed;
    for (int i = 0; i < side.Combo1->count(); ++i)
        listed << side.Combo1->itemText(i);
    EXPECT_EQ(listed, expected);
}

TEST_F(FontRingSideTest, SlidersAndTheCountFollowTheKeysAndTheMouse)
{
    frmFontpreview w;
    FontRingSide &side = openRingSide(w);
    EXPECT_FALSE(side.sldrRgs[4]->isEnabled());
    EXPECT_TRUE(side.sldrRgs[0]->isEnabled());

    side.updRgs->setFocus();
    const QImage threeRings = side.picRgView->image();
    // Down lowers the count from 3 to 2, which disables the third ring's slider and redraws the
    // view.
    QTest::keyClick(side.updRgs, Qt::Key_Down);
    EXPECT_EQ(ringSetup().count, 2);
    EXPECT_FALSE(side.sldrRgs[3]->isEnabled());
    EXPECT_EQ(side.lblNrgs->text(), QStringLiteral("2"));
    EXPECT_NE(side.picRgView->image(), threeRings);
    QTest::keyClick(side.updRgs, Qt::Key_Up);
    QTest::keyClick(side.updRgs, Qt::Key_Up);
    EXPECT_TRUE(side.sldrRgs[4]->isEnabled());
    EXPECT_FALSE(side.sldrRgs[5]->isEnabled());

    side.sldrRgs[1]->setFocus();
    EXPECT_EQ(side.picCordnits->canvas().backColor(), BgrColor(0x800000));
    // One Right press moves the first ring's y from the default 1800 to 1802 and shows the measure
    // in inches.
    QTest::keyClick(side.sldrRgs[1], Qt::Key_Right);
    EXPECT_EQ(ringSetup().y[0], 1802);
    EXPECT_EQ(side.lblDimXY->text(), QStringLiteral("Y   1  1/4 in."));
    EXPECT_FALSE(side.picCordnits->isVisible());

    // The coordinate box shows only while a slider is held, in another colour from when one has
    // keyboard focus.
    QTest::mousePress(side.sldrRgs[0], Qt::LeftButton);
    EXPECT_TRUE(side.picCordnits->isVisible());
    EXPECT_EQ(side.picCordnits->canvas().backColor(), BgrColor(0x008000));
    QTest::mouseRelease(side.sldrRgs[0], Qt::LeftButton);
    EXPECT_FALSE(side.picCordnits->isVisible());
    // The held slider, sldrRgs[0], is recorded as 1.
    EXPECT_EQ(side.LastRingSlider, 1);

    // Enter and Space on "<Back>" leave the ring side where it is.
    side.Command6->setFocus();
    QTest::keyClick(side.Command6, Qt::Key_Space);
    QTest::keyClick(side.Command6, Qt::Key_Return);
    EXPECT_EQ(side.Frame2->x(), px(7470));
}

} // namespace
} // namespace orv::test
