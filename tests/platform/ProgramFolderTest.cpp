/*
 * Checks ProgramFolder path building. It joins a root and a relative path with exactly one slash,
 * turns backslashes into slashes, and trims trailing separators from the root. It also checks the
 * order in which the default root is chosen from the environment.
 */
#include "platform/ProgramFolder.h"
#include "support/EnvGuard.h"

#include <QDir>
#include <gtest/gtest.h>

namespace orv {
namespace {

// One join case: the root given, the relative path appended, and the path expected.
struct PathCase {
    const char *root;
    const char *relative;
    const char *expected;
};

class ProgramFolderPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(ProgramFolderPath, JoinsWithOneSlash)
{
    const PathCase &c = GetParam();
    EXPECT_EQ(ProgramFolder(QString::fromUtf8(c.root)).path(QString::fromUtf8(c.relative)),
              QString::fromUtf8(c.expected));
}

// A leading slash or backslash on the relative part is dropped, and doubled backslashes inside it
// collapse to one slash. A trailing slash on the root is dropped as well. A Windows-style root
// keeps its drive and only has its separators turned.
INSTANTIATE_TEST_SUITE_P(Cases, ProgramFolderPath,
                         ::testing::Values(PathCase{"/data/ov", "Errorlog.dat", "/data/ov/Errorlog.dat"},
                                           PathCase{"/data/ov", "\\Errorlog.dat", "/data/ov/Errorlog.dat"},
                                           PathCase{"/data/ov", "/Errorlog.dat", "/data/ov/Errorlog.dat"},
                                           PathCase{"/data/ov/", "\\ASounds\\\\dot.wav", "/data/ov/ASounds/dot.wav"},
                                           PathCase{"C:\\Old\\Orvanta", "Temp\\a.ovp", "C:/Old/Orvanta/Temp/a.ovp"},
                                           PathCase{"/", "a", "/a"}));

// Every trailing separator goes, except when the root is just "/", which is kept.
TEST(ProgramFolder, RootHasNoTrailingSeparator)
{
    EXPECT_EQ(ProgramFolder(QStringLiteral("/data/ov//")).root(), QStringLiteral("/data/ov"));
    EXPECT_EQ(ProgramFolder(QStringLiteral("/")).root(), QStringLiteral("/"));
}

// toSlashes swaps each character one for one, so "\\\\" becomes "//". Unlike path(), it does not
// collapse doubled separators.
TEST(ProgramFolder, ToSlashesTurnsEveryBackslash)
{
    EXPECT_EQ(toSlashes(QStringLiteral("a\\b\\\\c/d")), QStringLiteral("a/b//c/d"));
}

// ORVANTA_HOME is used as given. Without it, the root is "Orvanta" under XDG_DATA_HOME, and
// without both it falls back to ~/.local/share/Orvanta. Each step unsets the variable that won the
// step before.
TEST(ProgramFolder, DefaultRootPrefersHomeThenXdgThenHomeShare)
{
    test::EnvGuard home("ORVANTA_HOME");
    test::EnvGuard xdg("XDG_DATA_HOME");
    qputenv("ORVANTA_HOME", "/srv/orvanta");
    qputenv("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(ProgramFolder::defaultRoot(), QStringLiteral("/srv/orvanta"));
    qunsetenv("ORVANTA_HOME");
    EXPECT_EQ(ProgramFolder::defaultRoot(), QStringLiteral("/xdg/data/Orvanta"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ProgramFolder::defaultRoot(), QDir::homePath() + QStringLiteral("/.local/share/Orvanta"));
}

} // namespace
} // namespace orv
