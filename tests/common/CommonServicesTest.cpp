/*
 * Checks the help and font services. Help requests are recorded by the fixture, so each test reads
 * back the address, command, page and data of each request. Requests are made directly, from
 * context topics with no help setting, and after saving a help path. Font family lists are filled
 * from the fixture's families according to the global FontEnumFilter, with the keep argument
 * deciding whether old entries stay.
 */
#include "common/FontFamilies.h"
#include "common/HelpLauncher.h"
#include "common/ui/FontFamilyList.h"
#include "platform/Settings.h"
#include "support/PlatformFixture.h"

#include <QComboBox>
#include <QListWidget>

namespace orv {
namespace {

class ShellServicesTest : public test::PlatformFixture {
  protected:
    // FontEnumFilter is global, so it is reset to 0 to keep later tests from inheriting a changed
    // filter.
    ~ShellServicesTest() override { FontEnumFilter = 0; }
};

TEST_F(ShellServicesTest, HelpGoesToTheViewer)
{
    CHelp().ShowHTMLHlp("/opt/help/index.html", "MyWindow", 0, 2);
    showContextHelp(HelpTopic::MultilineText);
    // A backslashed path is read with forward slashes. Topic pages then come from that path's
    // folder, with an anchor for the topic.
    settings().save("CColors", "dfHlpF", "C:\\Orvanta\\help\\start.html");
    showContextHelp(HelpTopic::FontSmoothing);
    // A .CHM path is not used; pages come from the program's Help folder.
    settings().save("CColors", "dfHlpF", "C:\\Orvanta\\Other.CHM");
    showContextHelp(HelpTopic::FontViewer);

    ASSERT_EQ(help().requests().size(), 4);
    EXPECT_EQ(help().requests()[0].address, "/opt/help/index.html>MyWindow");
    EXPECT_EQ(help().requests()[0].command, HH_DISPLAY_INDEX);
    EXPECT_EQ(help().requests()[0].page, "/opt/help/index.html");
    EXPECT_EQ(help().requests()[1].address, programPath("Help/index.html") + ">MyWindow");
    EXPECT_EQ(help().requests()[1].command, HH_HELP_CONTEXT);
    EXPECT_EQ(help().requests()[1].data, 20024);
    EXPECT_EQ(help().requests()[1].page, programPath("Help/multiline-text.html"));
    EXPECT_EQ(help().requests()[2].address, "C:/Orvanta/help/start.html>QLNHelp");
    EXPECT_EQ(help().requests()[2].page, "C:/Orvanta/help/options.html#font-smoothing");
    EXPECT_EQ(help().requests()[3].page, programPath("Help/font-viewer.html")) << "an old .chm path gives our pages";
}

TEST_F(ShellServicesTest, FontListsFollowTheFilter)
{
    fonts().setFamilies(
        {{"Liberation Sans", true}, {"Fixed", false}, {"DejaVu Serif", true}, {"Liberation Sans", true}});
    struct Case {
        int filter;
        QStringList names;
    };
    const Case cases[] = {
        {0, {"Liberation Sans", "DejaVu Serif", "Liberation Sans"}},
        {-1, {"Liberation Sans", "Fixed", "DejaVu Serif", "Liberation Sans"}},
        {5, {}},
        {1, {}},
    };
    for (const Case &c : cases) {
        FontEnumFilter = c.filter;
        QListWidget list;
        list.addItem("old");
        // keep 0 clears the list first, so "old" never shows up in the names.
        ListFontFamilies(&list, 0);
        QStringList names;
        for (int i = 0; i < list.count(); ++i)
            names << list.item(i)->text();
        EXPECT_EQ(names, c.names) << c.filter;
    }

    // keep other than 0 adds to what the list holds.
    FontEnumFilter = 0;
    QComboBox combo;
    combo.addItem("old");
    // Three flagged families are added after "old", giving 4.
    ListFontFamilies(&combo, 1);
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), "old");
}

} // namespace
} // namespace orv
