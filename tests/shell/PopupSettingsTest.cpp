/*
 * Tests the settings behind the popup and Tools menus. It covers the default Tools item table and
 * its text form, a state digit followed by the caption. It covers the popup group table and the
 * saving and loading of which groups are offered and which one pops up, stored in section "CCRM":
 * keys 0 to 7 hold the offered flags and key 8 the popup. It covers the stored Tools list in
 * section "CCRMs", including how a 47-entry list is completed to 52, building the custom popup
 * from that list, and the "LUO"/"OUL" switch. The fixture's helpers read one "CCRMs" key and write
 * a run of default items.
 */
#include "shell/PopupSettings.h"

#include "platform/Settings.h"
#include "support/PlatformFixture.h"

namespace orv {
namespace {

class PopupSettingsTest : public test::PlatformFixture {
  protected:
    QString ccrms(int key) { return settings().get("CCRMs", QString::number(key)); }
    // Writes the first count default items under keys 0 to count-1. A non-empty item46 then
    // replaces key 46, which only exists once count is at least 47.
    void storeList(int count, const QString &item46 = {})
    {
        for (int i = 0; i < count; ++i)
            settings().save("CCRMs", QString::number(i), toolsItemText(defaultToolsItems()[size_t(i)]));
        if (!item46.isEmpty())
            settings().save("CCRMs", "46", item46);
    }
};

TEST(DefaultToolsItems, StatesCaptionsAndFixedItems)
{
    const auto &items = defaultToolsItems();
    // The state digits used are 0, 1 and 2; "Reserved" and "Paint Tools on Popup" differ only in
    // state.
    EXPECT_EQ(items[0], (ToolsItem{0, "Reserved"}));
    EXPECT_EQ(items[1], (ToolsItem{1, "Paint Tools on Popup"}));
    EXPECT_EQ(items[2], (ToolsItem{2, "Show Paint Tools"}));
    EXPECT_EQ(items[3], (ToolsItem{1, "Icon Bar"}));
    EXPECT_EQ(items[4], (ToolsItem{0, "View Projects I've Made"}));
    EXPECT_EQ(items[39], (ToolsItem{0, "Fontviewer && Printer"}));
    EXPECT_EQ(items[41], (ToolsItem{0, "LUO"}));
    EXPECT_EQ(items[50], (ToolsItem{0, "{ View Templates }"}));
    EXPECT_EQ(items[51], (ToolsItem{1, "Reserved Menu List"}));
    for (int i = 0; i < kToolsItemCount; ++i) {
        EXPECT_FALSE(items[size_t(i)].caption.isEmpty()) << i;
        // Only items 1 to 3 are fixed, and every caption is non-empty.
        EXPECT_EQ(isFixedToolsItem(i), i >= 1 && i <= 3) << i;
    }
}

TEST(ToolsItemText, ParsesOnlyKnownStateDigits)
{
    const struct {
        const char *text;
        std::optional<ToolsItem> item;
    } cases[] = {{"1Reserved Menu List", ToolsItem{1, "Reserved Menu List"}},
                 {"2Show Paint Tools", ToolsItem{2, "Show Paint Tools"}},
                 {"0", ToolsItem{0, ""}},
                 {"3Cut", std::nullopt},
                 {"xCut", std::nullopt},
                 {"", std::nullopt}};
    // The parser accepts only the digits 0, 1 and 2 and rejects "3", a non-digit or an empty text.
    // "0" alone gives state 0 with an empty caption. Each accepted case must turn back into
    // exactly its original text.
    for (const auto &c : cases) {
        EXPECT_EQ(parseToolsItem(c.text), c.item) << c.text;
        if (c.item) {
            EXPECT_EQ(toolsItemText(*c.item), c.text);
        }
    }
}

TEST(PopupGroups, NamesKeysAndLists)
{
    const auto &groups = popupGroups();
    const char *names[] = {"File", "Edit", "Pictures", "Color", "Printing", "Font", "Icon/stamps", "Tools"};
    for (int k = 0; k < kPopupGroupCount; ++k) {
        EXPECT_EQ(groups[size_t(k)].name, names[k]);
        // Function keys run from F2 for File to F9 for Tools, which is the index plus 2.
        EXPECT_EQ(groups[size_t(k)].functionKey, k + 2);
    }
    // The spelling differs between groups ("Icons/stamps" against "Icons/Stamps") and is checked
    // as stored.
    EXPECT_EQ(groups[0].groupList.at(6), "Icons/stamps");
    EXPECT_EQ(groups[3].groupList.at(6), "Icons/Stamps");
    EXPECT_EQ(groups[4].groupList.at(6), "Icons/Stamps");
    EXPECT_TRUE(groups[7].groupList.isEmpty());
    EXPECT_EQ(popupExtraNames().size(), 19);
}

TEST_F(PopupSettingsTest, GroupChoiceRoundTrip)
{
    // offered[1] is false, so key 1 is written as "0"; popup 4 is written to key 8.
    PopupGroupChoice written;
    written.offered = {true, false, true, false, true, true, false, true};
    written.popup = 4;
    SavePopupGroups(written);
    EXPECT_EQ(settings().get("CCRM", "1"), "0");
    EXPECT_EQ(settings().get("CCRM", "8"), "4");

    PopupGroupChoice read;
    LoadPopupGroups(read);
    EXPECT_EQ(read, written);
}

TEST_F(PopupSettingsTest, StoredGroupValuesThatMeanNothingAreIgnored)
{
    // Each bad value at key 8 (not a number, 8, -1, empty, a fraction) leaves the popup at 6.
    // "yes" at key 3 leaves offered[3] true, while "0" at key 5 is still read as not offered.
    for (const char *bad : {"abc", "8", "-1", "", "2.5"}) {
        settings().save("CCRM", "8", bad);
        settings().save("CCRM", "3", "yes");
        settings().save("CCRM", "5", "0");
        PopupGroupChoice choice;
        choice.popup = 6;
        LoadPopupGroups(choice);
        EXPECT_EQ(choice.popup, 6) << bad;
        EXPECT_TRUE(choice.offered[3]) << bad;
        EXPECT_FALSE(choice.offered[5]) << bad;
    }
}

// A first load with nothing stored writes "1" at key 0 and leaves the choice as constructed.
TEST_F(PopupSettingsTest, FirstStartOffersFileAndKeepsTheFormValues)
{
    PopupGroupChoice choice;
    LoadPopupGroups(choice);
    EXPECT_EQ(settings().get("CCRM", "0"), "1");
    EXPECT_EQ(choice, PopupGroupChoice{});
}

TEST(SelectPopupMenu, OnlyGroupIndexesAndTheAddTextItem)
{
    PopupGroupChoice choice;
    // 7, the last group, is accepted; 8 and -1 are refused and the popup stays at 7.
    EXPECT_TRUE(SelectPopupMenu(choice, 7));
    EXPECT_EQ(choice.popup, 7);
    EXPECT_FALSE(SelectPopupMenu(choice, 8));
    EXPECT_FALSE(SelectPopupMenu(choice, -1));
    EXPECT_EQ(choice.popup, 7);

    // 1 shows the add-text item, 2 hides it, and any other value gives no change (nullopt).
    EXPECT_EQ(addTextItemVisibleAfter(1), true);
    EXPECT_EQ(addTextItemVisibleAfter(2), false);
    EXPECT_EQ(addTextItemVisibleAfter(0), std::nullopt);
    EXPECT_EQ(addTextItemVisibleAfter(5), std::nullopt);
}

TEST_F(PopupSettingsTest, ToolsListAndColumnsRoundTrip)
{
    saveToolsItem(0, {0, "Reserved"});
    saveToolsItem(1, {2, "Paint Tools on Popup"});
    saveToolsItem(2, {1, "Cut"});
    // An unknown state digit gives an empty slot but still counts, so four items are returned for
    // keys 0 to 3.
    settings().save("CCRMs", "3", "7Broken");
    const auto items = storedToolsItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1], (ToolsItem{2, "Paint Tools on Popup"}));
    EXPECT_EQ(items[2], (ToolsItem{1, "Cut"}));
    EXPECT_EQ(items[3], std::nullopt);

