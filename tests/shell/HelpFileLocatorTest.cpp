#include "shell/HelpFileLocator.h"

#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "support/PlatformFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace orv::test {
namespace {

const QString kSection = QStringLiteral("CColors");
const QString kKey = QStringLiteral("dfHlpF");

class HelpFileLocatorTest : public PlatformFixture {
  protected:
    QString defaultPath() { return programPath(QStringLiteral("RADida.chm")); }
    QString stored() { return settings().get(kSection, kKey, QStringLiteral("<unset>")); }
    void pointSettingAtMissingFile() { settings().save(kSection, kKey, tempPath(QStringLiteral("gone/RADida.chm"))); }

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

TEST_P(HelpFileSearch, AcceptsOnlyAnExistingRADidaChm)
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

    EXPECT_EQ(SetHTMLHelpStrings(1), defaultPath());

    const Prompt &search = dialogs().prompts().at(1);
    EXPECT_EQ(search.kind, Prompt::OpenFile);
    EXPECT_EQ(search.title, "Search for Orvanta Help file");
    EXPECT_EQ(search.file.filter, "HTML Help Files (*.chm)|*.chm|");
    EXPECT_EQ(search.file.fileName, "RADida.chm");
    EXPECT_EQ(search.file.initialDir, programFolder().root());
    if (c.accepted) {
        EXPECT_EQ(dialogs().prompts().size(), 2);
        EXPECT_EQ(stored(), defaultPath());
        EXPECT_TRUE(QFile::exists(defaultPath()));
        EXPECT_FALSE(QFile::exists(chosen));
    } else {
        ASSERT_EQ(dialogs().prompts().size(), 3);
        expectMissingBox(dialogs().prompts()[2]);
        EXPECT_EQ(stored(), before);
        EXPECT_FALSE(QFile::exists(defaultPath()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HelpFileSearch,
    ::testing::Values(SearchCase{"rightNameElsewhere", "other/RADida.chm", "other/RADida.chm", true},
                      SearchCase{"otherName", "other/Help.chm", "other/Help.chm", false},
                      SearchCase{"otherCapitals", "other/radida.chm", "other/radida.chm", false},
                      SearchCase{"fileMissing", "", "other/RADida.chm", false}, SearchCase{"cancelled", "", "", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HelpFileLocatorTest, ChosenFileReplacesTheOneInTheProgramFolder)
{
    pointSettingAtMissingFile();
    writeFile(defaultPath(), "old help");
    const QString chosen = writeFile(tempPath(QStringLiteral("other/RADida.chm")), "new help");
    dialogs().queue({Answer::button(vbYes), Answer::text(chosen)});

    EXPECT_EQ(SetHTMLHelpStrings(1), defaultPath());
    EXPECT_EQ(stored(), defaultPath());
    EXPECT_FALSE(QFile::exists(chosen));
    QFile moved(defaultPath());
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), "new help");
}

TEST_F(HelpFileLocatorTest, FailedMoveIsReportedAndTheChosenFileIsUsedWhereItIs)
{
    pointSettingAtMissingFile();
    ASSERT_TRUE(QDir().mkpath(defaultPath())); // a folder of that name blocks the move
    const QString chosen = writeFile(tempPath(QStringLiteral("other/RADida.chm")), "new help");
    dialogs().queue({Answer::button(vbYes), Answer::text(chosen), Answer::button(vbOK)});

    EXPECT_EQ(SetHTMLHelpStrings(1), chosen);
    EXPECT_EQ(stored(), chosen);
    EXPECT_TRUE(QFile::exists(chosen));
    ASSERT_EQ(dialogs().prompts().size(), 3);
    const Prompt &report = dialogs().prompts()[2];
    EXPECT_EQ(report.title, "Orvanta Help");
    EXPECT_TRUE(report.text.contains(chosen));
    EXPECT_TRUE(report.text.contains(defaultPath()));
}

} // namespace
} // namespace orv::test
