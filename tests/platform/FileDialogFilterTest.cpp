#include "platform/Dialogs.h"
#include "support/TemporaryFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace orv {
namespace {

struct FilterCase {
    const char *program;
    const char *qt;
};

class FileDialogFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileDialogFilterTest, ConvertsToQtFilter)
{
    EXPECT_EQ(fileDialogFilter(QString::fromUtf8(GetParam().program)).toStdString(), GetParam().qt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileDialogFilterTest,
    ::testing::Values(FilterCase{"Pictures|*.bmp;*.jpg|All|*.*|", "Pictures (*.bmp *.jpg);;All (*.*)"},
                      FilterCase{"Pictures|*.bmp;*.jpg|All|*.*", "Pictures (*.bmp *.jpg);;All (*.*)"},
                      FilterCase{"Animated Icons (*.ani)|*.ani|", "Animated Icons (*.ani)"},
                      // Shown with ";" Qt would read one pattern "*.bmp;*.jpg": rewritten, not repeated.
                      FilterCase{"Pictures (*.bmp;*.jpg)|*.bmp;*.jpg|", "Pictures (*.bmp *.jpg)"},
                      FilterCase{"Pictures (*.JPG; *.bmp)|*.bmp;*.jpg|", "Pictures (*.bmp *.jpg)"},
                      // Parentheses that are not exactly the patterns are only text.
                      FilterCase{"All Cursors (*.ani)(*.cur)|*.ani;*.cur|", "All Cursors (*.ani)(*.cur) (*.ani *.cur)"},
                      FilterCase{"Text (plain)|*.txt|", "Text (plain) (*.txt)"}, FilterCase{"Lonely", "Lonely (*)"},
                      FilterCase{"|*.qln|", "(*.qln)"}, FilterCase{"", ""}));

// The file a save dialog's choice writes ends in the extension of the
// program, in any letter case, whatever else the name holds; a filter of one
// extension that the user picks gives its own.
TEST(SavedFilePathTest, TheChosenNameEndsInTheExtensionOfTheFilterPicked)
{
    FileDialogRequest request;
    request.filter = QStringLiteral("QLN Label (*.QLN)|*.QLN|Pictures|*.bmp;*.jpg|Case Zipped (*.CTZ)|*.CTZ|");
    request.defaultExt = QStringLiteral("QLN");
    const struct {
        const char *chosen;
        int filter;
        const char *written;
    } cases[] = {
        {"/e/CasePjts", 1, "/e/CasePjts.QLN"},
        {"/e/CasePjts.QLN", 1, "/e/CasePjts.QLN"},
        {"/e/CasePjts.qln", 1, "/e/CasePjts.qln"},
        {"/e/My.Cases", 1, "/e/My.Cases.QLN"},
        {"/e.d/old.txt", 1, "/e.d/old.txt.QLN"},
        {"/e/Pack", 3, "/e/Pack.CTZ"},
        {"/e/Pack.ctz", 3, "/e/Pack.ctz"},
        {"/e/Pack", 2, "/e/Pack.QLN"},
        // No name is made of an extension alone: it would be a hidden file.
        {"", 1, ""},
        {"/e/", 3, "/e/"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(savedFilePath(request, QString::fromLatin1(c.chosen), c.filter).toStdString(), c.written)
            << c.chosen << " with filter " << c.filter;
    request.defaultExt.clear();
    EXPECT_EQ(savedFilePath(request, QStringLiteral("/e/As typed"), 1), QStringLiteral("/e/As typed"));
}

// Of the text typed in a save dialog's name field, a list of quoted names
// gives its first whatever files stand, and any other text is one name, a
// quote in it too; a name lies in the dialog's folder unless it is absolute
// or begins at the home folder.
TEST(TypedFilePathTest, AQuotedListGivesItsFirstNameAndAnyOtherTextIsOneName)
{
    const test::TemporaryFolder folder;
    const QString in = folder.path();
    ASSERT_TRUE(QFile(folder.filePath(QStringLiteral("Pack.CTZ"))).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile(folder.filePath(QStringLiteral("~standing"))).open(QIODevice::WriteOnly));
    const struct {
        QString typed;
        QString path;
    } cases[] = {
        {QStringLiteral("Bob\"s"), in + QStringLiteral("/Bob\"s")},
        {QStringLiteral("\"Bob\"s"), in + QStringLiteral("/\"Bob\"s")},
        {QStringLiteral("\"New1\" \"Pack.CTZ\""), in + QStringLiteral("/New1")},
        {QStringLiteral("\"Pack.CTZ\"\"New1\" "), in + QStringLiteral("/Pack.CTZ")},
        {QStringLiteral("\"Rock v2\""), in + QStringLiteral("/Rock v2")},
        {QStringLiteral("newdir/"), in + QStringLiteral("/newdir/")},
        {QStringLiteral("/e/Pack"), QStringLiteral("/e/Pack")},
        {QStringLiteral("~/Pack"), QDir::homePath() + QStringLiteral("/Pack")},
        {QStringLiteral("~standing"), in + QStringLiteral("/~standing")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(typedFilePath(in, c.typed).toStdString(), c.path.toStdString()) << c.typed.toStdString();
}

// "~" begins the home folder, unless the dialog's folder lists a folder
// named "~": that one is meant, also for a new name typed into it.
TEST(TypedFilePathTest, ATildeIsTheHomeFolderUnlessTheDialogsFolderHoldsOne)
{
    for (const bool standing : {false, true}) {
        SCOPED_TRACE(standing ? "a folder named ~ stands" : "no folder named ~");
        const test::TemporaryFolder folder;
        const QString in = folder.path();
        ASSERT_TRUE(!standing || QDir(in).mkdir(QStringLiteral("~")));
        const QString tilde = standing ? in + QStringLiteral("/~") : QDir::homePath();
        const std::pair<QString, QString> cases[] = {
            {QStringLiteral("~"), tilde},
            {QStringLiteral("~/x"), tilde + QStringLiteral("/x")},
            {QStringLiteral("~x"), in + QStringLiteral("/~x")},
        };
        for (const auto &[typed, path] : cases)
            EXPECT_EQ(typedFilePath(in, typed).toStdString(), path.toStdString()) << typed.toStdString();
    }
}

} // namespace
} // namespace orv
