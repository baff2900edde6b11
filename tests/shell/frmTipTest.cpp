/*
 * Tests the tip-of-the-day helpers and window. The free functions are checked directly:
 * storedTipIndex parses the stored index, nextTipIndex advances and wraps it, tipTexts returns the
 * string table, and tipDisplayText turns doubled ampersands into single ones. The window tests
 * open frmTip::showTips modally, and the fixture's onModal callback drives the window and presses
 * OK. Afterwards the CColors keys sNTip, sTipsD and sTips are read back through get. Two tests
 * build and load a frmTip directly instead, so they can click its buttons without OK closing it.
 */
#include "shell/ui/frmTip.h"

#include "platform/Settings.h"
#include "shell/TipOfTheDay.h"
#include "support/PlatformFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace orv {
namespace {

// Indices 0 to 18 are kept; 19 and above, negative numbers, non-numbers and the empty string all
// fall back to 0. nextTipIndex goes from 18 back to 1, not 0, so 0 serves only as a starting
// value.
TEST(TipOfTheDay, StoredIndexAndCycling)
{
    const struct {
        const char *stored;
        int index;
    } cases[] = {{"0", 0}, {"7", 7}, {"18", 18}, {"19", 0}, {"25", 0}, {"-1", 0}, {"abc", 0}, {"", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(storedTipIndex(QString::fromLatin1(c.stored)), c.index) << c.stored;
    EXPECT_EQ(nextTipIndex(0, kTipCount), 1);
    EXPECT_EQ(nextTipIndex(17, kTipCount), 18);
    EXPECT_EQ(nextTipIndex(18, kTipCount), 1);
}

TEST(TipOfTheDay, TextsFromTheStringTable)
{
    // Eighteen entries in table order: sixteen numbered tips, the main tip and the closing line.
    // They are copied character for character, doubled ampersands included, because the whole list
    // is compared at once.
    const QStringList expected = {
        QStringLiteral("Tip 1 :  After pasting a picture; if you find it dificult to move hold down both the Ctrl && "
                       "Alt keys and use the arrow buttons to move the picture."),
        QStringLiteral("Tip 2 :  After pasting a picture; if you find it dificult to resize with the grab handles hold "
                       "down the Shift key and use the arrow buttons to resize the picture."),
        QStringLiteral(
            "Tip 3 :  If you've pasted a picture and resized it or the picture is bigger than the area and you want to "
            "set it and can't click the background then simply hit the Enter key the picture will be set."),
        QStringLiteral("Tip 4 :  You can drag and drop colors from the Color Palette to the color blocks on the main "
                       "drawing form."),
        QStringLiteral("Tip 5 :  To access the airbrush test area on the main form after selecting the airbrush right "
                       "click the airbrush settings area."),
        QStringLiteral("Tip 6 :  You can switch gradient patterns by clicking the small pictures next to the option "
                       "buttons on the gradient form."),
        QStringLiteral("Tip 7 :  To learn how to print a fontbook you can access the fontbook test page by right "
                       "clicking the print button on the fontviewer && printer utility."),
        QStringLiteral(
            "Tip 8 :  You can set the current drawing color of a point on a picture by dropping the X on a picture."),
        QStringLiteral("Tip 9 :  To conserve paper when printing choose Landscape view both Top && Bottom panels will "
                       "be printed on a normal 8½ X 11 piece of paper."),
        QStringLiteral("Tip 10 :  You can open a project from Explorer by double clicking it or right click the file "
                       "then choose open from the menu."),
        QStringLiteral("Tip 11 :  You can print a project from Explorer by right clicking the file then choose print "
                       "from the menu (This will print both Top && Bottom Panels in Landscape view)."),
        QStringLiteral("Tip 12 :  You can preview a project from Explorer by right clicking the file then choose "
                       "prtpreview from the menu."),
        QStringLiteral("Tip 13 :  You can set the label end text color from the color bar blocks by holding down the "
                       "shift button and left click the color."),
        QStringLiteral("Tip 14 :  You can set the label end back color from the color bar blocks by holding down the "
                       "shift button and right click the color."),
        QStringLiteral("Tip 15 :  To enable the templates options for saving and viewing got to the other options tab "
                       "on the LUO."),
        QStringLiteral("Tip 16 :  To turn off the fun wavs or decrease the amout they play, goto the other options tab "
                       "on the LUO."),
        QStringLiteral(
            "Main Tip :  To find the LUO goto the about menu watch for the tarn icon then click it be fast."),
        QStringLiteral("You have reached the end of the Tips you can turn them off if you want to."),
    };
    EXPECT_EQ(tipTexts(), expected);
    // The table keeps "&&"; only tipDisplayText collapses each pair to a single ampersand, as the
    // window later shows.
    EXPECT_EQ(tipDisplayText(QStringLiteral("Ctrl && Alt && Shift")), QStringLiteral("Ctrl & Alt & Shift"));
}

// Helpers that read and write keys in the CColors section of the fixture's settings.
class TipWindowTest : public test::PlatformFixture {
  protected:
    void set(const char *key, const char *value)
    {
        settings().save(QStringLiteral("CColors"), QString::fromLatin1(key), QString::fromLatin1(value));
    }
    QString get(const char *key) { return settings().get(QStringLiteral("CColors"), QString::fromLatin1(key)); }

    // Opens the tips as a start would, lets act work the window, then presses OK.
    int showAndClose(const std::function<void(frmTip &)> &act = {})
    {
        // CurrentTip is captured before OK is pressed, so the result is the tip that was on
        // screen; it stays 0 if no modal window appeared.
        int shown = 0;
        onModal([&](QWidget *window) {
            auto *tip = qobject_cast<frmTip *>(window);
            // A failed ASSERT_ returns only from this lambda, not from the test.
            ASSERT_NE(tip, nullptr);
            if (act)
                act(*tip);
            shown = tip->CurrentTip;
            tip->cmdOK->click();
        });
        frmTip::showTips();
        return shown;
    }
};

// With no stored settings, twenty starts show 1 through 18 and then wrap to 1 and 2. sNTip ends as
// "2", the tip shown last.
TEST_F(TipWindowTest, DifferentTipEveryStartCyclesThroughAllTips)
{
    QList<int> shown;
    for (int start = 0; start < 20; ++start)
        shown.append(showAndClose());
    EXPECT_EQ(shown.mid(0, 3), QList<int>({1, 2, 3}));
    EXPECT_EQ(shown.mid(17, 3), QList<int>({18, 1, 2}));
    EXPECT_EQ(get("sNTip"), QStringLiteral("2"));
    EXPECT_EQ(get("sTipsD"), QStringLiteral("1"));
}

// A stored 5 opens on tip 6, and Next moves to 7. With sTipsD "0", closing stores "0", so the next
// start shows tip 1 again.
TEST_F(TipWindowTest, SameTipEveryStartWhenUnticked)
{
    set("sTipsD", "0");
    set("sNTip", "5");
    EXPECT_EQ(showAndClose([](frmTip &tip) { tip.cmdNextTip->click(); }), 7);
    EXPECT_EQ(get("sNTip"), QStringLiteral("0"));
    EXPECT_EQ(showAndClose(), 1);
}

// A stored "18" gives 1 through the wrap in nextTipIndex; "abc" and "25" parse to 0 and also open
// on tip 1.
TEST_F(TipWindowTest, StoredTipOutOfRangeStartsAtTheFirst)
{
    for (const char *stored : {"18", "abc", "25"}) {
        set("sNTip", stored);
        EXPECT_EQ(showAndClose(), 1) << stored;
    }
}

// A stored 17 opens on tip 18, and Next wraps to tip 1. With funws "1", a sound call is logged,
// and the last one ends in funw18.wav.
TEST_F(TipWindowTest, NextTipWrapsAndShowsSingleAmpersands)
{
    set("funws", "1");
    set("sNTip", "17");
    // Built and loaded directly rather than through showTips, so no modal loop runs and Next can
    // be clicked freely.
    frmTip tip;
    tip.Form_Load();
    EXPECT_EQ(tip.CurrentTip, 18);
    tip.cmdNextTip->click();
    EXPECT_EQ(tip.CurrentTip, 1);
    EXPECT_TRUE(tip.lblTipText->text().contains(QStringLiteral("both the Ctrl & Alt keys")));
    ASSERT_FALSE(sound().calls().isEmpty());
    EXPECT_TRUE(sound().calls().last().path.endsWith(QStringLiteral("funw18.wav")));
}

TEST_F(TipWindowTest, StartupBoxFollowsTheSetting)
{
    // "1" and "7" both show checked and store "1" at close; "2" shows partially checked and stores
    // "0" if the box is left untouched.
    const struct {
        const char *sTips;
        Qt::CheckState shown;
        const char *storedAtClose;
    } cases[] = {
        {"1", Qt::Checked, "1"},
        {"0", Qt::Unchecked, "0"},
        {"7", Qt::Checked, "1"},
        {"2", Qt::PartiallyChecked, "0"}, // opened from the options and left alone
    };
    for (const auto &c : cases) {
        set("sTips", c.sTips);
        Qt::CheckState shown{};
        showAndClose([&](frmTip &tip) { shown = tip.chkLoadTipsAtStartup->checkState(); });
        EXPECT_EQ(shown, c.shown) << c.sTips;
        EXPECT_EQ(get("sTips"), QString::fromLatin1(c.storedAtClose)) << c.sTips;
    }
}

TEST_F(TipWindowTest, StartupBoxClickIsStoredAtOnce)
{
    set("sTips", "2");
    frmTip tip;
    tip.Form_Load();
    // From the partial state, each click is saved immediately, first as "1" and then as "0", and
    // the box then stops being tristate.
    tip.chkLoadTipsAtStartup->click();
    EXPECT_EQ(get("sTips"), QStringLiteral("1"));
    tip.chkLoadTipsAtStartup->click();
    EXPECT_EQ(get("sTips"), QStringLiteral("0"));
    EXPECT_FALSE(tip.chkLoadTipsAtStartup->isTristate());
}

} // namespace
} // namespace orv
