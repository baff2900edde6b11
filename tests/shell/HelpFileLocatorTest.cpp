/*
 * Tests how the help location is found and installed. SetHTMLHelpStrings reads the stored path
 * under CColors/dfHlpF and falls back to the program's Help/index.html. When the stored file is
 * gone, it asks whether to search, shows an open-file dialog, and accepts only an existing file
 * named exactly index.html. InstallDefaultHelpFile writes the bundled pages into the program
 * folder, rewrites only those that differ, and leaves links, folders and pipes alone. Each test
 * queues its dialog answers through the fixture before the call and reads the recorded prompts
 * after it.
 */
#include "shell/HelpFileLocator.h"

#include "common/WriteFailuresTold.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace orv::test {
namespace {

const QString kSection = QStringLiteral("CColors");
const QString kKey = QStringLiteral("dfHlpF");

class HelpFileLocatorTest : public PlatformFixture {
  protected:
    QString defaultPath() { return programPath(QStringLiteral("Help/index.html")); }
    // "<unset>" is given back when the key is absent, so a missing setting is told apart from an
    // empty one.
    QString stored() { return settings().get(kSection, kKey, QStringLiteral("<unset>")); }
    void pointSettingAtMissingFile() { settings().save(kSection, kKey, tempPath(QStringLiteral("gone/index.html"))); }

    WriteFailuresTold failures;

    // The missing-file box always names the default path and separates lines with \r.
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
    // With the default page in place, arguments 1 and 2 give its path, 0 gives an empty string,
    // and the path is stored after the first call. No box appears.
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
    // No to the search question and then OK on the missing box. The default path is returned while
    // the stored setting still points at the missing file.
    dialogs().queue({Answer::button(vbNo), Answer::button(vbOK)});

    EXPECT_EQ(SetHTMLHelpStrings(1), defaultPath());

    ASSERT_EQ(dialogs().prompts().size(), 2);
    const Prompt &question = dialogs().prompts()[0];
    EXPECT_EQ(question.title, "Orvanta Help");
    EXPECT_EQ(question.text,
              "Can not find the\r\r" + before + "\r\rHelp file. Do you want to try to find this file yourself?\r");
    EXPECT_EQ(question.buttons(), vbYesNo);
    // The second button, No, is the default.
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
    // Yes to the question, then either the chosen path or a cancel from the open dialog. A
    // rejected choice also needs an OK for the third box.
    dialogs().queue({Answer::button(vbYes), *c.chosen ? Answer::text(chosen) : Answer::cancel()});
    if (!c.accepted)
        dialogs().queue(Answer::button(vbOK));

    // An accepted page is used where it lies, not copied into the program folder.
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

// The name must be exactly index.html: Help.html and Index.html are refused. So are a right name
// that does not exist and a cancelled dialog.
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
    // The pages are installed first, so the default index exists when the stored .chm path is
    // ignored.
    InstallDefaultHelpFile(failures);
    settings().save(kSection, kKey, programPath(QStringLiteral("RADida.chm")));

    EXPECT_EQ(SetHTMLHelpStrings(1), defaultPath());
    EXPECT_EQ(stored(), defaultPath());
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

TEST_F(HelpFileLocatorTest, InstallWritesEveryPageAndReplacesOnlyThoseThatDiffer)
{
    // After a first install, help.css and the two pages exist. The index's time is set back 60
    // seconds and one page's content is changed. The second install must restore that page but
    // leave the index's time, showing that equal content is not rewritten.
    InstallDefaultHelpFile(failures);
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
        // Setting a file's time needs an open file, which the inner block closes.
        touched.setFileTime(indexWritten.addSecs(-60), QFileDevice::FileModificationTime);
    }

    InstallDefaultHelpFile(failures);

    QFile fresh(page);
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fresh.readAll().contains("<html"));
    EXPECT_EQ(QFileInfo(index).lastModified(), indexWritten.addSecs(-60)) << "an unchanged page is not written again";
}

// Whatever the user put in a page's place other than a file (a link, a
// folder, a pipe) is theirs and stays as it is, and so does a help folder that
// is a link: the start writes no page through a link, and logs what it left.
struct PlantedCase {
    const char *name;
    const char *planted; // in the program folder: a page, or the help folder itself
    // Creates what is planted at the first path, using the second folder as a link target where
    // needed. It returns false on failure, so the assert stops the case.
    std::function<bool(const QString &planted, const QString &elsewhere)> place;
    // Text expected somewhere in Errorlog.dat.
    const char *logged; // in the error log
    // Whether help.css must end up as a regular file and not a link.
    bool otherPagesWritten;
};

class HelpPagePlanted : public HelpFileLocatorTest, public ::testing::WithParamInterface<PlantedCase> {};

TEST_P(HelpPagePlanted, IsLeftAsItIsAndLogged)
{
    const PlantedCase &c = GetParam();
    const QString planted = programPath(QLatin1String(c.planted));
    const QString elsewhere = tempPath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(planted).path()));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(c.place(planted, elsewhere));
    // The planted path and the listing of the other folder are compared before and after, so
    // nothing is written through a link.
    const test::PathSnapshot before = test::snapshotOf(planted);
    const QStringList elsewhereBefore = QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    InstallDefaultHelpFile(failures);

    EXPECT_EQ(test::snapshotOf(planted), before);
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), elsewhereBefore);
    const QString otherPage = programPath(QStringLiteral("Help/help.css"));
    // When the Help folder itself is a link, help.css may exist only through that link, so the
    // check expects false.
    EXPECT_EQ(QFileInfo(otherPage).isFile() && !QFileInfo(otherPage).isSymLink(), c.otherPagesWritten);
    QFile log(programPath(QStringLiteral("Errorlog.dat")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    EXPECT_TRUE(logged.contains(c.logged)) << logged.toStdString();
}

bool linkTo(const QString &target, const QString &at)
{
    return QFile::link(target, at);
}

// A linked index logs a count of pages; a dangling link, a folder or a pipe in a page's place logs
// that page's name; a linked Help folder logs that no page was written.
INSTANTIATE_TEST_SUITE_P(
    Table, HelpPagePlanted,
    ::testing::Values(PlantedCase{"indexLinkedToAFileElsewhere", "Help/index.html",
                                  [](const QString &at, const QString &elsewhere) {
                                      QFile mine(elsewhere + "/mine.html");
                                      return mine.open(QIODevice::WriteOnly) && mine.write("mine") == 4 &&
                                             linkTo(mine.fileName(), at);
                                  },
                                  "1 help pages in", true},
                      PlantedCase{"pageLinkedToNothing", "Help/font-viewer.html",
                                  [](const QString &at, const QString &elsewhere) {
                                      return linkTo(elsewhere + "/new.html", at);
                                  },
                                  "left alone: font-viewer.html", true},
                      PlantedCase{"pageAFolder", "Help/font-viewer.html",
                                  [](const QString &at, const QString &) { return QDir().mkdir(at); },
                                  "left alone: font-viewer.html", true},
                      PlantedCase{"pageAPipe", "Help/font-viewer.html",
                                  [](const QString &at, const QString &) {
                                      // mkfifo returns 0 on success.
                                      return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0;
                                  },
                                  "left alone: font-viewer.html", true},
                      PlantedCase{"helpFolderLinkedElsewhere", "Help",
                                  [](const QString &at, const QString &elsewhere) { return linkTo(elsewhere, at); },
                                  "no page written", false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace orv::test
