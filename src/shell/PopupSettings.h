#pragma once

#include "common/CommonSettingsKeys.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The right-click popup menus and the customised Tools menu, as data: which
// bar menus can serve as the popup, which one does, and the Tools menu's 52
// items with their stored order, states and captions. The menu bar and the
// designer windows read and write the settings only through this file.

namespace orv {

inline constexpr int kPopupGroupCount = 8;
inline constexpr int kToolsItemCount = 52;
// Items 1 to 3 belong to the menu itself; the designer shows them but lets
// nobody change them, and only items from here on can be dragged.
inline constexpr int kFirstMovableToolsItem = 4;
// "LUO" is offered only to users who have the LUO options switched on.
inline constexpr int kLuoToolsItem = 41;
// How long after a popup closes its extra items are put away again.
inline constexpr int kPopupCleanupIntervalMs = 10;

// The Tools menu in one column ("1") or two (anything else).
inline constexpr commonkeys::Key SPm{"CColors", "SPm", "0"};
// The CCRM key of the chosen popup; keys 0 to 7 say which groups are offered.
inline constexpr int kPopupGroupKey = 8;

// One of the eight bar menus that can pop up over the pictures.
struct PopupGroup {
    QString name;          // its item in the Popup menu
    int functionKey;       // 2 for F2 .. 9 for F9
    int undoItemPosition;  // where its popup Undo item shows, -1 when it has none
    QStringList groupList; // the captions of its "Popup options" list
};
const std::array<PopupGroup, kPopupGroupCount> &popupGroups();

// The names of the extra items every popup may have shown, all put away by the clean-up.
const QStringList &popupExtraNames();

// Which groups the Popup menu offers and which one pops up.
struct PopupGroupChoice {
    std::array<bool, kPopupGroupCount> offered{true, true, true, true, true, true, true, true};
    int popup = 0;
    bool operator==(const PopupGroupChoice &) const = default;
};

// Applies the stored CCRM keys in their stored order: "0".."7" offer ("1")
// or withdraw ("0") a group, "8" names the popup. Values that mean neither,
// and a popup index outside 0..7, leave the choice as it was. Stores "0" = "1"
// first when it is missing, as a first start does.
void LoadPopupGroups(PopupGroupChoice &choice);
void SavePopupGroups(const PopupGroupChoice &choice);

// Choosing index as the popup: the index when it names a group, else nothing.
// Choosing "Edit" shows Edit's "&AddText to Picture" item, "Pictures" hides
// it, any other group leaves it; the result is its new visibility.
bool SelectPopupMenu(PopupGroupChoice &choice, int index);
std::optional<bool> addTextItemVisibleAfter(int index);

// A Tools item as stored: a state digit (0 hidden, 1 shown, 2 shown and
// fixed) followed by its caption.
struct ToolsItem {
    int state = 0;
    QString caption;
    bool operator==(const ToolsItem &) const = default;
};
// Empty when the text does not start with a known state digit.
std::optional<ToolsItem> parseToolsItem(const QString &value);
QString toolsItemText(const ToolsItem &item);

// The list the designer starts from before any list is stored.
const std::array<ToolsItem, kToolsItemCount> &defaultToolsItems();
// Items whose box the designer shows disabled.
bool isFixedToolsItem(int index);
// Whether "LUO" may be chosen (LUO/OUL is "1").
bool luoItemChoosable();

// The stored items, read by key name "0".."n-1" for the n keys stored (at
// most 52); an entry is empty where the key holds no valid item.
std::vector<std::optional<ToolsItem>> storedToolsItems();
void saveToolsItem(int index, const ToolsItem &item);

// Brings a list stored by an older version with 47 items up to the 52 of now.
void InitPopupDefaults();

// The Tools menu in one column (SPm "1") or two (anything else).
bool singleColumnTools();
void saveSingleColumnTools(bool single);

// The Tools menu's items as they stand: shown or not, and the caption.
struct ToolsMenuItem {
    bool visible = false;
    QString caption;
    bool operator==(const ToolsMenuItem &) const = default;
};
using ToolsMenu = std::array<ToolsMenuItem, kToolsItemCount>;

// The menu before any setting is applied.
ToolsMenu initialToolsMenu();
// Shows, hides and captions the items from the stored list; an item whose
// stored state is unknown stays as the first step left it.
void BuildCustomPopup(ToolsMenu &menu);

} // namespace orv
