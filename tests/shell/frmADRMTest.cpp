/*
 * Tests the popup-group window, which shows one box and one option button for each of the
 * kPopupGroupCount groups. A box says whether a group is offered, and the option says which group
 * is the popup. Each test builds the window from a PopupGroupChoice and runs Form_Load. It then
 * clicks boxes and options and checks which option is checked, enabled and styled as chosen. On
 * close the window returns the choice and stores it under CCRM. The fixture records the sounds
 * played and the help requests made.
 */
#include "shell/ui/frmADRM.h"

#include "PopupWindowsFixture.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace orv {
namespace {

class ADRMTest : public test::PopupWindowsFixture {
  protected:
    // Returns the window with Form_Load already run, since every test reads the checks and styling
    // that Form_Load sets from the choice; the caller owns the window.
    std::unique_ptr<frmADRM> loaded(const PopupGroupChoice &choice)
    {
        auto window = std::make_unique<frmADRM>(choice);
        window->Form_Load();
        return window;
    }

    // Scans the options in index order and returns the first checked one, or -1 when none is
    // checked.
    static int selected(const frmADRM &window)
    {
        for (int k = 0; k < kPopupGroupCount; ++k)
            if (window.optADRM[size_t(k)]->isChecked())
                return k;
        return -1;
    }

    // The chosen popup is marked two ways at once, a struck-out font and text in the colour
    // QColor(0xC0, 0, 0); both must hold for an option to count as styled.
    static bool styledChosen(const QRadioButton *option)
    {
        return option->font().strikeOut() && option->palette().color(QPalette::WindowText) == QColor(0xC0, 0, 0);
    }
};

TEST_F(ADRMTest, LoadTicksOfferedGroupsAndMarksThePopup)
{
    PopupGroupChoice choice;
    // Groups 1, 2, 4 and 7 are offered, so only their options may be enabled; group 4 is the popup
    // and is the only one styled.
    choice.offered = {false, true, true, false, true, false, false, true};
    choice.popup = 4;
    const auto window = loaded(choice);

    EXPECT_EQ(window->windowTitle(), "Add or Remove Menus to Popups");
    for (int k = 0; k < kPopupGroupCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(window->chkADRM[size_t(k)]->isChecked(), choice.offered[size_t(k)]);
        EXPECT_EQ(window->optADRM[size_t(k)]->isEnabled(), choice.offered[size_t(k)]);
        EXPECT_EQ(styledChosen(window->optADRM[size_t(k)]), k == 4);
    }
    EXPECT_EQ(selected(*window), 4);
    EXPECT_EQ(window->optADRM[4]->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
    // Group 1 is offered but is not the popup, so it keeps the plain black text.
    EXPECT_EQ(window->optADRM[1]->palette().color(QPalette::WindowText), QColor(Qt::black));
    // A group not offered looks disabled, not like the black enabled ones.
    EXPECT_NE(window->optADRM[0]->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::black));
    // The frame's caption is shown whole, inside the window.
    const QGroupBox *frame = window->Frame1;
    // The caption's pixel advance must be less than the frame width, or the caption would be cut.
    EXPECT_GT(frame->width(), frame->fontMetrics().horizontalAdvance(frame->title()));
    EXPECT_TRUE(window->rect().contains(frame->geometry()));
}

TEST_F(ADRMTest, BoxClicksMoveThePopupToTheFirstOfferedGroup)
{
    PopupGroupChoice choice;
    choice.offered = {false, false, true, false, false, false, true, false};
    choice.popup = 6;
    const auto window = loaded(choice);

    window->chkADRM[0]->click(); // offering File makes it the popup
    EXPECT_EQ(selected(*window), 0);
    EXPECT_TRUE(styledChosen(window->optADRM[0]));
    EXPECT_FALSE(styledChosen(window->optADRM[6]));

    // Withdrawing group 0 leaves groups 2 and 6 offered, and the popup moves to the first of them,
    // 2. Withdrawing 2 next leaves only 6.
    window->chkADRM[0]->click();
    EXPECT_EQ(selected(*window), 2);
    window->chkADRM[2]->click(); // a withdrawn group cannot stay the popup
    EXPECT_EQ(selected(*window), 6);
    EXPECT_FALSE(window->optADRM[2]->isEnabled());

    window->chkADRM[6]->click(); // the last offered group stays offered
    EXPECT_TRUE(window->chkADRM[6]->isChecked());
    EXPECT_TRUE(window->optADRM[6]->isEnabled());
    EXPECT_EQ(selected(*window), 6);

    // Clicking the option that is already the popup must keep its chosen styling.
    window->optADRM[6]->click();
    EXPECT_TRUE(styledChosen(window->optADRM[6]));
}

TEST_F(ADRMTest, ClosingStoresTheChoiceAndReturnsIt)
{
    PopupGroupChoice choice;
    // Only the popup is set here, and clicking boxes 0, 1, 2 and 5 yields the expected list with
    // groups 3, 4, 6 and 7 still offered. That list matches only if a default choice offers all
    // eight groups.
    choice.popup = 3;
    onModal([](QWidget *shown) {
        auto *window = qobject_cast<frmADRM *>(shown);
        ASSERT_NE(window, nullptr);
        window->show();
        press(window, Qt::Key_Escape); // no Cancel: Escape keeps it open
        EXPECT_TRUE(window->isVisible());
        for (int k : {0, 1, 2, 5})
            window->chkADRM[size_t(k)]->click();
        window->optADRM[4]->click();
        window->close();
    });
    const PopupGroupChoice result = frmADRM::ask(choice);

    PopupGroupChoice expected;
    expected.offered = {false, false, false, true, true, false, true, true};
    expected.popup = 4;
    EXPECT_EQ(result, expected);
    // Keys 0 to 7 hold each group's offered flag as "0" or "1", and key 8 holds the popup index.
    const char *stored[] = {"0", "0", "0", "1", "1", "0", "1", "1", "4"};
    for (int key = 0; key <= 8; ++key)
        EXPECT_EQ(settings().get("CCRM", QString::number(key)), stored[key]) << key;
    // Closing plays exactly one sound.
    EXPECT_EQ(playedFiles(), QStringList{"CloseSecondary.wav"});
}

TEST_F(ADRMTest, F1OpensItsHelpTopic)
{
    const auto window = loaded({});
    press(window->chkADRM[2], Qt::Key_F1);
    ASSERT_EQ(help().requests().size(), 1);
    // The help request must carry the topic number 20003, and its address must end with
    // ">MyWindow"; only that ending is checked.
    EXPECT_EQ(help().requests()[0].data, 20003);
    EXPECT_TRUE(help().requests()[0].address.endsWith(">MyWindow"));
}

} // namespace
} // namespace orv
