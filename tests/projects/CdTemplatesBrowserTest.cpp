/*
 * Drives the CD part of the case-template browser end to end: temporary folders are registered as
 * CD-ROM drives through drives(), the browser is opened with ProjectCommands::ViewTemplates, and
 * its CD menu entry raises the frmCDdrives chooser, which each test answers from an onModal
 * callback. The fixture builds the program's own Templates and Import folders, one own template
 * and the importer executable before any test runs. The tests then check what the file list shows,
 * which commands each source enables, what is stored under CColors/CDTEMPPATH, and what is copied
 * or started on import.
 */
#include "common/ui/EmbossLabel3DX.h"
#include "designer/ui/DesignControls.h"
#include "platform/Drives.h"
#include "platform/Settings.h"
#include "projects/ProjectState.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/frmCDdrives.h"
#include "projects/ui/frmCaseProjects.h"
#include "support/PlatformFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace orv::test {
namespace {

class CdTemplatesBrowserTest : public PlatformFixture {
  protected:
    CdTemplatesBrowserTest()
    {
        createDesignControls(c, &client);
        // Resets the shared project state so each test starts fresh.
        projectState() = ProjectState{};
        QDir().mkpath(programPath("Templates"));
        QDir().mkpath(programPath("Import"));
        writeFile(programPath("Templates/Own.OVT"), "[ORVANTA_TEMPLATE_FILE]\r\ncrums1=Own\r\n");
        writeFile(programPath("VuvedaVI.exe"), "x");
        settings().save("CColors", "CasPre", "1");
    }

    // A CD root holding the template x.OVT and its three pictures under Samples/Templates.
    QString sampleCd(const QString &name)
    {
        // The sample folder sits under the CD root, and the root is returned with a trailing
        // slash, the form the drive list and the expected paths use.
        const QString folder = tempPath(name) + "/Samples/Templates/";
        writeFile(folder + "x.OVT", "[ORVANTA_TEMPLATE_FILE]\r\ncrums1=Sample\r\n");
        for (const char *picture : {"TplT_x.ovptmp", "TplB_x.ovptmp", "TplE_x.ovptmp"})
            writeFile(folder + picture, "BM");
        return tempPath(name) + "/";
    }
    QString emptyCd(const QString &name)
    {
        QDir().mkpath(tempPath(name));
        return tempPath(name) + "/";
    }
    void insertCds(const QStringList &roots)
    {
        // A fixed drive always comes first; the chooser counts only the CD-ROM roots added after
        // it, so two CDs give a count of two.
        QList<Drive> list{{tempPath() + "/", DriveType::Fixed}};
        for (const QString &root : roots)
            list.append({root, DriveType::CdRom});
        drives().setDrives(list);
    }

    frmCaseProjects *showTemplates()
    {
        projects.ViewTemplates();
        // Relies on ViewTemplates having registered the form; the result is null if it did not,
        // which callers assert against.
        return static_cast<frmCaseProjects *>(Forms::instance().find("frmCaseProjects"));
    }

    // Answers the CD-drive chooser by pressing one of its buttons (1 OK, 0 Cancel).
    void answerChooser(int button, frmCDdrives **seen = nullptr)
    {
        onModal([this, button, seen](QWidget *window) {
            auto *chooser = static_cast<frmCDdrives *>(window);
            if (seen)
                *seen = chooser;
            ++choosersShown;
            // The button index selects from the cmdOK array, so 1 accepts the chooser and 0
            // cancels it.
            QTest::mouseClick(chooser->cmdOK[size_t(button)], Qt::LeftButton);
        });
    }

