#include "designer/EndLabelFormat.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "platform/AtomicFileFaults.h"
#include "platform/EndRequest.h"
#include "platform/Settings.h"
#include "platform/ui/PictureBox.h"
#include "projects/ArchiveEntries.h"
#include "projects/ProjectState.h"
#include "projects/ui/DesignExportCommand.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/frmCaseProjects.h"
#include "projects/ui/frmSaveOpt.h"
#include "support/ByteNamedFiles.h"
#include "support/DialogDriving.h"
#include "support/EndFromOutside.h"
#include "support/EnvGuard.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"
#include "support/QueuedInput.h"
#include "support/RemoveTree.h"
#include "support/SwappedService.h"
#include "support/TestData.h"
#include "support/WorkingFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/stat.h>

namespace orv::test {
namespace {

class CaseProjectsBrowserTest : public PlatformFixture {
  protected:
    CaseProjectsBrowserTest()
    {
        createDesignControls(c, &client);
        projectState() = ProjectState{};
        undoStore().ClearUndoHistory();
        QDir().mkpath(folder());
    }
    ~CaseProjectsBrowserTest() override { undoStore().ClearUndoHistory(); }

    QString folder() const { return programPath("CaseProjects"); }

    void picture(const QString &path, QSize size, const QColor &color)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(path, "BMP"));
    }

    // Disc.QLN titled "Hello"; its pictures, stored as saved on another machine, lie beside it.
    QString discProject(bool withBottom = true)
    {
        picture(folder() + "/CasT_Disc.ovp", {270, 270}, Qt::red);
        if (withBottom)
            picture(folder() + "/CasB_Disc.ovp", {263, 301}, Qt::green);
        picture(folder() + "/CasE_Disc.ovp", {263, 22}, Qt::blue);
        return writeFile(folder() + "/Disc.QLN", "[QLN_FILE]\r\ncrums1=Hello\r\n"
                                                 "crums18=C:\\Orvanta\\CaseProjects\\CasT_Disc.ovp\r\n"
                                                 "crums19=C:\\Orvanta\\CaseProjects\\CasB_Disc.ovp\r\n"
                                                 "crums20=C:\\Orvanta\\CaseProjects\\CasE_Disc.ovp\r\n");
    }

    // Designs of bytes that do not compress, so that the archive is as large as they are.
    void noisyDesigns(int count, qsizetype size)
    {
        for (int i = 0; i < count; ++i) {
            QByteArray design(size, '\0');
            QRandomGenerator(i).fillRange(reinterpret_cast<quint32 *>(design.data()), design.size() / 4);
            writeFile(folder() + QStringLiteral("/Case%1.QLN").arg(i), design);
        }
    }

    frmCaseProjects *showProjects(const char *preview)
    {
        settings().save("CColors", "CasPre", preview);
        projects.mnuOldProj_Click();
        auto *browser = static_cast<frmCaseProjects *>(Forms::instance().find("frmCaseProjects"));
        EXPECT_NE(browser, nullptr);
        return browser;
    }

    // Presses a mouse button on the list entry, as the user picks a file.
    static void pressEntry(frmCaseProjects *browser, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        const QRect rect = browser->File1->visualItemRect(browser->File1->item(row));
        QTest::mousePress(browser->File1->viewport(), button, {}, rect.center());
        QTest::mouseRelease(browser->File1->viewport(), button, {}, rect.center());
    }

    static bool shows(QLabel *thumbnail) { return !thumbnail->pixmap().isNull(); }

    QWidget client;
    DesignControls c;
    QAction mnuSave;
    ProjectCommands projects{c, &mnuSave, &client};
};

TEST_F(CaseProjectsBrowserTest, PickingAFileWithPreviewShowsItsTitleAndPanelsFromBesideIt)
{
    discProject(false);
    frmCaseProjects *browser = showProjects("1");
    ASSERT_EQ(browser->File1->count(), 1);
    EXPECT_EQ(browser->windowTitle(), "CaseProjects");

    pressEntry(browser, 0);

    EXPECT_EQ(browser->windowTitle(), "CaseProjects     -    Hello");
    EXPECT_TRUE(shows(browser->imgPrevP[1]));
    EXPECT_FALSE(shows(browser->imgPrevP[0])); // its file is missing: emptied without a word
    EXPECT_TRUE(shows(browser->imgPrevP[2]));
    EXPECT_TRUE(shows(browser->imgPrevP[3]));
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    EXPECT_TRUE(browser->cmdLoad->isEnabled());
    EXPECT_TRUE(browser->cmdDLTE->isEnabled());
    EXPECT_FALSE(c.DirtyFlag);
}

// A file picked with the arrow keys is picked: what the window shows and
// what Load and Delete act on follow the highlight, also without Preview
// (where the keys, unlike a click, do not load the whole design).
TEST_F(CaseProjectsBrowserTest, ArrowKeysPickTheFileThatIsShownAndActedOn)
{
    const QString disc = discProject();
    picture(folder() + "/CasT_Rock.ovp", {270, 270}, Qt::yellow);
    const QString rock = writeFile(folder() + "/Rock.QLN", "[QLN_FILE]\r\ncrums1=Rock\r\n"
                                                           "crums18=C:\\Elsewhere\\CasT_Rock.ovp\r\n");
    frmCaseProjects *browser = showProjects("1");
    browser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(browser));
    pressEntry(browser, 0);
    ASSERT_TRUE(browser->File1->hasFocus());

    QTest::keyClick(browser->File1, Qt::Key_Down);

    EXPECT_EQ(browser->windowTitle(), "CaseProjects     -    Rock");
    EXPECT_EQ(browser->imgPrevP[1]->pixmap().toImage().pixelColor(5, 5), QColor(Qt::yellow));
    EXPECT_FALSE(shows(browser->imgPrevP[0]));

    QTest::mouseClick(browser->Check3, Qt::LeftButton); // Preview off
    browser->File1->setFocus();
    QTest::keyClick(browser->File1, Qt::Key_Up);

    EXPECT_EQ(browser->windowTitle(), "CaseProjects     -    Hello");
    EXPECT_TRUE(projectState().open.PathPrj_sav.isEmpty()); // not loaded
    ASSERT_TRUE(browser->cmdDLTE->isEnabled());
    dialogs().queue(Answer::button(vbYes));
    QTest::mouseClick(browser->cmdDLTE, Qt::LeftButton);
    EXPECT_TRUE(dialogs().last().text.contains(QDir::toNativeSeparators(disc)));
    EXPECT_FALSE(QFileInfo::exists(disc));
    EXPECT_TRUE(QFileInfo::exists(rock));
}

