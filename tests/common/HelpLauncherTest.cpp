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
    EXPECT_EQ(htmlHelpRequest(" /opt/RADida.chm ", " QLNHelp ", 20001, 0).address, "/opt/RADida.chm>QLNHelp");
    EXPECT_EQ(htmlHelpRequest("/opt/RADida.chm", QString(), 20001, 0).address, "/opt/RADida.chm");
}

// The help-on-help file lies beside the help file, whichever separator its path was written with.
TEST(HelpOnHelpFile, ReplacesTheFileNameOfTheHelpPath)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/opt/Orvanta/RADida.chm", "/opt/Orvanta/OVHoh.chm"},
        {"C:\\Orvanta\\RADida.chm", "C:\\Orvanta\\OVHoh.chm"},
        {"C:\\Orvanta/help\\RADida.chm", "C:\\Orvanta/help\\OVHoh.chm"},
        {"RADida.chm", "OVHoh.chm"},
    };
    for (const auto &[help, expected] : cases)
        EXPECT_EQ(helpOnHelpFile(QString::fromLatin1(help)), QString::fromLatin1(expected)) << help;
}

} // namespace
} // namespace orv