    // Only "1" turns single-column tools on, so a stored "9" reads as off.
    EXPECT_FALSE(singleColumnTools());
    saveSingleColumnTools(true);
    EXPECT_EQ(settings().get("CColors", "SPm"), "1");
    EXPECT_TRUE(singleColumnTools());
    saveSingleColumnTools(false);
    EXPECT_EQ(settings().get("CColors", "SPm"), "0");
    settings().save("CColors", "SPm", "9");
    EXPECT_FALSE(singleColumnTools());
}

TEST_F(PopupSettingsTest, OlderListIsCompletedByItsLastItem)
{
    // In a 47-entry list, key 46 with state 0 is moved to 51, and 46 to 50 take Button Dropper,
    // Quirelist and the three template items. With state 1 it stays at 46 and 47 to 51 are filled
    // after it. Either way the list ends with 52 keys.
    const struct {
        const char *item46;
        std::map<int, QString> expected;
    } cases[] = {
        {"0Reserved Menu List",
         {{46, "0Button Dropper"},
          {47, "0Quirelist"},
          {48, "0{ Open Template file }"},
          {49, "0{ Save As Template file }"},
          {50, "0{ View Templates }"},
          {51, "0Reserved Menu List"}}},
        {"1Reserved Menu List",
         {{46, "1Reserved Menu List"},
          {47, "0Quirelist"},
          {48, "0Button Dropper"},
          {49, "0{ Open Template file }"},
          {50, "0{ Save As Template file }"},
          {51, "0{ View Templates }"}}},
    };
    for (const auto &c : cases) {
        settings().removeSection("CCRMs");
        storeList(47, c.item46);
        InitPopupDefaults();
        for (const auto &[key, value] : c.expected)
            EXPECT_EQ(ccrms(key), value) << c.item46 << " key " << key;
        EXPECT_EQ(settings().all("CCRMs").size(), 52);
    }
}