TEST_F(CaseProjectsBrowserTest, DoubleClickOnTheTopThumbnailAppliesItWithOneUndoStep)
{
    discProject();
    settings().save("CColors", "CPreDC", "True");
    frmCaseProjects *browser = showProjects("1");
    pressEntry(browser, 0);
    EXPECT_EQ(browser->imgPrevP[1]->toolTip(), "Double click to set Top picture");

    QTest::mouseDClick(browser->imgPrevP[1], Qt::LeftButton);

    EXPECT_EQ(QColor(c.picTpictureB->image().pixel(5, 5)), QColor(Qt::red));
    EXPECT_FALSE(undoStore().isEmpty(UndoStack::Top));
    EXPECT_TRUE(undoStore().imgUndo(UndoStore::newestSlot(UndoStack::Top) + 1).isNull());
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Bottom));
    EXPECT_TRUE(c.DirtyFlag);
}

TEST_F(CaseProjectsBrowserTest, WithoutDoubleClickAllowedTheThumbnailsOnlyOfferTheMenu)
{
    discProject();
    frmCaseProjects *browser = showProjects("1");
    pressEntry(browser, 0);
    EXPECT_EQ(browser->imgPrevP[1]->toolTip(), "Right click for menu");

    QTest::mouseDClick(browser->imgPrevP[1], Qt::LeftButton);

    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Top));
    EXPECT_FALSE(c.DirtyFlag);
}

// The right-click menus of the list and the thumbnails draw their
// separators as plain lines: a separator with a caption shows it beside the line.
TEST_F(CaseProjectsBrowserTest, RightClickMenusShowTheirItemsBetweenPlainSeparators)
{
    discProject();
    frmCaseProjects *browser = showProjects("1");
    pressEntry(browser, 0);
    const struct {
        const char *name;
        std::function<void()> rightClick;
        QStringList items;
    } menus[] = {
        {"list",
         [&] {
             QTest::mouseClick(browser->File1->viewport(), Qt::RightButton, {},
                               QPoint(5, browser->File1->viewport()->height() - 5));
         },
         {"-", "Import project from CD", "-", "Import all projects from CD", "-", "Zip All && Export", "-"}},
        {"thumbnail",
         [&] { QTest::mouseClick(browser->imgPrevP[1], Qt::RightButton, {}, QPoint(5, 5)); },
         {"Load Project", "-", "Apply bottom label only", "Apply top label only", "Apply end label (spline) only", "-",
          "Allow double click from pictures"}},
    };
    for (const auto &m : menus) {
        m.rightClick();
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr) << m.name;
        QStringList shown;
        for (const QAction *action : popup->actions()) {
            if (action->isSeparator()) {
                EXPECT_TRUE(action->text().isEmpty()) << m.name << ": " << action->text().toStdString();
            }
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        EXPECT_EQ(shown, m.items) << m.name;
        QTest::keyClick(popup, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << m.name;
    }
}

TEST_F(CaseProjectsBrowserTest, WithoutPreviewAPressLoadsTheDesignAskingFirstWhenItChanged)
{
    const QString design = discProject();
    c.DirtyFlag = true;
    frmCaseProjects *browser = showProjects("0");
    onModal([](QWidget *window) { static_cast<frmSaveOpt *>(window)->cmdCan->click(); });

    pressEntry(browser, 0);

    EXPECT_TRUE(c.DirtyFlag);
    EXPECT_TRUE(projectState().open.PathPrj_sav.isEmpty());

    onModal([](QWidget *window) { static_cast<frmSaveOpt *>(window)->cmdNo->click(); });
    pressEntry(browser, 0);

    EXPECT_FALSE(c.DirtyFlag);
    EXPECT_EQ(projectState().open.PathPrj_sav, design);
    EXPECT_EQ(projectState().open.Toppic_sav, folder() + "/CasT_Disc.ovp");
    EXPECT_EQ(QColor(c.picDPictureB->image().pixel(5, 5)), QColor(Qt::green));
    EXPECT_EQ(browser->windowTitle(), "CaseProjects     -    Hello");
}

TEST_F(CaseProjectsBrowserTest, VerifiedDeleteAsksThenRemovesTheFileItsPicturesAndTheOpenPaths)
{
    const QString design = discProject();
    projectState().open.PathPrj_sav = "/somewhere/Other.QLN";
    frmCaseProjects *browser = showProjects("1");
    pressEntry(browser, 0);
    dialogs().queue({Answer::button(vbNo), Answer::button(vbYes)});

    QTest::mouseClick(browser->cmdDLTE, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(design));
    pressEntry(browser, 0);
    QTest::mouseClick(browser->cmdDLTE, Qt::LeftButton);

    const Prompt &question = dialogs().last();
    EXPECT_EQ(question.title, "Delete QLN File?");
    EXPECT_EQ(question.text, "You have selected to delete the QLN file: \r\n" + QDir::toNativeSeparators(design) +
                                 "\r\n and all of its coresponding picture files.  \r\n"
                                 " Are you 100% sure? Choose yes or no.");
    EXPECT_EQ(question.style, vbYesNo + vbQuestion + vbSystemModal);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(browser->File1->count(), 0);
    EXPECT_FALSE(browser->cmdDLTE->isEnabled());
    EXPECT_TRUE(projectState().open.PathPrj_sav.isEmpty());
}

TEST_F(CaseProjectsBrowserTest, DeleteTurnsItselfOffOnceUsedAndWhenTheBrowserIsActivatedAgain)
{
    const QString design = discProject();
    frmCaseProjects *browser = showProjects("1");
    pressEntry(browser, 0);
    QTest::keyClick(browser->File1, Qt::Key_Return); // no button answers Enter
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    dialogs().queue(Answer::button(vbNo));

    QTest::mouseClick(browser->cmdDLTE, Qt::LeftButton);

    EXPECT_TRUE(QFileInfo::exists(design));
    EXPECT_FALSE(browser->cmdDLTE->isEnabled());
    pressEntry(browser, 0);
    ASSERT_TRUE(browser->cmdDLTE->isEnabled());
    client.show();
    client.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&client));
    browser->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(browser));
    EXPECT_FALSE(browser->cmdDLTE->isEnabled());
    EXPECT_TRUE(browser->cmdLoad->isEnabled());
}

