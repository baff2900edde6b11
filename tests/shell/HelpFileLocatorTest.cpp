#include "shell/HelpFileLocator.h"

#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "support/PlatformFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

const QString kSection = QStringLiteral("CColors");
const QString kKey = QStringLiteral("dfHlpF");

class HelpFileLocatorTest : public PlatformFixture {
  protected:
    QString defaultPath() { return programPath(QStringLiteral("Help/index.html")); }
    QString stored() { return settings().get(kSection, kKey, QStringLiteral("<unset>")); }
    void pointSettingAtMissingFile() { settings().save(kSection, kKey, tempPath(QStringLiteral("gone/index.html"))); }

    void expectMissingBox(const Prompt &box)
    {
        EXPECT_EQ(box.title, "Orvanta Help");
        EXPECT_EQ(box.buttons(), vbOKOnly);
        EXPECT_EQ(box.text, "Cannot find the\r\r" + defaultPath() +
                                "\r\rHelp File\rCheck to see that the file exists on your hard drive. If it doesn't, "
                                "you need to reinstall it.\r");
    }
};

TEST_F(HelpFileLocatorTest, FileInPlaceIsRememberedWithoutAsking)
{
    writeFile(defaultPath(), "chm");
    EXPECT_EQ(SetHTMLHelpStrings(1), defaultPath());
    EXPECT_EQ(stored(), defaultPath());
    EXPECT_EQ(SetHTMLHelpStrings(2), defaultPath());
    EXPECT_EQ(SetHTMLHelpStrings(0), QString());
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

TEST_F(HelpFileLocatorTest, NoShowsTwoBoxesAndKeepsSetting)
{
    pointSettingAtMissingFile();
    const QString before = stored();
    dialogs().queue({Answer::button(vbNo), Answer::button(vbOK)});

    EXPECT_EQ(SetHTMLHelpStrings(1), defaultPath());

    ASSERT_EQ(dialogs().prompts().size(), 2);
    const Prompt &question = dialogs().prompts()[0];
    EXPECT_EQ(question.title, "Orvanta Help");
    EXPECT_EQ(question.text,
              "Can not find the\r\r" + before + "\r\rHelp file. Do you want to try to find this file yourself?\r");
    EXPECT_EQ(question.buttons(), vbYesNo);
    EXPECT_EQ(question.defaultButton(), vbDefaultButton2);
    expectMissingBox(dialogs().prompts()[1]);
    EXPECT_EQ(stored(), before);
}

struct SearchCase {
    const char *name;
    const char *existing; // file put in the temporary folder before the search; empty for none
    const char *chosen;   // what the dialog returns; empty for cancel
    bool accepted;
};

class HelpFileSearch : public HelpFileLocatorTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(HelpFileSearch, AcceptsOnlyAnExistingIndexPageAndUsesItWhereItIs)
{
    const SearchCase &c = GetParam();
    pointSettingAtMissingFile();
    const QString before = stored();
    if (*c.existing)
        writeFile(tempPath(QString::fromLatin1(c.existing)), "new help");
    const QString chosen = tempPath(QString::fromLatin1(c.chosen));
    dialogs().queue({Answer::button(vbYes), *c.chosen ? Answer::text(chosen) : Answer::cancel()});
    if (!c.accepted)
        dialogs().queue(Answer::button(vbOK));

    EXPECT_EQ(SetHTMLHelpStrings(1), c.accepted ? chosen : defaultPath());

    const Prompt &search = dialogs().prompts().at(1);
    EXPECT_EQ(search.kind, Prompt::OpenFile);
    EXPECT_EQ(search.title, "Search for Orvanta Help file");
    EXPECT_EQ(search.file.filter, "HTML Help Files (*.html)|*.html|");
    EXPECT_EQ(search.file.fileName, "index.html");
    EXPECT_EQ(search.file.initialDir, programFolder().root());
    if (c.accepted) {
        EXPECT_EQ(dialogs().prompts().size(), 2);
        EXPECT_EQ(stored(), chosen);
        EXPECT_TRUE(QFile::exists(chosen)) << "the page stays among the pages it links to";
    } else {
        ASSERT_EQ(dialogs().prompts().size(), 3);
        expectMissingBox(dialogs().prompts()[2]);
        EXPECT_EQ(stored(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HelpFileSearch,
    ::testing::Values(SearchCase{"rightNameElsewhere", "other/index.html", "other/index.html", true},
                      SearchCase{"otherName", "other/Help.html", "other/Help.html", false},
                      SearchCase{"otherCapitals", "other/Index.html", "other/Index.html", false},
                      SearchCase{"fileMissing", "", "other/index.html", false}, SearchCase{"cancelled", "", "", false}),
    [](const auto &info) { return std::string(info.param.name); });

// Earlier versions stored the path of a compiled help file that no Linux
// desktop opens: such a path gives the program's own pages, without a question.
TEST_F(HelpFileLocatorTest, AStoredChmPathFallsBackToTheProgramsPages)
{
    InstallDefaultHelpFile();
    settings().save(kSection, kKey, programPath(QStringLiteral("RADida.chm")));

    EXPECT_EQ(SetHTMLHelpStrings(1), defaultPath());
    EXPECT_EQ(stored(), defaultPath());
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

TEST_F(HelpFileLocatorTest, InstallWritesEveryPageAndReplacesOnlyThoseThatDiffer)
{
    InstallDefaultHelpFile();
    const QString page = programPath(QStringLiteral("Help/font-viewer.html"));
    const QString index = defaultPath();
    ASSERT_TRUE(QFile::exists(index));
    ASSERT_TRUE(QFile::exists(page));
    ASSERT_TRUE(QFile::exists(programPath(QStringLiteral("Help/help.css"))));
    const QDateTime indexWritten = QFileInfo(index).lastModified();
    writeFile(page, "an older page");
    {
        QFile touched(index);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        touched.setFileTime(indexWritten.addSecs(-60), QFileDevice::FileModificationTime);
    }

    InstallDefaultHelpFile();

    QFile fresh(page);
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fresh.readAll().contains("<html"));
    EXPECT_EQ(QFileInfo(index).lastModified(), indexWritten.addSecs(-60)) << "an unchanged page is not written again";
}

} // namespace
} // namespace orv::test