    static QStringList listed(const frmCaseProjects *browser)
    {
        QStringList names;
        for (int i = 0; i < browser->File1->count(); ++i)
            names.append(browser->File1->item(i)->text());
        return names;
    }
    static void pressEntry(frmCaseProjects *browser, int row)
    {
        // visualItemRect is in viewport coordinates, so the click goes to the viewport at the
        // row's centre.
        const QRect rect = browser->File1->visualItemRect(browser->File1->item(row));
        QTest::mouseClick(browser->File1->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // The "unset" default tells a missing key apart from a stored empty path, which the error test
    // expects after cancelling.
    QString cdTempPath() { return settings().get("CColors", "CDTEMPPATH", "unset"); }

    QWidget client;
    DesignControls c;
    QAction mnuSave;
    // Declared after client and c, so both already exist when ProjectCommands is built from them;
    // the design controls themselves are created later in the constructor body.
    ProjectCommands projects{c, &mnuSave, &client};
    int choosersShown = 0;
};

TEST_F(CdTemplatesBrowserTest, TheCdWithTheSamplesIsPreselectedAndOkListsThemWithoutDelete)
{
    const QString empty = emptyCd("cd1");
    const QString samples = sampleCd("cd2");
    // The CD with the samples is inserted before the empty one, so the preselection must come from
    // the contents and not from the first position.
    insertCds({samples, empty});
    frmCaseProjects *browser = showTemplates();
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(browser->mnuCDPath[1]->isChecked());
    QString preselected, prompt;
    onModal([&](QWidget *window) {
        auto *chooser = static_cast<frmCDdrives *>(window);
        preselected = chooser->cmbCDdrives->currentData().toString();
        prompt = chooser->lblDum->text();
        EXPECT_EQ(chooser->cmbCDdrives->count(), 2);
        EXPECT_EQ(chooser->windowTitle(), " ");
        QTest::mouseClick(chooser->cmdOK[1], Qt::LeftButton);
    });

    // No folder is stored yet, so the chooser must appear; the callback above reads it and presses
    // OK.
    browser->mnuCDPath[1]->trigger();

    EXPECT_EQ(preselected, samples);
    EXPECT_EQ(prompt, "Please select the CD drive the Orvanta CD is located on.");
    EXPECT_EQ(listed(browser), QStringList{"x.OVT"});
    EXPECT_EQ(cdTempPath(), samples + "Samples/Templates");
    EXPECT_TRUE(browser->mnuCDPath[1]->isChecked());
    EXPECT_FALSE(browser->mnuCDPath[0]->isChecked());
    // Accepting closes the chooser, so no frmCDdrives form remains registered.
    EXPECT_EQ(Forms::instance().find("frmCDdrives"), nullptr);

    pressEntry(browser, 0);

    EXPECT_EQ(browser->windowTitle(), "CaseTemplates     -    Sample");
    EXPECT_TRUE(browser->cmdLoad->isEnabled());
    // Templates listed from a CD cannot be deleted, while Load and both import entries are
    // available.
    EXPECT_FALSE(browser->cmdDLTE->isEnabled());
    EXPECT_TRUE(browser->mnuZipAll[1]->isEnabled());
    EXPECT_TRUE(browser->mnuZipAll[3]->isEnabled());
    // Forcing the button on still must not delete the file from the disc.
    browser->cmdDLTE->setEnabled(true); // even when something turns it on, a CD file stays
    QTest::mouseClick(browser->cmdDLTE, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(samples + "Samples/Templates/x.OVT"));

    // Replaces the handler with an empty one before switching back to the program's own templates.
    onModal({});
    browser->mnuCDPath[0]->trigger();

    EXPECT_EQ(listed(browser), QStringList{"Own.OVT"});
    pressEntry(browser, 0);
    // For an own template the roles swap: delete is enabled and the two import entries are
    // disabled.
    EXPECT_TRUE(browser->cmdDLTE->isEnabled());
    EXPECT_FALSE(browser->mnuZipAll[1]->isEnabled());
    EXPECT_FALSE(browser->mnuZipAll[3]->isEnabled());
}

TEST_F(CdTemplatesBrowserTest, ImportCopiesTheFourFilesIntoImportAndStartsTheImporterOnce)
{
    const QString samples = sampleCd("cd");
    // A lower-case extension, so the listing must match template files in any case.
    writeFile(samples + "Samples/Templates/y.ovt", "[ORVANTA_TEMPLATE_FILE]\r\n");
    insertCds({samples});
    // With the folder already stored, triggering the CD entry lists it directly.
    settings().save("CColors", "CDTEMPPATH", samples + "Samples/Templates");
    frmCaseProjects *browser = showTemplates();
    browser->mnuCDPath[1]->trigger();
    ASSERT_EQ(listed(browser), QStringList({"x.OVT", "y.ovt"}));
    pressEntry(browser, 0);

    // The first import entry copies only the selected template with its three pictures into
    // Import.
    browser->mnuZipAll[1]->trigger();

    EXPECT_EQ(QDir(programPath("Import")).entryList(QDir::Files, QDir::Name),
              QStringList({"TplB_x.ovptmp", "TplE_x.ovptmp", "TplT_x.ovptmp", "x.OVT"}));
    ASSERT_EQ(shell().calls().size(), 1);
    EXPECT_EQ(shell().calls()[0].target, programPath("VuvedaVI.exe"));
    EXPECT_EQ(shell().calls()[0].arguments, QStringList{"/ta"});
    EXPECT_EQ(sound().beeps(), 0);
    EXPECT_TRUE(browser->isEnabled());

    // The second import entry also brings y.ovt across and starts the importer a second time.
    browser->mnuZipAll[3]->trigger();

    EXPECT_TRUE(QFileInfo::exists(programPath("Import/y.ovt")));
    EXPECT_EQ(shell().calls().size(), 2);
    EXPECT_EQ(sound().beeps(), 3); // y has no pictures
    EXPECT_EQ(choosersShown, 0);

    // Reopening resets the browser to the program's templates even though the CD was shown last.
    projects.ViewTemplates(); // shown again, the browser starts on the program's templates

    EXPECT_TRUE(browser->mnuCDPath[0]->isChecked());
    EXPECT_EQ(listed(browser), QStringList{"Own.OVT"});
}

TEST_F(CdTemplatesBrowserTest, ARootWithoutTheSamplesShowsTheErrorAndCancelGoesBackToTheProgramTemplates)
{
    const QString empty = emptyCd("cd");
    insertCds({empty});
    // The stored folder belongs to a disc that no longer exists, so the chooser is shown.
    settings().save("CColors", "CDTEMPPATH", tempPath("ejected/Samples/Templates"));
    frmCaseProjects *browser = showTemplates();
    QString banner;
    bool effect = false;
    onModal([&](QWidget *window) {
        auto *chooser = static_cast<frmCDdrives *>(window);
        // OK on a root without the samples keeps the chooser open with result 0 and fills its
        // banner; Cancel then closes it.
        QTest::mouseClick(chooser->cmdOK[1], Qt::LeftButton);
        banner = chooser->EmbossLabel3DX1->text();
        effect = chooser->EmbossLabel3DX1->effectOn();
        EXPECT_EQ(chooser->result(), 0);
        QTest::mouseClick(chooser->cmdOK[0], Qt::LeftButton);
    });

    browser->mnuCDPath[1]->trigger();

    // The chooser form of the error text, with a single line break before the path.
    EXPECT_EQ(banner, "ERROR: 76\nPath not found\n" + empty + "Samples/Templates");
    EXPECT_TRUE(effect);
    EXPECT_EQ(sound().beeps(), 1);
    // Cancelling after the error clears the stored folder and returns to the program's templates.
    EXPECT_EQ(cdTempPath(), "");
    EXPECT_TRUE(browser->mnuCDPath[0]->isChecked());
    EXPECT_EQ(listed(browser), QStringList{"Own.OVT"});
}

TEST_F(CdTemplatesBrowserTest, WithoutACdDriveTheChooserSaysSoAndOffersOnlyCancel)
{
    insertCds({});
    frmCaseProjects *browser = showTemplates();
    frmCDdrives *chooser = nullptr;
    QString text;
    bool okEnabled = true;
    onModal([&](QWidget *window) {
        chooser = static_cast<frmCDdrives *>(window);
        text = chooser->lblDum->text();
        okEnabled = chooser->cmdOK[1]->isEnabled();
        // With no CD drive, OK is disabled, so Escape is the way out.
        QTest::keyClick(chooser, Qt::Key_Escape);
    });

    browser->mnuCDPath[1]->trigger();

    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(text, "No CD Drives detected!!");
    EXPECT_FALSE(okEnabled);
    EXPECT_TRUE(browser->mnuCDPath[0]->isChecked());
}

TEST_F(CdTemplatesBrowserTest, AStoredFolderIsListedAtOnceAndAskedForAgainOnceTheDiscIsGone)
{
    const QString samples = sampleCd("cd");
    insertCds({samples});
    settings().save("CColors", "CDTEMPPATH", samples + "Samples/Templates");
    frmCaseProjects *browser = showTemplates();
    const QString before = QDir::currentPath();

    browser->mnuCDPath[1]->trigger();

    EXPECT_EQ(choosersShown, 0);
    EXPECT_EQ(listed(browser), QStringList{"x.OVT"});
    // Listing the stored folder leaves the process's current directory unchanged.
    EXPECT_EQ(QDir::currentPath(), before);

    QDir(samples).removeRecursively();
    // Pre-answers the message box that selecting an entry from the vanished disc raises.
    dialogs().queue(Answer::enter());
    pressEntry(browser, 0);

    EXPECT_EQ(dialogs().last().text, "ERROR: 68\nDevice unavailable\nCheck the CD drive for a CD");
    // After the error the title carries no template name.
    EXPECT_EQ(browser->windowTitle(), "CaseTemplates");

    // The failed read makes the next trigger ask for the drive again; Cancel is queued, and
    // choosersShown counts the one showing.
    answerChooser(0);
    browser->mnuCDPath[1]->trigger();

    EXPECT_EQ(choosersShown, 1);
}

} // namespace
} // namespace orv::test