// A save lists the new file in the open browser at once, with Delete off
// until a file is picked again.
// After a save the list is read again: the saved file is the one selected
// and shown, as a pick of it shows it; saved elsewhere, nothing is selected
// and nothing of the file picked before is shown. Delete waits for a pick.
TEST_F(CaseProjectsBrowserTest, SavingUnderANewNameListsItInTheOpenBrowserSelectedAndShown)
{
    struct Case {
        const char *what;
        const char *preview;
        std::function<void()> view;
        std::function<void()> save;
        QString chosen;
        QStringList listed;
        int savedRow; // -1: not in the list
    };
    discProject();
    QDir().mkpath(programPath("Templates"));
    QDir().mkpath(programPath("Elsewhere"));
    writeFile(programPath("Templates/Plain.OVT"), "[ORVANTA_TEMPLATE_FILE]\r\ncrums1=Plain\r\n");
    c.endLabels->setTitle(QStringLiteral("Saved now"));
    const Case cases[] = {
        {"Save As, with preview",
         "1",
         [this] { showProjects("1"); },
         [this] { projects.saving.mnuSaveAs_Click(); },
         folder() + "/Fresh",
         {"Disc.QLN", "Fresh.QLN"},
         1},
        {"Save As over the picked one, without preview",
         "0",
         [this] { showProjects("0"); },
         [this] { projects.saving.mnuSaveAs_Click(); },
         folder() + "/Disc",
         {"Disc.QLN", "Fresh.QLN"},
         0},
        {"Save As into another folder",
         "1",
         [this] { showProjects("1"); },
         [this] { projects.saving.mnuSaveAs_Click(); },
         programPath("Elsewhere/Other"),
         {"Disc.QLN", "Fresh.QLN"},
         -1},
        {"Save as template",
         "1",
         [this] { projects.ViewTemplates(); },
         [this] { projects.saving.SaveTemplateAs(); },
         programPath("Templates/Fresh"),
         {"Fresh.OVT", "Plain.OVT"},
         0},
    };
    for (const Case &t : cases) {
        t.view();
        auto *browser = static_cast<frmCaseProjects *>(Forms::instance().find("frmCaseProjects"));
        ASSERT_NE(browser, nullptr);
        pressEntry(browser, t.savedRow == 0 ? browser->File1->count() - 1 : 0);
        ASSERT_TRUE(browser->cmdDLTE->isEnabled()) << t.what;
        dialogs().queue(Answer::text(t.chosen));
        // The picked one is replaced on Yes to the question.
        if (t.savedRow == 0 && *t.preview == '0')
            dialogs().queue(Answer::button(vbYes));

        t.save();

        QStringList listed;
        for (int i = 0; i < browser->File1->count(); ++i)
            listed << browser->File1->item(i)->text();
        EXPECT_EQ(listed, t.listed) << t.what;
        EXPECT_FALSE(browser->cmdDLTE->isEnabled()) << t.what;
        const QList<QListWidgetItem *> selected = browser->File1->selectedItems();
        if (t.savedRow < 0) {
            EXPECT_TRUE(selected.isEmpty()) << t.what;
            EXPECT_EQ(browser->windowTitle(), "CaseProjects") << t.what;
            for (QLabel *thumbnail : browser->imgPrevP)
                EXPECT_FALSE(shows(thumbnail)) << t.what;
            EXPECT_FALSE(browser->cmdLoad->isEnabled()) << t.what;
            continue;
        }
        ASSERT_EQ(selected.size(), 1) << t.what;
        EXPECT_EQ(browser->File1->row(selected.first()), t.savedRow) << t.what;
        EXPECT_TRUE(browser->windowTitle().endsWith("-    Saved now")) << t.what;
        EXPECT_TRUE(browser->cmdLoad->isEnabled()) << t.what;
        if (*t.preview == '1') {
            for (QLabel *thumbnail : browser->imgPrevP)
                EXPECT_TRUE(shows(thumbnail)) << t.what;
        }
    }
}

TEST_F(CaseProjectsBrowserTest, WhatsThisHelpShowsEachControlsPopupTopicForTheMode)
{
    settings().save("CColors", "dfHlpF", programPath("Help/index.html"));
    QDir().mkpath(programPath("Templates"));
    frmCaseProjects *browser = showProjects("1");
    for (const bool templates : {false, true}) {
        if (templates)
            projects.ViewTemplates();
        const std::pair<QWidget *, long> controls[] = {{browser->File1->viewport(), 4060},
                                                       {browser->Check3, 4070},
                                                       {browser->Check1, 4080},
                                                       {browser->cmdDLTE, 4085},
                                                       {browser->cmdLoad, 5000}};
        for (const auto &[control, id] : controls) {
            help().clear();
            QTest::keyClick(browser, Qt::Key_F1, Qt::ShiftModifier);
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, 4));

            ASSERT_EQ(help().requests().size(), 1) << id;
            EXPECT_EQ(help().requests()[0].data, id + (templates ? 1 : 0));
            EXPECT_EQ(help().requests()[0].command, 14);
            EXPECT_EQ(help().requests()[0].address, programPath("Help/index.html") + "::/OVPops.txt");
            EXPECT_TRUE(help().requests()[0].page.startsWith(
                programPath(templates ? "Help/templates.html#" : "Help/case-projects.html#")))
                << help().requests()[0].page.toStdString();
        }
    }
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    EXPECT_TRUE(browser->Check3->isChecked());
    EXPECT_TRUE(browser->Check1->isChecked());
}

