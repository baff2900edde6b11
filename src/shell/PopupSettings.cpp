/*
 * Reads and writes the popup group choice and the customised Tools menu through the settings
 * store. Section CCRM holds one "1"/"0" flag per group under keys "0".."7" and the popup's index
 * under "8"; section CCRMs holds one Tools item per key, each value a state digit followed by its
 * caption. The group, extra-name and default Tools tables are built once, on first use, as
 * function-local statics. BuildCustomPopup lays the stored Tools items over a menu such as
 * initialToolsMenu gives, slot for slot by key number.
 */
#include "shell/PopupSettings.h"

#include "platform/Platform.h"
#include "platform/Settings.h"
#include "shell/MainWindowSettingsKeys.h"

namespace orv {
namespace {

QString section(const char *name)
{
    return QString::fromLatin1(name);
}

// An integer key is stored under its decimal text, so key 8 is the setting named "8".
QString stored(const char *sectionName, int key)
{
    return platform::settings().get(section(sectionName), QString::number(key));
}

void store(const char *sectionName, int key, const QString &value)
{
    platform::settings().save(section(sectionName), QString::number(key), value);
}

// The eight captions of a group's "Popup options" list; only the Icons caption is passed in, so
// that two spellings of it can exist.
QStringList groupList(const QString &iconsCaption)
{
    return {QStringLiteral("File"),
            QStringLiteral("Edit"),
            QStringLiteral("Pictures"),
            QStringLiteral("Color"),
            QStringLiteral("Printing"),
            QStringLiteral("Font"),
            iconsCaption,
            QStringLiteral("Tools")};
}

// Leading and trailing blanks are trimmed, so " 3 " gives 3; text that is no whole number, such as
// "3x", and any number outside 0..7 give nothing.
std::optional<int> groupIndex(const QString &value)
{
    bool ok = false;
    const int index = value.trimmed().toInt(&ok);
    if (!ok || index < 0 || index >= kPopupGroupCount)
        return std::nullopt;
    return index;
}

} // namespace

const std::array<PopupGroup, kPopupGroupCount> &popupGroups()
{
    // The two lists differ only in the case of "Stamps"; the Color and Printing groups take the
    // capital one.
    static const QStringList plain = groupList(QStringLiteral("Icons/stamps"));
    static const QStringList capital = groupList(QStringLiteral("Icons/Stamps"));
    // Fields in order: the Popup menu name, the function key, the Undo item position, and the
    // options list. Tools has no Undo item and an empty list.
    static const std::array<PopupGroup, kPopupGroupCount> groups{{
        {QStringLiteral("File"), 2, -1, plain},
        {QStringLiteral("Edit"), 3, -1, plain},
        {QStringLiteral("Pictures"), 4, 9, plain},
        {QStringLiteral("Color"), 5, 6, capital},
        {QStringLiteral("Printing"), 6, 8, capital},
        {QStringLiteral("Font"), 7, 18, plain},
        {QStringLiteral("Icon/stamps"), 8, 6, plain},
        {QStringLiteral("Tools"), 9, -1, {}},
    }};
    return groups;
}

const QStringList &popupExtraNames()
{
    // Nineteen item names in all, every one put away by the clean-up whichever group popped up.
    static const QStringList names{
        QStringLiteral("mnubblk3P"),  QStringLiteral("mnuundo1"),  QStringLiteral("mnuopt1"),
        QStringLiteral("mnubblk4F"),  QStringLiteral("mnuopt1F"),  QStringLiteral("mnubblkfnt1"),
        QStringLiteral("mnuUnfntM"),  QStringLiteral("mnuOFnts"),  QStringLiteral("mnubblk2C"),
        QStringLiteral("mnuundoC1"),  QStringLiteral("mnuPu1"),    QStringLiteral("mnubblkPr1"),
        QStringLiteral("mnuundoPr1"), QStringLiteral("mnuOptPr1"), QStringLiteral("mnubblkicn1"),
        QStringLiteral("mnuUnIcnM"),  QStringLiteral("mnuOptIS1"), QStringLiteral("mnubblk2P"),
        QStringLiteral("mnuPuO1")};
    return names;
}

void LoadPopupGroups(PopupGroupChoice &choice)
{
    // On a first start key "0" is seeded with "1", which stores the File group as offered.
    if (stored(mainkeys::CCRM, 0).isEmpty())
        store(mainkeys::CCRM, 0, QStringLiteral("1"));
    const auto entries = platform::settings().all(section(mainkeys::CCRM));
    for (const Settings::Entry &entry : entries) {
        bool ok = false;
        // Keys that are not whole numbers, such as "x", are skipped.
        const int key = entry.first.toInt(&ok);
        if (!ok)
            continue;
        // Only the exact texts "1" and "0" change a flag; "yes" or " 1" leaves the group as it
        // was.
        if (key >= 0 && key < kPopupGroupCount) {
            if (entry.second == QLatin1String("1") || entry.second == QLatin1String("0"))
                choice.offered[size_t(key)] = entry.second == QLatin1String("1");
        } else if (key == kPopupGroupKey) {
            // A hand-edited or damaged popup index is passed over, not an error.
            if (const auto index = groupIndex(entry.second))
                SelectPopupMenu(choice, *index);
        }
    }
}

void SavePopupGroups(const PopupGroupChoice &choice)
{
    // All eight flags and the popup index are written, so for a popup index in 0..7 a later
    // LoadPopupGroups gives back this same choice.
    for (int k = 0; k < kPopupGroupCount; ++k)
        store(mainkeys::CCRM, k, choice.offered[size_t(k)] ? QStringLiteral("1") : QStringLiteral("0"));
    store(mainkeys::CCRM, kPopupGroupKey, QString::number(choice.popup));
}

bool SelectPopupMenu(PopupGroupChoice &choice, int index)
{
    // An index outside 0..7 leaves the popup as it was and returns false.
    if (index < 0 || index >= kPopupGroupCount)
        return false;
    choice.popup = index;
    return true;
}

std::optional<bool> addTextItemVisibleAfter(int index)
{
    // The positions of Edit and Pictures in popupGroups: Edit gives true, Pictures false, and any
    // other group nothing, leaving the item as it is.
    constexpr int edit = 1, pictures = 2;
    if (index == edit)
        return true;
    if (index == pictures)
        return false;
    return std::nullopt;
}

std::optional<ToolsItem> parseToolsItem(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    const QChar digit = value.at(0);
    // Only '0', '1' and '2' are accepted, so "3Print" and "Print" give nothing; "1" alone gives
    // state 1 with an empty caption.
    if (digit < QLatin1Char('0') || digit > QLatin1Char('2'))
        return std::nullopt;
    return ToolsItem{digit.digitValue(), value.mid(1)};
}

QString toolsItemText(const ToolsItem &item)
{
    // For states 0 to 2 this undoes parseToolsItem: {1, "Print"} gives "1Print".
    return QString::number(item.state) + item.caption;
}

const std::array<ToolsItem, kToolsItemCount> &defaultToolsItems()
{
    // An immediately called lambda fills the array once; the static keeps it for every later call.
    static const std::array<ToolsItem, kToolsItemCount> items = [] {
        // 47 captions that fill slots 4 to 50 in this order, all with state 0; "LUO", the 38th,
        // lands at 4 + 37 = 41, which is kLuoToolsItem. In a Qt menu "&&" shows as one ampersand.
        const char *const reserved[] = {"View Projects I've Made",
                                        "Clean Top Picture",
                                        "Clean Bottom Picture",
                                        "Reload Fonts",
                                        "Undo",
                                        "Undo More Bottom",
                                        "Undo More Top",
                                        "Picture Search",
                                        "Load Bottom Picture",
                                        "Load Top Picture",
                                        "Add Text to Picture",
                                        "Label Paint Gradient",
                                        "Case end TextColor",
                                        "Case end LabelColor",
                                        "Printer Setup",
                                        "PrintPreview",
                                        "Print",
                                        "WindowsFontSearch",
                                        "Font Transparent",
                                        "Font Opaque",
                                        "Font Bold",
                                        "Font Italic",
                                        "Save As",
                                        "Icon Search",
                                        "View and Print Icons",
                                        "Open Case Project",
                                        "New Case Project",
                                        "Cut",
                                        "Copy",
                                        "Paste",
                                        "Popup",
                                        "Save",
                                        "Label End Font Styles",
                                        "Set Custom Cursors",
                                        "Character Map Viewer",
                                        "Fontviewer && Printer",
                                        "Color Palette",
                                        "LUO",
                                        "Load Icon List",
                                        "BackUp/ReStore",
                                        "Capture Tool",
                                        "Multiline text tool",
                                        "Button Dropper",
                                        "Quirelist",
                                        "{ Open Template file }",
                                        "{ Save As Template file }",
                                        "{ View Templates }"};
        std::array<ToolsItem, kToolsItemCount> list;
        // Slots 0 to 3 are the menu's own items; the designer shows 1 to 3 disabled.
        list[0] = {0, QStringLiteral("Reserved")};
        list[1] = {1, QStringLiteral("Paint Tools on Popup")};
        list[2] = {2, QStringLiteral("Show Paint Tools")};
        list[3] = {1, QStringLiteral("Icon Bar")};
        for (int i = 0; i < int(std::size(reserved)); ++i)
            list[size_t(kFirstMovableToolsItem + i)] = {0, QString::fromLatin1(reserved[i])};
        // Slot 51 closes the list and is shown by default.
        list[kToolsItemCount - 1] = {1, QStringLiteral("Reserved Menu List")};
        return list;
    }();
    return items;
}

bool isFixedToolsItem(int index)
{
    // Slot 0 is not counted as fixed, though it cannot be dragged either.
    return index >= 1 && index < kFirstMovableToolsItem;
}

bool luoItemChoosable()
{
    // Only the exact text "1" switches the LUO item on.
    return commonkeys::readText(mainkeys::OUL) == QLatin1String("1");
}

std::vector<std::optional<ToolsItem>> storedToolsItems()
{
    // More keys than items can only come from a hand-edited file; the extra ones name no item.
    const int count = std::min(int(platform::settings().all(section(mainkeys::CCRMs)).size()), kToolsItemCount);
    // Keys are read as "0".."count-1" whatever names are stored, so a section holding keys "0" and
    // "5" reads "0" and "1".
    std::vector<std::optional<ToolsItem>> items;
    items.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        items.push_back(parseToolsItem(stored(mainkeys::CCRMs, i)));
    return items;
}

void saveToolsItem(int index, const ToolsItem &item)
{
    store(mainkeys::CCRMs, index, toolsItemText(item));
}

void InitPopupDefaults()
{
    // Runs only when key 46 is stored and key 47 is not, as in a 47-item list with keys 0 to 46; a
    // list already at 52, or none stored, is left as it is.
    if (!stored(mainkeys::CCRMs, 47).isEmpty() || stored(mainkeys::CCRMs, 46).isEmpty())
        return;
    QStringList tail;
    int first = 47;
    // When slot 46 holds the closing item, the six texts overwrite slots 46 to 51 and the closer
    // moves to 51; otherwise five items are stored in slots 47 to 51, with Quirelist before Button
    // Dropper.
    if (stored(mainkeys::CCRMs, 46) == QLatin1String("0Reserved Menu List")) {
        first = 46;
        tail = {QStringLiteral("0Button Dropper"),         QStringLiteral("0Quirelist"),
                QStringLiteral("0{ Open Template file }"), QStringLiteral("0{ Save As Template file }"),
                QStringLiteral("0{ View Templates }"),     QStringLiteral("0Reserved Menu List")};
    } else {
        tail = {QStringLiteral("0Quirelist"), QStringLiteral("0Button Dropper"),
                QStringLiteral("0{ Open Template file }"), QStringLiteral("0{ Save As Template file }"),
                QStringLiteral("0{ View Templates }")};
    }
    for (int i = 0; i < tail.size(); ++i)
        store(mainkeys::CCRMs, first + i, tail[i]);
}

bool singleColumnTools()
{
    // Only the exact text "1" means one column; the key's default is "0".
    return commonkeys::readText(SPm) == QLatin1String("1");
}

void saveSingleColumnTools(bool single)
{
    commonkeys::writeText(SPm, single ? QStringLiteral("1") : QStringLiteral("0"));
}

ToolsMenu initialToolsMenu()
{
    // Only slots 0 to 3 are set here; every other slot starts hidden with an empty caption.
    ToolsMenu menu;
    menu[0] = {true, QStringLiteral("Reserved")};
    menu[1] = {true, QStringLiteral("Paint tools on popup")};
    menu[2] = {true, QStringLiteral("Show Paint Tools")};
    menu[3] = {false, QStringLiteral("Icon Bar")};
    return menu;
}

void BuildCustomPopup(ToolsMenu &menu)
{
    // Slot 2 is forced visible and every movable slot is hidden before the stored list is laid
    // over them, so a movable slot shows only when a stored item says so.
    menu[2].visible = true;
    for (int i = kFirstMovableToolsItem; i < kToolsItemCount; ++i)
        menu[size_t(i)].visible = false;
    const auto items = storedToolsItems();
    // storedToolsItems returns at most 52 entries, so each index i is a slot of menu.
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i])
            continue;
        // States 1 and 2 both show the item. An empty entry keeps that slot's visibility and
        // caption from the steps above.
        menu[i].visible = items[i]->state != 0;
        menu[i].caption = items[i]->caption;
    }
}

} // namespace orv
