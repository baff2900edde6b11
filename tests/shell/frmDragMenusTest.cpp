/*
 * Tests the designer of the reserved Tools menu list: kToolsItemCount check boxes whose captions
 * and states come from the CCRMs settings section. It checks the layout, the loading of stored
 * entries and drag-and-drop exchanges between boxes. It also checks the drag cursor and the
 * storing of the whole list when the window closes. Stored entries are one state digit followed by
 * the caption. Whether the single-menu option is set is stored as CColors SPm. loaded() runs
 * Form_Load for layout checks, and run() goes through the modal path that ends in storing.
 */
#include "shell/ui/frmDragMenus.h"

#include "PopupWindowsFixture.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace orv {
namespace {

class DragMenusTest : public test::PopupWindowsFixture {
  protected:
    // Builds the window and runs Form_Load by hand, without showing it modally; nothing is stored
    // on this path.
    std::unique_ptr<frmDragMenus> loaded()
    {
        auto window = std::make_unique<frmDragMenus>();
        window->Form_Load();
        return window;
    }

    // Shows the designer modal, lets act work on it and returns whether the list was announced.
    bool run(const std::function<void(frmDragMenus &)> &act)
    {
        bool announced = false;
        // The handler set with onModal receives the window that showModal shows, so act runs while
        // that window is modal.
        onModal([&](QWidget *shown) {
            auto *window = qobject_cast<frmDragMenus *>(shown);
            ASSERT_NE(window, nullptr);
            // Checking inside the signal proves the list is already stored when customPopupChanged
            // fires.
            QObject::connect(window, &frmDragMenus::customPopupChanged, [&] {
                announced = true;
                EXPECT_TRUE(settings().contains("CCRMs", "51")); // stored before the menu is rebuilt
            });
            window->show();
            act(*window);
        });
        // The window that showModal gets is a second instance, separate from any made by loaded().
        auto window = std::make_unique<frmDragMenus>();
        Forms::instance().showModal(window.get());
        return announced;
    }

