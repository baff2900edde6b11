/*
 * Checks that createMainMenus fills a QMenuBar with the expected top-level menus and fills each
 * menu held in MainMenus with the expected visible items, captions and shortcuts, in order.
 * itemsOf flattens one menu into a list of "caption|shortcut" strings, so each menu is compared as
 * a whole list and any renamed, moved or missing item fails that menu's case. A submenu appears
 * only as its own caption ("FontSize"), so its items get a case of their own. A few starting
 * states are checked after the lists: a disabled item, two checked items, a hidden item, and the
 * Tools entry's view.
 */
#include "shell/ui/MainMenus.h"
#include "shell/ui/ToolsMenuView.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

// "caption|shortcut" for every item in menu order ("-" a separator); hidden
// popup extras and the Tools items are left out, they have tests of their own.
QStringList itemsOf(const QMenu *menu)
{
    QStringList items;
    for (const QAction *action : menu->actions()) {
        // Hidden actions are dropped, which is why an item hidden at start, such as the one
        // checked at the end of the test, never shows up in any list.
        if (!action->isVisible())
            continue;
        // A separator is written as "-" whatever text it has, so a list reads like the menu on
        // screen.
        QString text = action->isSeparator() ? QStringLiteral("-") : action->text();
        // Only items with a shortcut get the "|" part: "&Print|Ctrl+P" but plain "Print &Bottom".
        if (!action->shortcut().isEmpty())
            text += QLatin1Char('|') + action->shortcut().toString();
        items << text;
    }
    return items;
}

TEST(MainMenusTest, TheBarHoldsEveryMenuWithItsCaptionsAndShortcuts)
{
    QMenuBar bar;
    MainMenus m;
    createMainMenus(m, &bar);

    QStringList titles;
    for (const QAction *menu : bar.actions())
        titles << menu->text();
    // Titles are compared with their mnemonic ampersands exactly as set, so "Fo&nt-s" must stay as
    // it stands.
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Pictures", "&Color", "P&rinting", "Fo&nt-s", "&Icon/stamps",
                                   "&Tools", "Pop&up", "Prep&s", "&Help", "E&xit"}));

    struct Case {
        const QMenu *menu;
        QStringList items;
    };
    const Case cases[] = {
        {m.mnuFile,
         {"&Open Case Project|Ctrl+O", "&Save", "Save &As|Ctrl+S", "&New Case Project|Ctrl+N",
          "&View Projects I've Made|Ctrl+V", "&Quirelist", "-", "{ Open Template file }",
          "{ Save As Template file }", "{ View Templates }", "-", "E&xit"}},
        {m.mnuEdit,
         {"Cu&t", "&Copy", "&Paste", "-", "&Undo|Ctrl+U", "Undo More T&op|Ctrl+T", "Undo More &Bottom|Ctrl+B", "-",
          "Undo &End label|Ctrl+E", "Undo More End &label|Ctrl+W", "-", "Clean Bottom Pictu&re",
          "Clean Top Pict&ure", "&AddText to Picture", "&Multiline text tool", "&1 Flip Bottom|Ctrl+Q",
          "&2 Flip Top|Ctrl+R", "&3 Rotate Top 90°|Ctrl+J"}},
        {m.mnuPictureS,
         {"&PictureSearch|Ctrl+Z", "&Capture Tool|Ctrl+X", "Button &Dropper|Ctrl+D", "&Filter effects", "-",
          "Load &Bottom Picture", "Load &Top Picture", "Load &End Picture"}},
        {m.mnuCustomColor,
         {"Label Paint &Gradient", "-", "Case end &TextColor", "Case end &LabelColor", "Color &Palette"}},
        {m.mnuPrinting,
         {"Printer &Setup", "PrintPre&view", "&Print|Ctrl+P", "Print &Bottom", "Print &Top", "-",
          "Render printing"}},
        {m.mnuFonts,
         {"Label End Font &Styles", "&WindowsFontSearch", "&Fontviewer && Printer|F12",
          "Character &Map Viewer|F11", "R&eload Fonts|Ctrl+F", "-", "Font&Transparent", "Font&Opaque", "-",
          "Font&LeftAlign", "Font&CenterAlign", "Font&RightAlign", "-", "FontSize", "-", "Font&Bold",
          "Font&Italic"}},
        {m.mnuFontsises, {"8", "9", "10", "11", "12", "14"}},
        {m.mnuIcon,
         {"Icon &Bar", "&Load Icon List", "Icon &Search|Ctrl+I", "&View and Print Icons|Ctrl+A",
          "Set &Custom Cursors"}},
        {m.mnuAllM,
         {"Select Popup", "-", "File|F2", "Edit|F3", "Pictures|F4", "Color|F5", "Printing|F6", "Font|F7",
          "Icon/stamps|F8", "Tools|F9"}},
        {m.mnuInstruc, {"&BackUp/Restore|Alt+Backspace", "&LUO|Ctrl+L", "-", "&Export", "&Import"}},
        {m.mnuHelp,
         {"&Help Topics|F1", "Help &Contents", "Help &Search", "Help &Index", "Help on help", "-", "&About",
          "Contacts"}},
        {m.mnuSprybrs,
         {"Replace colors in bottom picture", "-", "Replace colors in top picture", "-", "Cancel"}},
    };
    // The menu's title is printed on failure so the failing case can be told apart.
    for (const Case &c : cases)
        EXPECT_EQ(itemsOf(c.menu), c.items) << c.menu->title().toStdString();

    EXPECT_FALSE(m.mnuSave->isEnabled());
    EXPECT_TRUE(m.mnuLeftA->isChecked());
    EXPECT_TRUE(m.mnuAllM12[0]->isChecked());
    EXPECT_FALSE(m.mnuAddTexttopicColor->isVisible());
    // Index 7 is "&Tools" in the titles above, so this checks that the Tools entry opens toolsView
    // and not a plain menu.
    EXPECT_EQ(bar.actions()[7]->menu(), m.toolsView);
}

} // namespace
} // namespace orv::test
