/*
 * Tests how htmlHelpRequest turns a help path, window type, context id and hhid into a command,
 * its data, an address and the page to show, and how helpOnHelpFile finds the help-on-help page
 * beside a help file.
 */
#include "common/HelpLauncher.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(HtmlHelpRequest, ChoosesCommandByContextAndHhid)
{
    struct Case {
        long contextId;
        long hhid;
        int command;
        long data;
    };
    // A nonzero context always wins with HH_HELP_CONTEXT and the id as data. With context 0, hhid
    // 1, 2 and 3 choose contents, index and search, and any other value falls back to
    // HH_HELP_CONTEXT with 0.
    const Case cases[] = {
        {0, 1, HH_DISPLAY_TOC, 0},          {0, 2, HH_DISPLAY_INDEX, 0},        {0, 3, HH_DISPLAY_SEARCH, 0},
        {20024, 0, HH_HELP_CONTEXT, 20024}, {20024, 3, HH_HELP_CONTEXT, 20024}, {20003, 1, HH_HELP_CONTEXT, 20003},
        {0, 0, HH_HELP_CONTEXT, 0},         {0, 4, HH_HELP_CONTEXT, 0},
    };
    for (const Case &c : cases) {
        const HelpRequest request = htmlHelpRequest("help.chm", "MyWindow", c.contextId, c.hhid);
        EXPECT_EQ(request.command, c.command) << c.contextId << "/" << c.hhid;
        EXPECT_EQ(request.data, c.data) << c.contextId << "/" << c.hhid;
    }
}

TEST(HtmlHelpRequest, AddressNamesTheWindowTypeWhenGiven)
{
    // Spaces around both texts are trimmed, and the window type is joined with ">". An empty
    // window type leaves the bare path.
    EXPECT_EQ(htmlHelpRequest(" /opt/RADida.chm ", " QLNHelp ", 20001, 0).address, "/opt/RADida.chm>QLNHelp");
    EXPECT_EQ(htmlHelpRequest("/opt/RADida.chm", QString(), 20001, 0).address, "/opt/RADida.chm");
}

// The help-on-help page lies beside the help file, whichever separator its path was written with.
TEST(HelpOnHelpFile, ReplacesTheFileNameOfTheHelpPath)
{
    // Only the text after the last slash or backslash is replaced, and a path with neither is
    // replaced whole.
    const std::pair<const char *, const char *> cases[] = {
        {"/opt/Orvanta/Help/index.html", "/opt/Orvanta/Help/helponhelp.html"},
        {"C:\\Orvanta\\index.html", "C:\\Orvanta\\helponhelp.html"},
        {"C:\\Orvanta/help\\index.html", "C:\\Orvanta/help\\helponhelp.html"},
        {"index.html", "helponhelp.html"},
    };
    for (const auto &[help, expected] : cases)
        EXPECT_EQ(helpOnHelpFile(QString::fromLatin1(help)), QString::fromLatin1(expected)) << help;
}

// Each request names the page that answers it, beside the help file.
TEST(HtmlHelpRequest, NamesThePageOfTheContextBesideTheHelpFile)
{
    struct Case {
        long contextId;
        long hhid;
        const char *page;
    };
    // Known ids name their own page, some with an anchor. Requests by hhid and unknown ids fall
    // back to the help file itself.
    const Case cases[] = {
        {20006, 0, "/opt/Help/font-viewer.html"}, {20040, 0, "/opt/Help/options.html#font-smoothing"},
        {20035, 0, "/opt/Help/helponhelp.html"},  {0, 1, "/opt/Help/index.html"},
        {0, 3, "/opt/Help/index.html"},           {20999, 0, "/opt/Help/index.html"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(htmlHelpRequest("/opt/Help/index.html", "MyWindow", c.contextId, c.hhid).page,
                  QString::fromLatin1(c.page))
            << c.contextId;
}

} // namespace
} // namespace orv
