/*
 * Table tests of start-up argument handling. CommandLine::parse recognises a first argument that
 * is exactly "/p", "/v" or "/a" and takes the next argument whole as the file, blanks included.
 * GetCommandLine splits one string on blanks and tabs and returns the last of at most maxArgs
 * words. projectKindOf judges a path by its last three characters. ShowOpenFail's box is checked
 * through the fixture's dialog queue.
 */
#include "shell/CommandLine.h"

#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using Switch = CommandLine::Switch;

struct ParseCase {
    const char *name;
    QStringList arguments;
    Switch kind;
    QString file;
    // Expected result of isEmpty().
    bool empty;
};

class CommandLineParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, FindsSwitchAndWholeFile)
{
    const ParseCase &c = GetParam();
    const CommandLine line = CommandLine::parse(c.arguments);
    EXPECT_EQ(line.kind, c.kind);
    EXPECT_EQ(line.file, c.file);
    EXPECT_EQ(line.isEmpty(), c.empty);
}

// Only the exact lowercase switches count. "/P" is taken as the file with no switch, and the
// argument after it is dropped. "/p/x.QLN" is a whole file, not a switch with a file. A lone blank
// is a file and not empty, while a single empty argument counts as none.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineParse,
    ::testing::Values(ParseCase{"none", {}, Switch::None, {}, true},
                      ParseCase{"emptyArgument", {QString()}, Switch::None, {}, true},
                      ParseCase{"print", {"/p", "/home/u/My Case.QLN"}, Switch::Print, "/home/u/My Case.QLN", false},
                      ParseCase{"preview", {"/v", "/x/a.qln"}, Switch::Preview, "/x/a.qln", false},
                      ParseCase{"viewPicture", {"/a", "/x/p.ovp"}, Switch::ViewPicture, "/x/p.ovp", false},
                      ParseCase{"switchWithoutFile", {"/p"}, Switch::Print, {}, false},
                      ParseCase{"capitalIsNoSwitch", {"/P", "/x/a.QLN"}, Switch::None, "/P", false},
                      ParseCase{"pathStartingLikeSwitch", {"/var/x.QLN"}, Switch::None, "/var/x.QLN", false},
                      ParseCase{"switchGluedToFile", {"/p/x.QLN"}, Switch::None, "/p/x.QLN", false},
                      ParseCase{
                          "bareFileWithBlanks", {"/home/u/My Case.QLN"}, Switch::None, "/home/u/My Case.QLN", false},
                      ParseCase{"singleBlank", {" "}, Switch::None, " ", false}),
    [](const auto &info) { return std::string(info.param.name); });

struct SplitCase {
    const char *name;
    QString text;
    int maxArgs;
    // The last word GetCommandLine should return.
    QString last;
};

class GetCommandLineTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(GetCommandLineTable, ReturnsLastArgumentFound)
{
    const SplitCase &c = GetParam();
    EXPECT_EQ(GetCommandLine(c.text, c.maxArgs), c.last);
}

// Runs of blanks and tabs count as one separator. Quotes do not group, so a quoted name with a
// blank splits and keeps its closing quote. maxArgs 2 stops at "two", and 0 returns empty.
INSTANTIATE_TEST_SUITE_P(Table, GetCommandLineTable,
                         ::testing::Values(SplitCase{"empty", "", 10, ""}, SplitCase{"blanksOnly", "  \t ", 10, ""},
                                           SplitCase{"oneWord", "a.QLN", 10, "a.QLN"},
                                           SplitCase{"switchAndFile", "/p C:\\x.QLN", 10, "C:\\x.QLN"},
                                           SplitCase{"tabsAndRuns", "/v\t\t a.QLN  ", 10, "a.QLN"},
                                           SplitCase{"blankInPathSplits", "/p My Case.QLN", 10, "Case.QLN"},
                                           SplitCase{"quotesAreOrdinary", "\"My Case.QLN\"", 10, "Case.QLN\""},
                                           SplitCase{"stopsAtMaxArgs", "one two three", 2, "two"},
                                           SplitCase{"noneAllowed", "one", 0, ""}),
                         [](const auto &info) { return std::string(info.param.name); });

// Case is ignored, so "qLn" is a project. A trailing blank makes the last three characters "LN ",
// so that path is not one.
TEST(ProjectKindOf, DecidesByLastThreeCharactersInAnyCase)
{
    const QList<QPair<QString, ProjectKind>> cases{
        {"/x/a.QLN", ProjectKind::Project},      {"/x/a.qLn", ProjectKind::Project},
        {"/x/a.ovt", ProjectKind::Template},     {"/x/a.txt", ProjectKind::NotAProject},
        {" ", ProjectKind::NotAProject},         {"", ProjectKind::NotAProject},
        {"/x/a.QLN ", ProjectKind::NotAProject},
    };
    for (const auto &[path, kind] : cases)
        EXPECT_EQ(projectKindOf(path), kind) << path.toStdString();
}

class OpenFailTest : public PlatformFixture {};

TEST_F(OpenFailTest, ShowsErrorBox)
{
    // The OK answer is queued before the call, so the fixture's dialog layer has a reply to give.
    dialogs().queue(Answer::button(vbOK));
    ShowOpenFail();
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_EQ(dialogs().last().title, "Open Fail");
    EXPECT_EQ(dialogs().last().text, "The file does not seem to be an associated Orvanta project file!");
    EXPECT_EQ(dialogs().last().buttons(), vbOKOnly);
}

} // namespace
} // namespace orv::test
