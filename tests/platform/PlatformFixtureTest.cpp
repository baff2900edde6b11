/*
 * Checks that PlatformFixture gives each test its own temporary program folder, settings, registry
 * and XDG folders, and routes the platform service accessors to its own fakes. A second fixture,
 * built and dropped inside a test, shows that teardown puts back the outer services and
 * environment. The same teardown releases a mouse button left down and reports queued dialog
 * answers that were never used. A modal form shown with no handler fails the test and ends the
 * dialog.
 */
#include "support/PlatformFixture.h"

#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/Settings.h"

#include <QDialog>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest-spi.h>

namespace orv::test {
namespace {

// A fixture made and dropped inside a test, to see what it sets up and puts back.
class Inner : public PlatformFixture {
  public:
    // A googletest Test cannot be made without a TestBody, so Inner gives an empty one. The using
    // lines make the fixture's protected accessors reachable from the enclosing test.
    void TestBody() override {}
    using PlatformFixture::dialogs;
    using PlatformFixture::tempPath;
};

class PlatformFixtureTest : public PlatformFixture {};

TEST_F(PlatformFixtureTest, GivesEachTestItsOwnFolderAndFiles)
{
    const QString home = qEnvironmentVariable("ORVANTA_HOME");
    EXPECT_TRUE(home.startsWith(tempPath()));
    EXPECT_EQ(ProgramFolder::defaultRoot(), home);
    EXPECT_EQ(programFolder().root(), home);
    EXPECT_EQ(Settings::defaultFilePath(), settings().filePath());
    EXPECT_EQ(Registry::defaultFilePath(), registry().filePath());
    EXPECT_TRUE(qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(tempPath()));
    EXPECT_TRUE(qEnvironmentVariable("XDG_DATA_HOME").startsWith(tempPath()));

    // Writing and flushing a setting proves that the settings file really lands at the fixture's
    // path.
    settings().save(QStringLiteral("CColors"), QStringLiteral("evtsnds"), QStringLiteral("1"));
    EXPECT_TRUE(settings().flush());
    EXPECT_TRUE(QFile::exists(settings().filePath()));
    // Each global platform accessor must hand back the very object this fixture installed.
    EXPECT_EQ(&platform::dialogs(), &dialogs());
    EXPECT_EQ(&platform::sound(), &sound());
    EXPECT_EQ(&platform::shell(), &shell());
    EXPECT_EQ(&platform::help(), &help());
    EXPECT_EQ(&platform::fonts(), &fonts());
}

TEST_F(PlatformFixtureTest, PutsServicesAndEnvironmentBack)
{
    const QString outerHome = qEnvironmentVariable("ORVANTA_HOME");
    {
        // Building Inner installs its own services and program folder over the outer ones. Its
        // destruction at the closing brace must restore the outer test's values, as checked below.
        Inner inner;
        EXPECT_EQ(&platform::dialogs(), &inner.dialogs());
        EXPECT_TRUE(qEnvironmentVariable("ORVANTA_HOME").startsWith(inner.tempPath()));
    }
    EXPECT_EQ(&platform::dialogs(), &dialogs());
    EXPECT_EQ(qEnvironmentVariable("ORVANTA_HOME"), outerHome);
}

// A test that ends with a button down (it checked what the press does)
// leaves the next one a pointer with no button held.
TEST_F(PlatformFixtureTest, AButtonLeftDownIsUpForTheNextTest)
{
    {
        Inner inner;
        QWidget window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::mousePress(&window, Qt::RightButton);
        ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::RightButton);
    }
    // Only Inner's teardown ran between the press and this check.
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
}

TEST_F(PlatformFixtureTest, ReportsAnswersNeverAsked)
{
    // EXPECT_NONFATAL_FAILURE passes only if the block reports a nonfatal failure containing this
    // text. Here that failure comes from Inner's destructor, which finds the queued answer unused.
    EXPECT_NONFATAL_FAILURE(
        {
            Inner inner;
            inner.dialogs().queue(Answer::button(vbYes));
        },
        "answers were queued for prompts that never came");
}

TEST_F(PlatformFixtureTest, ModalWindowWithoutAHandlerFailsAndCloses)
{
    auto *dialog = new QDialog;
    dialog->setObjectName(QStringLiteral("frmSaveOpt"));
    // With no handler set, the dialog is reported by its object name.
    EXPECT_NONFATAL_FAILURE(Forms::instance().showModal(dialog), "\"frmSaveOpt\" shown with no modal handler");

    // Once a handler is registered, it ends the dialog with code 2, and showModal returns that
    // code.
    onModal([](QWidget *w) { static_cast<QDialog *>(w)->done(2); });
    EXPECT_EQ(Forms::instance().showModal(dialog), 2);
}

} // namespace
} // namespace orv::test