TEST_F(CaseProjectsBrowserTest, AMissingTemplatesFolderIsOfferedAndAnEmptyOneDisablesTheCommands)
{
    QDir(programPath("Templates")).removeRecursively();
    dialogs().queue(Answer::button(vbYes));
    settings().save("CColors", "CasPre", "1");

    projects.ViewTemplates();

    EXPECT_EQ(dialogs().last().title, "Missing Folder - Templates");
    EXPECT_TRUE(dialogs().last().text.endsWith(" Do you want me to create it for you?"));
    EXPECT_TRUE(QFileInfo(programPath("Templates")).isDir());
    auto *browser = static_cast<frmCaseProjects *>(Forms::instance().find("frmCaseProjects"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->windowTitle(), "CaseTemplates");
    EXPECT_EQ(browser->cmdDLTE->text(), "Delete Template");
    EXPECT_EQ(browser->File1->count(), 0);
    for (QAction *item : {browser->mnuFiles[0], browser->mnuFiles[2], browser->mnuFiles[3], browser->mnuFiles[4]})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_FALSE(browser->cmdLoad->isEnabled());
    EXPECT_FALSE(browser->cmdDLTE->isEnabled());
}

TEST_F(CaseProjectsBrowserTest, OkClosesTheBrowserAndKeepsItsChoicesForNextTime)
{
    frmCaseProjects *browser = showProjects("1");
    QTest::mouseClick(browser->Check1, Qt::LeftButton);
    QTest::mouseClick(browser->Check3, Qt::LeftButton);
    browser->mnuFiles[6]->trigger();

    QTest::mouseClick(browser->cmdoku, Qt::LeftButton);

    EXPECT_FALSE(browser->isVisible());
    EXPECT_EQ(settings().get("CColors", "CkNoDLTE"), "0");
    EXPECT_EQ(settings().get("CColors", "CasPre"), "0");
    EXPECT_EQ(settings().get("CColors", "CPreDC"), "True");
}

TEST_F(CaseProjectsBrowserTest, AMissingFolderNotRecreatedShowsNoBrowser)
{
    QDir(folder()).removeRecursively();
    dialogs().queue(Answer::button(vbNo));

    projects.mnuOldProj_Click();

    EXPECT_EQ(dialogs().last().title, "Missing Folder - CaseProjects");
    EXPECT_EQ(Forms::instance().find("frmCaseProjects"), nullptr);
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

TEST_F(CaseProjectsBrowserTest, TheBrowserTakesItsModeAtEveryShow)
{
    discProject();
    writeFile(programPath("Templates/Plain.OVT"), "[ORVANTA_TEMPLATE_FILE]\r\ncrums1=Plain\r\n");
    frmCaseProjects *browser = showProjects("1");
    ASSERT_EQ(browser->File1->item(0)->text(), "Disc.QLN");

    projects.ViewTemplates();

    EXPECT_EQ(Forms::instance().find("frmCaseProjects"), browser);
    EXPECT_EQ(browser->windowTitle(), "CaseTemplates");
    ASSERT_EQ(browser->File1->count(), 1);
    EXPECT_EQ(browser->File1->item(0)->text(), "Plain.OVT");
}

TEST_F(CaseProjectsBrowserTest, ZipAllPacksEveryListedProjectWithItsPicturesFlat)
{
    discProject();
    for (const char *name : {"CasT_Rock.ovp", "CasB_Rock.ovp", "CasE_Rock.ovp"})
        picture(folder() + "/" + name, {4, 4}, Qt::black);
    writeFile(folder() + "/Rock.qln", "[QLN_FILE]\r\ncrums1=Rock\r\n");
    writeFile(folder() + "/notes.txt", "not packed");
    QDir().mkpath(programPath("Export"));
    frmCaseProjects *browser = showProjects("1");
    dialogs().queue(Answer::text(programPath("Export/All")));

    browser->mnuZipAll[5]->trigger();

    EXPECT_EQ(dialogs().last().file.fileName, "CasePjts");
    EXPECT_EQ(archiveEntries(programPath("Export/All.CTZ")).keys(),
              QStringList({"CasB_Disc.ovp", "CasB_Rock.ovp", "CasE_Disc.ovp", "CasE_Rock.ovp", "CasT_Disc.ovp",
                           "CasT_Rock.ovp", "Disc.QLN", "Rock.qln"}));
    EXPECT_TRUE(browser->isEnabled());
    EXPECT_TRUE(browser->zProgbar->isHidden());
}

// The browser lists designs alone: regular files of the extension, and
// links to them. A link to nothing or a pipe of that name is no design;
// Zip All names each with why in its box, and the archive holds the rest.
TEST_F(CaseProjectsBrowserTest, TheBrowserListsOnlyDesignsAndZipAllNamesWhatItCouldNotRead)
{
    discProject();
    ASSERT_TRUE(QFile::link("Disc.QLN", folder() + "/Alias.QLN"));
    ASSERT_TRUE(QFile::link("newdir/", folder() + "/viaNew.QLN"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder() + "/Pipe.QLN").constData(), 0644), 0);
    ASSERT_TRUE(QDir().mkpath(folder() + "/Folder.QLN"));
    QDir().mkpath(programPath("Export"));
    frmCaseProjects *browser = showProjects("0");

    QStringList listed;
    for (int i = 0; i < browser->File1->count(); ++i)
        listed << browser->File1->item(i)->text();
    EXPECT_EQ(listed.join(", ").toStdString(), "Alias.QLN, Disc.QLN");

    dialogs().queue({Answer::text(programPath("Export/All")), Answer::button(vbOK)});
    browser->mnuZipAll[5]->trigger();

    EXPECT_EQ(dialogs().last().text.toStdString(),
              ("Encountered ZIPPING file\nERROR: 75(101)\nPath/File access error\nThe file " + folder() +
               "/Pipe.QLN could not be read: not a regular file.\nThe file " + folder() +
               "/viaNew.QLN could not be read: " + QString::fromLocal8Bit(std::strerror(ENOENT)) +
               ".\nThe archive was written without them.")
                  .toStdString());
    EXPECT_EQ(dialogs().last().style, vbExclamation + vbSystemModal);
    EXPECT_EQ(archiveEntries(programPath("Export/All.CTZ")).keys().join(", ").toStdString(),
              "Alias.QLN, CasB_Disc.ovp, CasE_Disc.ovp, CasT_Disc.ovp, Disc.QLN");
}

// Kept as proposed, "CasePjts" is written as CasePjts.CTZ: the dialog asks
// before replacing that archive, No leaves it as it was with the dialog
// open, and Yes replaces it.
TEST_F(CaseProjectsBrowserTest, ZipAllAsksBeforeReplacingTheArchiveOfTheProposedName)
{
    discProject();
    const QString archive = writeFile(programPath("Export/CasePjts.CTZ"), "earlier");
    const PathSnapshot before = snapshotOf(archive);
    frmCaseProjects *browser = showProjects("0");
    const RealDialogs real;

    const ReplaceAsked no = answerReplace(QString(), QMessageBox::No, [&] { browser->mnuZipAll[5]->trigger(); });
    EXPECT_EQ(no.question.toStdString(), replaceQuestion(archive).toStdString());
    EXPECT_TRUE(no.stillOpen);
    EXPECT_EQ(fileContents(archive), "earlier");
    EXPECT_EQ(snapshotOf(archive), before);

    const ReplaceAsked yes = answerReplace(QString(), QMessageBox::Yes, [&] { browser->mnuZipAll[5]->trigger(); });
    EXPECT_EQ(yes.question.toStdString(), replaceQuestion(archive).toStdString());
    EXPECT_EQ(archiveEntries(archive).keys(),
              QStringList({"CasB_Disc.ovp", "CasE_Disc.ovp", "CasT_Disc.ovp", "Disc.QLN"}));
}

// The other save dialogs that give the name an extension ask about the file
// they then write too, whatever point the name already holds.
TEST_F(CaseProjectsBrowserTest, TheSaveDialogsAskAboutTheFileTheyWriteNotTheNameTyped)
{
    QDir().mkpath(programPath("Templates"));
    QDir().mkpath(programPath("Export"));
    const struct {
        const char *dialog;
        QString file;
        QString typed;
        std::function<void()> run;
    } cases[] = {
        {"Save As", folder() + "/Rock.v2.QLN", "Rock.v2", [this] { projects.saving.mnuSaveAs_Click(); }},
        {"Save As template", programPath("Templates/Plain.v2.OVT"), "Plain.v2",
         [this] { projects.saving.SaveTemplateAs(); }},
        {"Export", programPath("Export/Pack.v2.QLN"), "Pack.v2", [this] { mnuExprt_Click(c); }},
    };
    const RealDialogs real;
    for (const auto &k : cases) {
        SCOPED_TRACE(k.dialog);
        writeFile(k.file, "[Other]\r\nkeep=1\r\n");
        const PathSnapshot before = snapshotOf(k.file);
        const ReplaceAsked no = answerReplace(k.typed, QMessageBox::No, k.run);
        EXPECT_EQ(no.question.toStdString(), replaceQuestion(k.file).toStdString());
        EXPECT_TRUE(no.stillOpen);
        EXPECT_EQ(snapshotOf(k.file), before);
        const ReplaceAsked yes = answerReplace(k.typed, QMessageBox::Yes, k.run);
        EXPECT_EQ(yes.question.toStdString(), replaceQuestion(k.file).toStdString());
        EXPECT_NE(snapshotOf(k.file), before);
    }
}

// The save dialogs of Save As, Save As template and Export take a typed
// name by the one rule their writers write by. A name that names no file (a
// link to a missing or an existing folder, to "..", a loop, a name too long
// for the disk) is refused in the dialog, why told, and the dialog stays
// open: nothing is asked, written or replaced, and a link stays. A link to
// a file, or through a link to a folder, whose name is no UTF-8 is asked
// about by the name typed, and that very file is written, keeping its other
// keys; no file of a name with a replaced character is made.
TEST_F(CaseProjectsBrowserTest, TheSaveDialogsTakeANameThroughALinkAsTheirWritersDoAndTellWhyOneNamesNoFile)
{
    const struct RemovedAfter {
        QString tree;
        ~RemovedAfter() { removeTree(tree); }
    } removed{tempPath("Orvanta")};
    QDir().mkpath(programPath("Templates"));
    QDir().mkpath(programPath("Export"));
    const struct {
        const char *command;
        QString folder;
        const char *extension;
        std::function<void()> run;
    } commands[] = {
        {"Save As", folder(), ".QLN", [this] { projects.saving.mnuSaveAs_Click(); }},
        {"Save As template", programPath("Templates"), ".OVT", [this] { projects.saving.SaveTemplateAs(); }},
        {"Export", programPath("Export"), ".QLN", [this] { mnuExprt_Click(c); }},
    };
    const QByteArray longName(260, 'n');
    const QByteArray kept = "[Other]\r\nkeep=1\r\n";
    const struct {
        QByteArray typed;
        QByteArray link; // a star stands for the command's extension
        QByteArray target;
        QByteArray told; // the refusal after the name and its extension; empty: the file is written
        QByteArray written = {};
    } kinds[] = {
        {"nd", "nd.*", "newdir/", " cannot be written: it is a link to newdir/, which names a folder, not a file."},
        {"L", "L.*", "Sub", " cannot be written: it is a link to Sub, which names a folder, not a file."},
        {"up", "up.*", "..", " cannot be written: it is a link to .., which names a folder, not a file."},
        {"Loop", "Loop.*", "Loop.*", " cannot be written: its links lead round in a loop to no file."},
        {longName, {}, {}, " cannot be written: the name is too long for the disk."},
        {"LL", "LL.*", "\xe9t\xe9.*", {}, "\xe9t\xe9.*"},
        {"DL/Old", "DL", "\xff", {}, "\xff/Old.*"},
    };
    const RealDialogs real;
    int made = 0;
    for (const auto &k : commands) {
        const QByteArray extension(k.extension + 1);
        const auto withExtension = [&extension](QByteArray name) { return name.replace('*', extension); };
        for (const auto &kind : kinds) {
            SCOPED_TRACE(std::string(k.command) + " " + kind.typed.left(20).toStdString());
            // Each case in a folder of its own, typed before the name.
            const QByteArray within = "case" + QByteArray::number(++made);
            const QByteArray folder = QFile::encodeName(k.folder) + '/' + within;
            ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
            ASSERT_EQ(::mkdir(QByteArray(folder + "/Sub").constData(), 0755), 0);
            ASSERT_EQ(::mkdir(QByteArray(folder + "/\xff").constData(), 0755), 0);
            ASSERT_TRUE(putBytes(folder + "/\xe9t\xe9." + extension, kept));
            ASSERT_TRUE(putBytes(folder + "/\xff/Old." + extension, kept));
            const QByteArray link = folder + '/' + withExtension(kind.link);
            if (!kind.link.isEmpty())
                ASSERT_EQ(::symlink(withExtension(kind.target).constData(), link.constData()), 0);
            const QByteArrayList before = entryNames(folder);

            const ReplaceAsked asked =
                answerReplace(QString::fromLatin1(within + '/' + kind.typed), QMessageBox::Yes, k.run);

            // A name too long to show whole is cut in its middle.
            const QString typedName = QFileInfo(QString::fromLatin1(kind.typed)).fileName();
            const QString shownName = kind.typed == longName ? QString(24, u'n') + QChar(0x2026) + QString(19, u'n') +
                                                                   QLatin1String(k.extension)
                                                             : typedName + QLatin1String(k.extension);
            if (kind.told.isEmpty()) {
                EXPECT_EQ(asked.boxes.join("\n--\n").toStdString(), replaceQuestion(shownName).toStdString());
                EXPECT_FALSE(asked.stillOpen);
                const QByteArray written = bytesAt(folder + '/' + withExtension(kind.written));
                EXPECT_TRUE(written.startsWith(kept) && written.size() > kept.size()) << written.toStdString();
            } else {
                EXPECT_EQ(asked.boxes.join("\n--\n").toStdString(),
                          (shownName + QLatin1String(kind.told)).toStdString());
                EXPECT_TRUE(asked.stillOpen);
                EXPECT_EQ(entryNames(folder), before);
            }
            if (!kind.link.isEmpty())
                EXPECT_EQ(linkTarget(link).toStdString(), withExtension(kind.target).toStdString());
            for (const QByteArray &inside : {folder, QByteArray(folder + "/\xff")})
                for (const QByteArray &name : entryNames(inside))
                    EXPECT_FALSE(name.contains("\xef\xbf\xbd")) << name.toStdString();
            ASSERT_TRUE(removeTree(QFile::decodeName(folder)));
        }
    }
}

// Given two names ("New1" "New2") Export and Zip All ask about the first
// one's file, and Yes writes it, in Export and nowhere else.
TEST_F(CaseProjectsBrowserTest, ExportAndZipAllGivenTwoNamesWriteTheFirstAsAsked)
{
    discProject();
    const QString working = tempPath("working");
    const WorkingFolder inWorking(working);
    frmCaseProjects *browser = showProjects("0");
    const struct {
        const char *command;
        QString first;
        QStringList written;
        std::function<void()> run;
    } cases[] = {
        {"Export",
         programPath("Export/New1.QLN"),
         {"CasB_New1.ovp", "CasE_New1.ovp", "CasT_New1.ovp", "New1.QLN"},
         [this] { mnuExprt_Click(c); }},
        {"Zip All", programPath("Export/New1.CTZ"), {"New1.CTZ"}, [browser] { browser->mnuZipAll[5]->trigger(); }},
    };
    const RealDialogs real;
    for (const auto &k : cases) {
        SCOPED_TRACE(k.command);
        QDir(programPath("Export")).removeRecursively();
        const PathSnapshot before = snapshotOf(writeFile(k.first, "[Other]\r\nkeep=1\r\n"));
        const ReplaceAsked yes = answerReplace("\"New1\" \"New2\"", QMessageBox::Yes, k.run);
        EXPECT_EQ(yes.boxes.join("\n--\n").toStdString(), replaceQuestion(k.first).toStdString());
        EXPECT_NE(snapshotOf(k.first), before);
        EXPECT_EQ(QDir(programPath("Export")).entryList(QDir::Files | QDir::Hidden).join(", ").toStdString(),
                  k.written.join(", ").toStdString());
        EXPECT_EQ(
            QDir(working).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(", ").toStdString(),
            "");
    }
}

// Typed in the save dialog, a name with a quote in it is one name, written
// whole without a question; a name ending in a slash names no file: the
// dialog of every command tells why, in the same words, and hands nothing on.
TEST_F(CaseProjectsBrowserTest, TheSaveDialogsTakeANameWithAQuoteWholeAndTellWhyANameEndingInASlashIsNoFile)
{
    discProject();
    QDir().mkpath(programPath("Templates"));
    QDir().mkpath(programPath("Export"));
    frmCaseProjects *browser = showProjects("0");
    const QStringList exported{"Bob\"s.QLN", "CasB_Bob\"s.ovp", "CasE_Bob\"s.ovp", "CasT_Bob\"s.ovp"};
    const struct {
        const char *command;
        QString folder;
        QStringList written; // of Bob"s
        std::function<void()> run;
    } cases[] = {
        {"Save As", folder(), exported, [this] { projects.saving.mnuSaveAs_Click(); }},
        {"Save As template",
         programPath("Templates"),
         {"Bob\"s.OVT", "TplB_Bob\"s.ovptmp", "TplE_Bob\"s.ovptmp", "TplT_Bob\"s.ovptmp"},
         [this] { projects.saving.SaveTemplateAs(); }},
        {"Export", programPath("Export"), exported, [this] { mnuExprt_Click(c); }},
        {"Zip All", programPath("Export"), {"Bob\"s.CTZ"}, [browser] { browser->mnuZipAll[5]->trigger(); }},
    };
    const RealDialogs real;
    const auto entries = [](const QString &folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.command);
        const QStringList before = entries(k.folder);

        const ReplaceAsked quoted = answerReplace("Bob\"s", QMessageBox::Ok, k.run);
        EXPECT_EQ(quoted.boxes.join("\n--\n").toStdString(), "");
        QStringList added = entries(k.folder);
        added.removeIf([&before](const QString &entry) { return before.contains(entry); });
        EXPECT_EQ(added.join(", ").toStdString(), k.written.join(", ").toStdString());
        for (const QString &entry : k.written)
            QFile::remove(k.folder + "/" + entry);

        const ReplaceAsked slash = answerReplace("newdir/", QMessageBox::Ok, k.run);
        EXPECT_EQ(
            slash.boxes.join("\n--\n").toStdString(),
            ("The name " + k.folder + "/newdir/ ends in a slash, so it names a folder, not a file.").toStdString());
        EXPECT_TRUE(slash.stillOpen);
        EXPECT_EQ(entries(k.folder).join(", ").toStdString(), before.join(", ").toStdString());
    }
}