    // Reads a CCRMs entry, the state digit followed by the caption.
    QString ccrms(int key) { return settings().get("CCRMs", QString::number(key)); }
};

TEST_F(DragMenusTest, FirstUseShowsTheDefaultListWithFixedItemsDisabled)
{
    const auto window = loaded();
    for (int i = 0; i < kToolsItemCount; ++i) {
        SCOPED_TRACE(i);
        const QCheckBox *box = window->chkResMenu[size_t(i)];
        EXPECT_EQ(box->text(), defaultToolsItems()[size_t(i)].caption);
        EXPECT_EQ(frmDragMenus::boxValue(box), defaultToolsItems()[size_t(i)].state);
        // Only box 0 and the boxes from 4 on are enabled, except kLuoToolsItem. For example box 2
        // is disabled and box 5 is enabled.
        EXPECT_EQ(box->isEnabled(), i == 0 || (i >= 4 && i != kLuoToolsItem));
    }
    EXPECT_LT(window->chkResMenu[0]->geometry().right(), 0); // outside the window
    EXPECT_TRUE(window->optSelonoff[1]->isChecked());
    EXPECT_TRUE(window->optSplitNot[0]->isChecked());
    EXPECT_EQ(window->cmdOUT->text(), "OK");
    EXPECT_EQ(window->optSplitNot[1]->text(), " -  Single Menu");
}

TEST_F(DragMenusTest, EveryCaptionShowsWholeInsideTheWindow)
{
    // State digit "1" followed by a caption longer than any default, to test that the boxes widen
    // to fit it.
    settings().save("CCRMs", "5", "1A caption much longer than any of the list's own");
    const auto window = loaded();
    for (int i = 1; i < kToolsItemCount; ++i) {
        SCOPED_TRACE(i);
        const QCheckBox *box = window->chkResMenu[size_t(i)];
        EXPECT_GE(box->width(), box->sizeHint().width());
        EXPECT_TRUE(window->rect().contains(box->geometry()));
        if (i + 17 < kToolsItemCount) { // the box beside it in the next column
            EXPECT_LT(box->geometry().right(), window->chkResMenu[size_t(i + 17)]->x());
        }
    }
    // The last box must end left of the OK button.
    EXPECT_LT(window->chkResMenu[51]->geometry().right(), window->cmdOUT->x());
}

TEST_F(DragMenusTest, StoredListLuoAndSingleColumnAreLoaded)
{
    // Stored LUO/OUL "1" must enable the kLuoToolsItem box, which is disabled by default.
    settings().save("LUO", "OUL", "1");
    settings().save("CColors", "SPm", "1");
    settings().save("CCRMs", "0", "0Reserved");
    // State 2 is kept as stored, as is the caption.
    settings().save("CCRMs", "1", "2Paint Tools on Popup");
    settings().save("CCRMs", "2", "1Cut");
    // A state digit of 9 is rejected as a whole, so the box keeps both the default caption and the
    // default state.
    settings().save("CCRMs", "3", "9Bogus");
    const auto window = loaded();

    EXPECT_TRUE(window->chkResMenu[kLuoToolsItem]->isEnabled());
    EXPECT_TRUE(window->optSplitNot[1]->isChecked());
    EXPECT_EQ(frmDragMenus::boxValue(window->chkResMenu[1]), 2);
    EXPECT_EQ(window->chkResMenu[2]->text(), "Cut");
    EXPECT_EQ(frmDragMenus::boxValue(window->chkResMenu[2]), 1);
    EXPECT_EQ(window->chkResMenu[3]->text(), "Icon Bar"); // unknown state: the box keeps its own
}

TEST_F(DragMenusTest, DropExchangesTwoBoxesAndAlwaysSounds)
{
    const auto window = loaded();
    window->show();
    QCheckBox *cut = window->chkResMenu[31];
    QCheckBox *list = window->chkResMenu[51];
    // Dropping box 31 onto box 51 swaps them: box 31 takes "Reserved Menu List" with state 1, and
    // box 51 takes "Cut" with state 0. Focus then moves to OK.
    window->chkResMenu_DragDrop(31, list);
    EXPECT_EQ(cut->text(), "Reserved Menu List");
    EXPECT_EQ(frmDragMenus::boxValue(cut), 1);
    EXPECT_EQ(list->text(), "Cut");
    EXPECT_EQ(frmDragMenus::boxValue(list), 0);
    EXPECT_EQ(window->focusWidget(), window->cmdOUT);

    window->chkResMenu_DragDrop(31, cut); // onto itself
    QLabel stranger;
    window->chkResMenu_DragDrop(31, &stranger);
    window->chkResMenu_DragDrop(31, nullptr);
    EXPECT_EQ(cut->text(), "Reserved Menu List");
    EXPECT_EQ(frmDragMenus::boxValue(cut), 1);
    // The three drops onto itself, onto a widget that is not a box, and onto null change nothing,
    // yet each plays the sound: four sounds in all.
    EXPECT_EQ(playedFiles(), QStringList(4, "Drag-n-Drop.wav"));
}

TEST_F(DragMenusTest, DragModeGivesOnlyMovableBoxesThePointer)
{
    const auto window = loaded();
    window->optSelonoff[0]->click();
    EXPECT_TRUE(window->dragMode());
    // Drag mode gives the bitmap cursor to movable boxes such as 4 and 51, but not to the fixed
    // box 3.
    EXPECT_EQ(window->chkResMenu[4]->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(window->chkResMenu[51]->cursor().shape(), Qt::BitmapCursor);
    EXPECT_NE(window->chkResMenu[3]->cursor().shape(), Qt::BitmapCursor);
    window->optSelonoff[1]->click();
    EXPECT_FALSE(window->dragMode());
    EXPECT_NE(window->chkResMenu[4]->cursor().shape(), Qt::BitmapCursor);
}

TEST_F(DragMenusTest, OkStoresTheWholeListAndHidesTheReservedEntry)
{
    // With this setting on, closing also plays funw11.wav, as the expected sound list shows.
    settings().save("CColors", "funws", "1");
    const bool announced = run([](frmDragMenus &window) {
        window.chkResMenu[31]->click(); // tick "Cut"
        window.chkResMenu_DragDrop(4, window.chkResMenu[31]);
        window.optSplitNot[1]->click();
        window.cmdOUT_Click();
        EXPECT_FALSE(window.isVisible());
    });

    EXPECT_TRUE(announced);
    // Every box is stored, keys 0 to 51. Key 0 is stored with state 0, which hides the reserved
    // entry.
    EXPECT_EQ(settings().all("CCRMs").size(), 52);
    EXPECT_EQ(ccrms(0), "0Reserved");
    EXPECT_EQ(ccrms(2), "2Show Paint Tools");
    EXPECT_EQ(ccrms(4), "1Cut");
    EXPECT_EQ(ccrms(31), "0View Projects I've Made");
    // A caption with && is stored as it stands.
    EXPECT_EQ(ccrms(39), "0Fontviewer && Printer");
    EXPECT_EQ(ccrms(51), "1Reserved Menu List");
    // Choosing Single Menu stores SPm as "1".
    EXPECT_EQ(settings().get("CColors", "SPm"), "1");
    EXPECT_EQ(playedFiles(), (QStringList{"Drag-n-Drop.wav", "funw11.wav", "CloseSecondary.wav"}));
}

TEST_F(DragMenusTest, CloseBoxStoresToo)
{
    settings().save("CColors", "SPm", "1");
    EXPECT_TRUE(run([](frmDragMenus &window) {
        press(&window, Qt::Key_Escape); // no Cancel: Escape keeps it open
        EXPECT_TRUE(window.isVisible());
        window.optSplitNot[0]->click();
        window.close();
    }));
    // Closing through the close box stores the list too, so the earlier SPm "1" becomes "0" and
    // the untouched box 1 keeps its default entry.
    EXPECT_EQ(settings().get("CColors", "SPm"), "0");
    EXPECT_EQ(ccrms(1), "1Paint Tools on Popup");
}

TEST_F(DragMenusTest, F1OpensItsHelpTopic)
{
    const auto window = loaded();
    press(window->chkResMenu[10], Qt::Key_F1);
    ASSERT_EQ(help().requests().size(), 1);
    // F1 over any box opens the window's help topic, number 20019.
    EXPECT_EQ(help().requests()[0].data, 20019);
}

} // namespace
} // namespace orv