TEST_F(PopupSettingsTest, ListsOfOtherLengthsAreLeftAlone)
{
    // Lists of 0, 45, 46 or 52 entries keep their length; only the 47-entry case above is
    // completed.
    for (int count : {0, 45, 46, 52}) {
        settings().removeSection("CCRMs");
        storeList(count);
        InitPopupDefaults();
        EXPECT_EQ(settings().all("CCRMs").size(), count) << count;
    }
}

TEST_F(PopupSettingsTest, CustomPopupTakesStoredStatesAndCaptions)
{
    // Item 2 is hidden and item 10 is given a caption before the build, to show that the build
    // overwrites both.
    ToolsMenu menu = initialToolsMenu();
    menu[2].visible = false;
    menu[10] = {true, "Left over"};
    saveToolsItem(0, {0, "Reserved"});
    saveToolsItem(1, {2, "Paint tools on popup"});
    saveToolsItem(2, {0, "Show Paint Tools"});
    saveToolsItem(3, {1, "Icon Bar"});
    saveToolsItem(4, {1, "Cut"});
    saveToolsItem(5, {2, "Copy"});
    settings().save("CCRMs", "6", "9Paste");
    BuildCustomPopup(menu);

    EXPECT_EQ(menu[0], (ToolsMenuItem{false, "Reserved"}));
    EXPECT_EQ(menu[1], (ToolsMenuItem{true, "Paint tools on popup"}));
    EXPECT_EQ(menu[2], (ToolsMenuItem{false, "Show Paint Tools"}));
    EXPECT_EQ(menu[3], (ToolsMenuItem{true, "Icon Bar"}));
    EXPECT_EQ(menu[4], (ToolsMenuItem{true, "Cut"}));
    EXPECT_EQ(menu[5], (ToolsMenuItem{true, "Copy"}));
    // Item 10 has no stored entry and ends hidden.
    EXPECT_EQ(menu[6], (ToolsMenuItem{false, ""})); // unknown state: hidden as step one left it
    EXPECT_FALSE(menu[10].visible);
}

TEST_F(PopupSettingsTest, CustomPopupIgnoresKeysBeyondTheMenu)
{
    // Keys 52 to 59 are past the 52-item menu: they neither change the build nor lengthen the
    // stored list.
    for (int i = 0; i < 60; ++i)
        settings().save("CCRMs", QString::number(i), "1Item");
    ToolsMenu menu = initialToolsMenu();
    BuildCustomPopup(menu);
    EXPECT_TRUE(menu[51].visible);
    EXPECT_EQ(storedToolsItems().size(), 52u);
}

TEST_F(PopupSettingsTest, LuoChoosableOnlyWhenSwitchedOn)
{
    // Only "1" makes LUO choosable; both an absent value and "2" leave it off.
    EXPECT_FALSE(luoItemChoosable());
    settings().save("LUO", "OUL", "1");
    EXPECT_TRUE(luoItemChoosable());
    settings().save("LUO", "OUL", "2");
    EXPECT_FALSE(luoItemChoosable());
}

} // namespace
} // namespace orv
