/*
 * Tests the project commands that start sibling programs from the program folder. The fixture
 * builds the design controls on a client widget and gives them to ProjectCommands with a save
 * action. Each test checks the launches recorded by shell() and the prompts recorded by dialogs().
 */
#include "designer/ui/DesignControls.h"
#include "projects/ui/ProjectCommands.h"
#include "support/PlatformFixture.h"

#include <QAction>
#include <QWidget>

namespace orv::test {
namespace {

class SiblingProgramsTest : public PlatformFixture {
  protected:
    // The body runs after every member is built, so projects already holds c before
    // createDesignControls fills it.
    SiblingProgramsTest() { createDesignControls(c, &client); }

    QWidget client;
    DesignControls c;
    QAction mnuSave;
    ProjectCommands projects{c, &mnuSave, &client};
};

TEST_F(SiblingProgramsTest, QuirelistAndTheImporterStartFromTheProgramFolderWithoutArguments)
{
    const QString quirelist = writeFile(programPath("Quirelist.exe"), "x");
    const QString importer = writeFile(programPath("VuvedaVI.exe"), "x");

    projects.mnuTemplates_Click(0);
    projects.mnuImport_Click();

    ASSERT_EQ(shell().calls().size(), 2);
    EXPECT_EQ(shell().calls()[0].target, quirelist);
    EXPECT_EQ(shell().calls()[1].target, importer);
    EXPECT_TRUE(shell().calls()[0].arguments.isEmpty());
    EXPECT_TRUE(shell().calls()[1].arguments.isEmpty());
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

TEST_F(SiblingProgramsTest, AMissingToolIsReportedAndRetryTriesAgain)
{
    // Retry and Ignore answer the template launcher's two error prompts, and Enter closes the
    // importer's message.
    dialogs().queue({Answer::button(vbRetry), Answer::button(vbIgnore), Answer::enter()});

    projects.mnuTemplates_Click(0);
    projects.mnuImport_Click();

    ASSERT_EQ(dialogs().prompts().size(), 3);
    EXPECT_EQ(dialogs().prompts()[0].text, "Error 53: File not found");
    EXPECT_EQ(dialogs().prompts()[1].title, "Orvanta Error");
    EXPECT_EQ(dialogs().prompts()[1].style, vbAbortRetryIgnore + vbExclamation);
    EXPECT_EQ(dialogs().prompts()[2].text, "Unable to run Project Importer\r\nError number 53:  File not found");
    // Neither program exists, so no launch is recorded.
    EXPECT_TRUE(shell().calls().isEmpty());
}

} // namespace
} // namespace orv::test