// A choice without a file name is no file in the working folder: Zip All
// writes nothing and says so in one box.
TEST_F(CaseProjectsBrowserTest, ZipAllGivenNoFileNameWritesNothingAndSaysSoOnce)
{
    discProject();
    const QString working = tempPath("working");
    const WorkingFolder inWorking(working);
    QDir().mkpath(programPath("Export"));
    frmCaseProjects *browser = showProjects("0");
    dialogs().queue({Answer::text(QString()), Answer::enter()});

    browser->mnuZipAll[5]->trigger();

    ASSERT_EQ(dialogs().prompts().size(), 2);
    EXPECT_EQ(dialogs().last().text.toStdString(),
              "Encountered ZIPPING file\nERROR: 52(101)\nBad file name or number\nNo file name was given.");
    for (const QString &where : {working, programPath("Export")})
        EXPECT_EQ(
            QDir(where).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(", ").toStdString(), "")
            << where.toStdString();
}

// On a disk that refuses to write back into a file (a vfat stick through
// fusefat, which has no unnamed files either) Zip All still writes the
// archive, asking nothing more; on one that loses what it was given, the box
// names the archive and the system's reason, and the earlier archive stays.
// Nothing is left in the temporary folder either way.
TEST_F(CaseProjectsBrowserTest, ZipAllWritesOnADiskThatRefusesToWriteBackAndTellsWhyWhereNothingCanBeWritten)
{
    const QString temporary = tempPath("tmp");
    QDir().mkpath(temporary);
    const EnvGuard temporaryFolderGuard("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary));
    noisyDesigns(3, 64 * 1024);
    frmCaseProjects *browser = showProjects("0");
    const QString archive = programPath("Export/All.CTZ");
    const struct {
        const char *disk;
        AtomicFileFaults faults;
        bool written;
    } cases[] = {
        {"refusing to write back", {.noUnnamedFiles = true, .writeBackError = EPERM}, true},
        {"losing bytes", {.syncError = EIO}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.disk);
        writeFile(archive, "earlier");
        dialogs().queue({Answer::text(programPath("Export/All")), Answer::button(vbYes)});
        if (!c.written)
            dialogs().queue(Answer::button(vbOK));
        {
            const PlantedAtomicFileFaults faults(c.faults);
            browser->mnuZipAll[5]->trigger();
        }

        EXPECT_EQ(archiveEntries(archive).keys(),
                  c.written ? QStringList({"Case0.QLN", "Case1.QLN", "Case2.QLN"}) : QStringList());
        if (c.written) {
            EXPECT_EQ(dialogs().last().text, replaceQuestion(archive));
        } else {
            EXPECT_EQ(dialogs().last().text.toStdString(),
                      ("Encountered ZIPPING file\nERROR: 57(101)\nDevice I/O error\nThe file " + archive +
                       " could not be written: " + QString::fromLocal8Bit(std::strerror(EIO)) + ".")
                          .toStdString());
        }
        EXPECT_TRUE(QDir(temporary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        EXPECT_EQ(QDir(programPath("Export")).entryList(QDir::Files | QDir::Hidden), QStringList{"All.CTZ"});
    }
}

// Tells each paint of the widgets it watches.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(std::function<void(QObject *)> painted) : painted_(std::move(painted)) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted_(watched);
        return false;
    }

  private:
    std::function<void(QObject *)> painted_;
};

// On a slow disk the export takes a while: the browser is drawn again once
// its list needs it (as where the save dialog was), and the bar shows how
// far the archive has come, while the archive is still being written.
TEST_F(CaseProjectsBrowserTest, TheBrowserIsDrawnAndShowsItsProgressThroughALongZipAll)
{
    noisyDesigns(60, 8 * 1024);
    QDir().mkpath(programPath("Export"));
    frmCaseProjects *browser = showProjects("0");
    bool exporting = false;
    int listPaints = 0;
    QList<int> barPaints;
    PaintWatch watch([&](QObject *painted) {
        if (!exporting)
            return;
        if (painted == browser->zProgbar)
            barPaints.append(browser->zProgbar->value());
        else
            ++listPaints;
    });
    browser->File1->viewport()->installEventFilter(&watch);
    browser->zProgbar->installEventFilter(&watch);
    const QMetaObject::Connection started =
        QObject::connect(browser->zProgbar, &QProgressBar::valueChanged, [&](int percent) {
            if (percent > 0 && !exporting) {
                exporting = true;
                browser->File1->viewport()->update();
            }
        });
    dialogs().queue(Answer::text(programPath("Export/All")));
    {
        const PlantedAtomicFileFaults slowDisk({.chunkDelayMs = 5});
        browser->mnuZipAll[5]->trigger();
    }
    exporting = false;
    QObject::disconnect(started);

    EXPECT_EQ(archiveEntries(programPath("Export/All.CTZ")).size(), 60);
    EXPECT_GE(listPaints, 1);
    EXPECT_TRUE(std::any_of(barPaints.begin(), barPaints.end(), [](int value) { return value > 0 && value < 100; }))
        << barPaints.size();
}

// What a person types or clicks while Zip All writes its archive acts at
// once or not at all, never once the export is over: Escape in the browser
// stops the export and keeps the earlier archive; Enter, a click on OK and
// the close box are dropped, and the browser is
// still open, its pick as it was, once the input that came meanwhile is
// taken.
TEST_F(CaseProjectsBrowserTest, InputDuringZipAllActsAtOnceOrNotAtAll)
{
    noisyDesigns(60, 8 * 1024);
    const QString archive = programPath("Export/All.CTZ");
    frmCaseProjects *browser = showProjects("0");
    pressEntry(browser, 0);
    const struct {
        const char *input;
        std::function<void()> give;
        bool stops;
    } cases[] = {
        {"Escape", [&] { queueKeyClick(browser->File1, Qt::Key_Escape); }, true},
        {"Enter", [&] { queueKeyClick(browser->File1, Qt::Key_Return, QStringLiteral("\r")); }, false},
        {"a click on OK", [&] { queueMouseClick(browser->cmdoku, browser->cmdoku->rect().center()); }, false},
        {"the close box", [&] { queueCloseBox(browser); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        browser->show();
        QApplication::setActiveWindow(browser);
        browser->File1->setFocus();
        writeFile(archive, "earlier");
        const PathSnapshot before = snapshotOf(archive);
        int highest = 0;
        const QMetaObject::Connection watch =
            QObject::connect(browser->zProgbar, &QProgressBar::valueChanged, [&](int percent) {
                if (percent >= 10 && highest < 10)
                    c.give();
                highest = std::max(highest, percent);
            });
        dialogs().queue({Answer::text(programPath("Export/All")), Answer::button(vbYes)});
        {
            const PlantedAtomicFileFaults slowDisk({.chunkDelayMs = 2});
            browser->mnuZipAll[5]->trigger();
        }
        QObject::disconnect(watch);
        // Whatever input still waits is taken now.
        QCoreApplication::processEvents();

        EXPECT_TRUE(browser->isVisible());
        EXPECT_EQ(browser->File1->currentRow(), 0);
        EXPECT_EQ(dialogs().last().text, replaceQuestion(archive)) << "a box came after the export";
        if (c.stops) {
            EXPECT_LT(highest, 50);
            EXPECT_EQ(snapshotOf(archive), before);
            EXPECT_EQ(fileContents(archive), "earlier");
        } else {
            EXPECT_EQ(archiveEntries(archive).size(), 60);
        }
    }
}

// Input that comes in Zip All's last moment, once the archive is through,
// is taken with the last events before the export ends and acts no more
// than the input before it: the browser stays open with its pick, a
// written archive stays written, and an Escape that comes after the
// archive failed stops nothing, so the failure is still told. On a disk
// that refuses to write back, the archive is copied whole from the
// temporary folder, and the bar's last step comes once its last byte is
// written, after the export last asked whether to stop.
TEST_F(CaseProjectsBrowserTest, InputInZipAllsLastMomentActsNotAfterItAndAFailureIsStillTold)
{
    noisyDesigns(3, 8 * 1024);
    const QString archive = programPath("Export/All.CTZ");
    frmCaseProjects *browser = showProjects("0");
    const QPointer<frmCaseProjects> open(browser);
    pressEntry(browser, 0);
    const auto escape = [&] { queueKeyClick(browser->File1, Qt::Key_Escape); };
    const struct {
        const char *input;
        std::function<void()> give;
        bool lost = false; // whether the disk loses the archive
    } cases[] = {
        {"Escape", escape},
        {"Enter", [&] { queueKeyClick(browser->File1, Qt::Key_Return, QStringLiteral("\r")); }},
        {"a click on OK", [&] { queueMouseClick(browser->cmdoku, browser->cmdoku->rect().center()); }},
        {"the close box", [&] { queueCloseBox(browser); }},
        {"Escape once the disk lost the archive", escape, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        browser->show();
        QApplication::setActiveWindow(browser);
        browser->File1->setFocus();
        writeFile(archive, "earlier");
        bool given = false;
        const QMetaObject::Connection watch =
            QObject::connect(browser->zProgbar, &QProgressBar::valueChanged, [&](int percent) {
                if (percent == 100 && !given) {
                    given = true;
                    c.give();
                }
            });
        dialogs().queue({Answer::text(programPath("Export/All")), Answer::button(vbYes)});
        if (c.lost)
            dialogs().queue(Answer::button(vbOK));
        {
            const PlantedAtomicFileFaults faults({.syncError = c.lost ? EIO : 0, .writeBackError = EPERM});
            browser->mnuZipAll[5]->trigger();
        }
        QObject::disconnect(watch);
        // Whatever input still waits is taken now.
        QCoreApplication::processEvents();

        EXPECT_TRUE(given);
        ASSERT_TRUE(open && browser->isVisible());
        EXPECT_EQ(browser->File1->currentRow(), 0);
        if (c.lost) {
            EXPECT_EQ(dialogs().last().text.toStdString(),
                      ("Encountered ZIPPING file\nERROR: 57(101)\nDevice I/O error\nThe file " + archive +
                       " could not be written: " + QString::fromLocal8Bit(std::strerror(EIO)) + ".")
                          .toStdString());
            EXPECT_EQ(fileContents(archive), "earlier");
        } else {
            EXPECT_EQ(dialogs().last().text, replaceQuestion(archive)) << "a box came after the export";
            EXPECT_EQ(archiveEntries(archive).size(), 3);
        }
    }
}

// An end asked while the archive is written stops it as it goes, whether its
// temporary file has a name or not: the earlier archive stays byte for byte
// and nothing is left beside it, no box is shown (the log tells it), and the
// end is then carried out from the event loop.
TEST_F(CaseProjectsBrowserTest, AnEndFromOutsideStopsZipAllAndKeepsTheEarlierArchive)
{
    noisyDesigns(60, 8 * 1024);
    const QString archive = writeFile(programPath("Export/All.CTZ"), "earlier");
    frmCaseProjects *browser = showProjects("0");
    for (const bool unnamedTemporary : {true, false}) {
        SCOPED_TRACE(unnamedTemporary ? "temporary without a name" : "temporary with a hidden name");
        const PlantedAtomicFileFaults faults({.noUnnamedFiles = !unnamedTemporary});
        EndFromOutside end;
        int highest = 0;
        const QMetaObject::Connection watch =
            QObject::connect(browser->zProgbar, &QProgressBar::valueChanged, [&](int percent) {
                highest = std::max(highest, percent);
                if (percent >= 10 && end.carriedOut == 0 && !platform::endWasAsked())
                    end.ask();
            });
        dialogs().queue({Answer::text(programPath("Export/All")), Answer::button(vbYes)});

        browser->mnuZipAll[5]->trigger();

        QObject::disconnect(watch);
        EXPECT_LT(highest, 50);
        QFile earlier(archive);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), "earlier");
        EXPECT_EQ(QDir(programPath("Export")).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{"All.CTZ"});
        EXPECT_EQ(dialogs().last().text, replaceQuestion(archive));
        EXPECT_TRUE(browser->isEnabled());
        EXPECT_TRUE(browser->zProgbar->isHidden());
        QFile log(programPath("Errorlog.dat"));
        EXPECT_TRUE(log.open(QIODevice::ReadOnly) && log.readAll().contains("Cancel was selected."));
        EXPECT_TRUE(QTest::qWaitFor([&] { return end.carriedOut == SIGTERM; }));
    }
}

} // namespace
} // namespace orv::test
