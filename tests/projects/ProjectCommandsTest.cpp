/*
 * Drives the save, save-as, template, open and new commands of ProjectCommands against a
 * DesignControls set built in the fixture, then checks the files written, the dialogs shown, the
 * sounds played and the shared project state. Each test queues dialog answers in the order the
 * command will ask for them, and uses onModal to press a button of the frmSaveOpt prompt whenever
 * a command shows it. The fixture resets projectState, the undo store and the gradient settings,
 * and registers one wave file per sound event, so plays() can count the sounds. The last two tests
 * call goOnAfterSavePrompt and saveOffered directly from case tables.
 */
#include "projects/ui/ProjectCommands.h"
#include "common/ui/EmbossLabel3DX.h"
#include "designer/EndLabelFormat.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "paint/GradientSettings.h"
#include "platform/Canvas.h"
#include "platform/ProfileFile.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "projects/ProjectState.h"
#include "projects/ui/frmSaveOpt.h"
#include "support/EndFromOutside.h"
#include "support/PlatformFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace orv::test {
namespace {

// Builds an RGB32 image filled with one colour. The tests place it in canvases, push it onto undo
// stacks and save it as BMP files, so a single sampled pixel is enough to show which picture
// arrived where.
QImage solidPicture(QSize size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Reads a fixture from the projects folder under ORVANTA_TEST_DATA. A file that cannot be opened
// gives an empty array, and callers assert on that, so a missing fixture fails the test instead of
// being compared as empty bytes.
QByteArray testData(const QString &name)
{
    QFile file(qEnvironmentVariable("ORVANTA_TEST_DATA") + "/projects/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bits per pixel and size of a bitmap file, read from its header.
struct BmpShape {
    int bits = 0;
    QSize size;
};
// Takes 16-bit little-endian words at offsets 18 and 22 (the low halves of width and height) and
// at 28 (bits per pixel). For example, a width of 270 is stored as bytes 0x0E 0x01, and 14 | 1 <<
// 8 gives 270. A short file, or one not starting with "BM", gives 0 bits and an invalid size.
BmpShape bmpShape(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Thirty bytes reach the end of the bits-per-pixel word at offsets 28 and 29.
    const QByteArray h = file.read(30);
    if (h.size() < 30 || !h.startsWith("BM"))
        return {};
    const auto word = [&h](int at) { return int(uchar(h[at])) | int(uchar(h[at + 1])) << 8; };
    return {word(28), QSize(word(18), word(22))};
}

// Each test gets a fresh design, a disabled Save action and a ProjectCommands bound to both.
class ProjectCommandsTest : public PlatformFixture {
  protected:
    ProjectCommandsTest()
    {
        createDesignControls(c, &client);
        // Save starts disabled, so any test that finds it enabled has seen UpdateSaveMenu or a
        // command turn it on.
        mnuSave.setEnabled(false);
        // The project state, undo store and gradient settings are shared between tests, so each
        // one is reset here before the test body runs.
        projectState() = ProjectState{};
        undoStore().ClearUndoHistory();
        gradientSettings() = GradientSettings{false, false, 7, 255, 255, 255, 0, 0, 0};
        // The save dialogs propose the CaseProjects and Templates folders and write into them, so
        // both folders must exist beforehand.
        QDir().mkpath(pictures());
        QDir().mkpath(programPath("Templates"));
        // A small RIFF file is registered under each event's sound key. The commands then have a
        // file to play, and plays() can match calls by that path.
        for (const char *event : {"Savefile", "AskToSave", "Openfile"})
            registry().setValue(QStringLiteral("HKEY_USERS\\.Default\\AppEvents\\Schemes\\Apps\\Orvanta\\%1\\.current")
                                    .arg(QLatin1String(event)),
                                {}, writeFile(programPath(QStringLiteral("ASounds/%1.wav").arg(event)), "RIFF"));
    }
    // Pictures pushed onto the undo stacks by one test must not be left for the next one.
    ~ProjectCommandsTest() override { undoStore().ClearUndoHistory(); }

    // Save As proposes this folder as its starting directory, and new project pictures are written
    // into it.
    QString pictures() const { return programPath("CaseProjects"); }

    // The design of the byte fixture.
    void makeRockDisc()
    {
        // The three picture sizes, 270x270, 263x301 and 263x22, are the ones the Save As test
        // expects back from the CasT_, CasB_ and CasE_ bitmaps.
        c.endLabels->setTitle(" Rock Disc ");
        c.endLabels->setAlignment(EndLabelAlignment::Center);
        c.lbl1[4]->setBackColor(BgrColor(0xFFFFFF));
        c.lbl1[0]->setForeColor(BgrColor(255));
        c.picTpictureB->canvas().setPicture(solidPicture({270, 270}, Qt::red));
        c.picDPictureB->canvas().setPicture(solidPicture({263, 301}, Qt::green));
        c.pic[4]->canvas().setPicture(solidPicture({263, 22}, Qt::blue));
        // A dirty design makes New and Open show the save prompt, and gives the save commands
        // something to clear.
        c.DirtyFlag = true;
    }

    int plays(const char *event)
    {
        // Counts the recorded sound calls whose path matches the wave file registered for the
        // event.
        const QString wave = programPath(QStringLiteral("ASounds/%1.wav").arg(QLatin1String(event)));
        return int(std::count_if(sound().calls().begin(), sound().calls().end(),
                                 [&](const SoundCall &call) { return call.path == wave; }));
    }

    // Answers the save prompt by pressing one of its buttons (or its close box).
    void answerPromptWith(QPushButton *frmSaveOpt::*button, QStringList *seen = nullptr)
    {
        // The seen values are read before the click, because the prompt may close once a button is
        // pressed. A null button closes the window the way its close box would.
        onModal([button, seen](QWidget *window) {
            auto *prompt = static_cast<frmSaveOpt *>(window);
            if (seen)
                *seen << prompt->banner->text() << prompt->lblInfo[0]->text()
                      << (prompt->cmdSave->isEnabled() ? "Save on" : "Save off");
            if (button)
                (prompt->*button)->click();
            else
                prompt->close();
        });
    }

    // The default point (1,1) samples near the corner, where a picture smaller than its panel
    // still shows its own colour.
    QColor colourAt(PictureBox *box, int x = 1, int y = 1) { return QColor(box->image().pixel(x, y)); }

    QWidget client;
    DesignControls c;
    QAction mnuSave;
    // Declared after c and mnuSave, so both already exist when the commands object is built from
    // them.
    ProjectCommands projects{c, &mnuSave, &client};
};

TEST_F(ProjectCommandsTest, SaveAsWritesTheProjectFileByteForByteAndItsThreeBitmaps)
{
    // Starting oRLock at 4 lets the check after saving see it advance to 5.
    settings().save("CColors", "oRLock", "4");
    makeRockDisc();
    // The answer has no extension. The saved path a few lines below shows that .QLN is appended to
    // it.
    dialogs().queue(Answer::text(pictures() + "/Disc"));

    projects.saving.mnuSaveAs_Click();

    const Prompt &dialog = dialogs().last();
    EXPECT_EQ(dialog.title, QStringLiteral("Save As  Case Project File"));
    EXPECT_EQ(dialog.file.fileName, QStringLiteral("CasProj1"));
    EXPECT_EQ(dialog.file.initialDir, pictures());
    EXPECT_EQ(dialog.file.filter, QStringLiteral("QLN Label (*.QLN)|*.QLN|"));

    const QString path = pictures() + "/Disc.QLN";
    QByteArray expected = testData("Disc.QLN");
    ASSERT_FALSE(expected.isEmpty());
    // The fixture holds @PICTURES@ where the absolute picture folder goes, so the bytes compare
    // equal on any machine.
    expected.replace("@PICTURES@", pictures().toUtf8());
    EXPECT_EQ(ProfileFile::readFileBytes(path).value_or(QByteArray()), expected);

    const struct {
        const char *name;
        QSize size;
    } bitmaps[] = {{"CasT_Disc.ovp", {270, 270}}, {"CasB_Disc.ovp", {263, 301}}, {"CasE_Disc.ovp", {263, 22}}};
    for (const auto &b : bitmaps) {
        const BmpShape shape = bmpShape(pictures() + "/" + b.name);
        EXPECT_EQ(shape.bits, 24) << b.name;
        EXPECT_EQ(shape.size, b.size) << b.name;
    }
    EXPECT_EQ(settings().get("CColors", "oRLock"), QStringLiteral("5"));
    EXPECT_EQ(projectState().open.PathPrj_sav, path);
    // Labpic_sav records the end-label picture, which is the CasE_ file.
    EXPECT_EQ(projectState().open.Labpic_sav, pictures() + "/CasE_Disc.ovp");
    EXPECT_FALSE(c.DirtyFlag);
    EXPECT_EQ(plays("Savefile"), 1);

    // The project stays open: Save rewrites the same file and pictures.
    projects.saving.UpdateSaveMenu();
    // Once a complete project with existing files is open, Save is offered.
    EXPECT_TRUE(mnuSave.isEnabled());
    // Only the top picture changes, so the rewritten bitmap turns yellow while the project file's
    // bytes stay as first saved.
    c.picTpictureB->canvas().setPicture(solidPicture({270, 270}, Qt::yellow));
    c.DirtyFlag = true;
    projects.saving.mnuSave_Click();
    EXPECT_FALSE(c.DirtyFlag);
    EXPECT_EQ(QColor(QImage(pictures() + "/CasT_Disc.ovp").pixel(3, 3)), QColor(Qt::yellow));
    EXPECT_EQ(ProfileFile::readFileBytes(path).value_or(QByteArray()), expected);
}

TEST_F(ProjectCommandsTest, SaveAsOverAFileKeepsItsPicturesOnlyWhereTheyBelong)
{
    // storedTop is the top picture path already recorded in the file being overwritten. writtenTop
    // is where the save is expected to put the picture.
    struct Case {
        QString storedTop;
        QString writtenTop;
    };
    const QString beside = tempPath("mine/CasT_Old.ovp");
    // A stored path is kept when it lies in the pictures folder or beside the project file. An
    // empty path, a foreign folder, or a path climbing out through .. falls back to a new
    // CasT_Over.ovp in the pictures folder.
    const Case cases[] = {
        {pictures() + "/CasT_Old.ovp", pictures() + "/CasT_Old.ovp"},
        {beside, beside},
        {QString(), pictures() + "/CasT_Over.ovp"},
        {tempPath("outside/CasT_Old.ovp"), pictures() + "/CasT_Over.ovp"},
        {pictures() + "/../../CasT_Old.ovp", pictures() + "/CasT_Over.ovp"},
    };
    QDir().mkpath(tempPath("mine"));
    QDir().mkpath(tempPath("outside"));
    for (const Case &k : cases) {
        const QString path = tempPath("mine/Over.QLN");
        // crums18 in the QLN_FILE section holds the top picture path. The Other section must
        // survive the overwrite.
        writeFile(path, ("[Other]\r\nkeep=1\r\n[QLN_FILE]\r\ncrums18=" + k.storedTop + "\r\n").toUtf8());
        // The text answers the save dialog, and Yes answers the question about overwriting the
        // existing file.
        dialogs().queue({Answer::text(path), Answer::button(vbYes)});
        projects.saving.mnuSaveAs_Click();
        EXPECT_EQ(projectState().open.Toppic_sav, k.writtenTop) << k.storedTop.toStdString();
        EXPECT_TRUE(QFile::exists(k.writtenTop)) << k.storedTop.toStdString();
        EXPECT_EQ(ProfileFile(*ProfileFile::readFileBytes(path)).read("Other", "keep", ""), QStringLiteral("1"));
        // The picture is removed so the next case cannot pass on a file left over from this one.
        QFile::remove(k.writtenTop);
    }
    // Neither refused stored path gets a picture written to it.
    EXPECT_FALSE(QFile::exists(tempPath("outside/CasT_Old.ovp")));
    EXPECT_FALSE(QFile::exists(tempPath("CasT_Old.ovp")));
}

TEST_F(ProjectCommandsTest, FailedOrCancelledSavesLeaveTheDesignChanged)
{
    makeRockDisc();
    // Save with the project file deleted behind the program's back.
    projectState().open = {tempPath("gone.QLN"), pictures() + "/CasT_g.ovp", pictures() + "/CasB_g.ovp",
                           pictures() + "/CasE_g.ovp"};
    // OK dismisses the error message the failed save shows.
    dialogs().queue(Answer::button(vbOK));
    projects.saving.mnuSave_Click();
    EXPECT_EQ(dialogs().last().text, QStringLiteral("There was an error Loading please report this errorERROR#  53"));
    EXPECT_TRUE(c.DirtyFlag);
    // Save is forced on first, so that UpdateSaveMenu visibly turns it off for a project whose
    // file is gone.
    mnuSave.setEnabled(true);
    projects.saving.UpdateSaveMenu();
    EXPECT_FALSE(mnuSave.isEnabled());

    // Save As into a folder that is not there: the number, and why under it.
    dialogs().queue({Answer::text(tempPath("no/such/x.QLN")), Answer::button(vbOK)});
    projects.saving.mnuSaveAs_Click();
    EXPECT_EQ(dialogs().last().text.toStdString(), ("76\r\nThe file " + tempPath("no/such/x.QLN") +
                                                    " could not be written: the folder it goes into is not there.")
                                                       .toStdString());
    EXPECT_TRUE(c.DirtyFlag);
    EXPECT_EQ(settings().get("CColors", "oRLock"), QStringLiteral("1")); // as the proposal left it

    // Cancel in the dialog changes nothing, but the picture search that asked
    // for the save gets its turn back.
    projectState().open = {"/p/a.QLN", "/p/t", "/p/b", "/p/e"};
    // -1 marks a search waiting for the save to finish. The command sets it back to 0 even when
    // the dialog is cancelled.
    projectState().ReturnToPictureSearch = -1;
    dialogs().queue(Answer::cancel());
    projects.saving.mnuSaveAs_Click();
    EXPECT_EQ(projectState().open.PathPrj_sav, QStringLiteral("/p/a.QLN"));
    EXPECT_TRUE(c.DirtyFlag);
    EXPECT_EQ(projectState().ReturnToPictureSearch, 0);
}

// A save that the picture search asked for, cut short by an end asked from
// outside (a signal: its dialog is cancelled unseen), leaves the search
// minimised: nothing comes back on screen just before the program goes.
TEST_F(ProjectCommandsTest, ASaveCutShortByAnEndFromOutsideLeavesThePictureSearchMinimised)
{
    QWidget search;
    search.setObjectName(QStringLiteral("frmDvPicQLN"));
    // The search form is registered under the name the commands look for, and minimised before the
    // save starts.
    Forms::instance().show(&search);
    search.showMinimized();
    projectState().ReturnToPictureSearch = -1;
    EndFromOutside end;
    // An end is asked for before the save, so the save dialog is cancelled without being shown.
    end.ask();
    projects.saving.mnuSaveAs_Click();
    // Any restore of the search form that was queued gets to run before its state is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(search.isMinimized());
    EXPECT_EQ(projectState().ReturnToPictureSearch, 0);
    // The form lives on the stack, so it must be unregistered before it is destroyed.
    Forms::instance().remove(&search);
}

TEST_F(ProjectCommandsTest, SaveAsTemplateWritesTheTemplateAndLeavesTheOpenProject)
{
    makeRockDisc();
    projectState().open.PathPrj_sav = "/home/me/open.QLN";
    // The answer has no extension. The check below reads Disc.OVT, so the template extension is
    // appended.
    dialogs().queue(Answer::text(programPath("Templates/Disc")));

    projects.saving.SaveTemplateAs();

    EXPECT_EQ(dialogs().last().title, QStringLiteral("Save As Orvanta Template File"));
    EXPECT_EQ(dialogs().last().file.fileName, QStringLiteral("Template1"));
    const QByteArray bytes = ProfileFile::readFileBytes(programPath("Templates/Disc.OVT")).value_or(QByteArray());
    EXPECT_TRUE(bytes.startsWith("[ORVANTA_TEMPLATE_FILE]\r\ncrums0=If you modify or edit this file your Computer "
                                 "could Crash, These are settings for Orvanta Template Files. Warning - DO NOT "
                                 "MODIFY!\r\n"));
    // crums1 holds the end-label title, quoted so that its leading and trailing spaces survive.
    EXPECT_TRUE(bytes.contains("crums1=\" Rock Disc \"\r\n"));
    EXPECT_EQ(bmpShape(programPath("Templates/TplE_Disc.ovptmp")).size, QSize(263, 22));
    EXPECT_EQ(projectState().open.PathPrj_sav, QStringLiteral("/home/me/open.QLN"));
    EXPECT_FALSE(c.DirtyFlag);
    // The template save sets oRLockT, plays no Savefile sound, and leaves the open project path
    // unchanged.
    EXPECT_EQ(settings().get("CColors", "oRLockT"), QStringLiteral("1"));
    EXPECT_EQ(plays("Savefile"), 0);
}

TEST_F(ProjectCommandsTest, AHandWrittenProjectOpensIntoTheDesigner)
{
    QDir().mkpath(tempPath("mine"));
    // The top picture, 100x50, sits beside the project file rather than in the pictures folder.
    // The bottom picture is in the pictures folder.
    solidPicture({100, 50}, Qt::red).save(tempPath("mine/CasT_Hand.ovp"), "BMP");
    solidPicture({263, 301}, Qt::green).save(pictures() + "/CasB_Hand.ovp", "BMP");
    QByteArray hand = testData("Hand.QLN");
    ASSERT_FALSE(hand.isEmpty());
    hand.replace("@PICTURES@", pictures().toUtf8());
    const QString path = writeFile(tempPath("mine/Hand.QLN"), hand);
    QStringList sizeWhenTitled;
    // Records the font size at each title change, to show that the format is applied before the
    // title.
    QObject::connect(c.endLabels, &EndLabelFormat::titleChanged, &client, [&](const QString &title) {
        sizeWhenTitled << title.trimmed() + "@" + QString::number(c.endLabels->font().size);
    });
    // A pushed undo picture and a clean flag let the checks below show that opening empties the
    // Top stack and leaves the design clean.
    undoStore().PushUndoTop(solidPicture({270, 270}, Qt::black));
    c.DirtyFlag = false;
    // The end-label path in the fixture does not exist on disk, so opening warns about it.
    const QString gone = QStringLiteral("C:\\Program Files\\Orvanta\\CaseProjects\\CasE_Gone.ovp");
    const QString warning =
        "There was an Error Opening a Case Project one of  \r\nthe Paths to a Picture File could not "
        "be found at: \r\n" +
        gone +
        "\r\nPlease check to see if this file was renamed or moved "
        "\r\nYou should restore this file or resave this project.";
    // The path answers the open dialog, and the two OKs dismiss the two warnings that follow.
    dialogs().queue({Answer::text(path), Answer::button(vbOK), Answer::button(vbOK)});

    projects.opening.mnuOpen_Click();

    EXPECT_EQ(dialogs().prompts()[0].title, QStringLiteral("Open Case Project"));
    ASSERT_EQ(dialogs().prompts().size(), 3);
    for (int i : {1, 2}) {
        EXPECT_EQ(dialogs().prompts()[i].text, warning);
        EXPECT_EQ(dialogs().prompts()[i].title, QStringLiteral("Error (53) Opening a Case Project"));
        EXPECT_EQ(dialogs().prompts()[i].style, vbOKOnly + vbExclamation + vbSystemModal);
    }
    EXPECT_EQ(c.endLabels->title(), QStringLiteral(u"  Café Tunes  "));
    EXPECT_EQ(sizeWhenTitled, QStringList({QStringLiteral(u"Café Tunes@12")})); // the title comes after its format
    EXPECT_EQ(c.endLabels->font(), (EndLabelFont{QStringLiteral("Liberation Serif"), true, false, 12}));
    EXPECT_EQ(c.endLabels->alignment(), EndLabelAlignment::Center);
    EXPECT_FALSE(c.endLabels->opaque());
    EXPECT_EQ(c.lbl1[5]->backColor(), BgrColor(65280));
    EXPECT_EQ(c.lbl1[1]->foreColor(), BgrColor(16711680));
    EXPECT_TRUE(gradientSettings().EndLabelGradient);
    EXPECT_TRUE(gradientSettings().GradientDefined);
    EXPECT_EQ(gradientSettings().GradientPattern, 2);
    // The top picture came from beside the project, smaller than its panel.
    EXPECT_EQ(c.picTpictureB->image().size(), QSize(270, 270));
    EXPECT_EQ(colourAt(c.picTpictureB), QColor(Qt::red));
    EXPECT_EQ(colourAt(c.picTpictureB, 150, 150), QColor(Qt::white));
    EXPECT_EQ(colourAt(c.picDPictureB), QColor(Qt::green));
    // The end-label panels stay white because their picture could not be found, but its path is
    // still recorded below.
    EXPECT_EQ(colourAt(c.pic[4]), QColor(Qt::white));
    EXPECT_EQ(colourAt(c.pic[5]), QColor(Qt::white));
    EXPECT_FALSE(c.DirtyFlag);
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Top));
    EXPECT_EQ(projectState().open.PathPrj_sav, path);
    EXPECT_EQ(projectState().open.Toppic_sav, tempPath("mine/CasT_Hand.ovp"));
    EXPECT_EQ(projectState().open.Labpic_sav, gone);
}

TEST_F(ProjectCommandsTest, ADesignFileThatCannotBeReadChangesNothing)
{
    c.endLabels->setTitle("Mine");
    c.DirtyFlag = true;
    const struct {
        QString path;
        bool isTemplate;
        QString message;
    } cases[] = {
        {tempPath("none.QLN"), false, "ERROR 53There was an internal Error Loading"},
        {tempPath(), true, "ERROR 53There was an internal Error Loading"},
    };
    for (const auto &k : cases) {
        // The design is dirty, so the save prompt appears first, and No lets the open go ahead and
        // fail.
        answerPromptWith(&frmSaveOpt::cmdNo);
        dialogs().queue(Answer::button(vbOK));
        EXPECT_FALSE(projects.opening.OpenProjectOrTemplate(k.path, k.isTemplate));
        EXPECT_EQ(dialogs().last().text, k.message);
        EXPECT_EQ(c.endLabels->title(), QStringLiteral("Mine"));
        EXPECT_EQ(projectState().open.PathPrj_sav, QString());
        // The flag is set again so the prompt appears in the next case as well.
        c.DirtyFlag = true;
    }
}

TEST_F(ProjectCommandsTest, TheTemplateAndCommandLineReadersNameThemselvesInTheirMessages)
{
    const QString gone = QStringLiteral("C:\\Gone\\Pic.ovp");
    // crums18 points at a picture that does not exist, once in a template and once in a project.
    const QString template_ = writeFile(tempPath("Gone.OVT"), "[ORVANTA_TEMPLATE_FILE]\r\ncrums18=" + gone.toUtf8());
    const QString project = writeFile(tempPath("Gone.QLN"), "[QLN_FILE]\r\ncrums18=" + gone.toUtf8());
    const auto missing = [&](const char *firstLine) {
        return QLatin1String(firstLine) + "\r\nthe Paths to a Picture File could not be found at: \r\n" + gone +
               "\r\nPlease check to see if this file was renamed or moved \r\n"
               "You should restore this file or resave this project.";
    };
    const struct {
        const char *name;
        std::function<void()> open;
        QString text;
        QString title;
    } cases[] = {
        {"template not there",
         [&] {
             dialogs().queue(Answer::text(tempPath("none.OVT")));
             projects.opening.OpenTemplateDialog();
         },
         "ERROR 53There was an internal Error Loading a Template File", "Orvanta"},
        {"template picture not there",
         [&] {
             dialogs().queue(Answer::text(template_));
             projects.opening.OpenTemplateDialog();
         },
         missing("There was an Error Opening a Template File one of  "), "Error (53) Opening a Template File"},
        {"command-line picture not there", [&] { projects.opening.OpenProjectOrTemplate(project, false); },
         missing("There was an Error Opening a Project one of  "), "Error (53) Opening Project Fa"},
    };
    // Every message is answered with OK. Clearing before each case makes last() belong to that
    // case.
    dialogs().setDefault(Answer::button(vbOK));
    for (const auto &k : cases) {
        dialogs().clear();
        k.open();
        ASSERT_FALSE(dialogs().prompts().isEmpty()) << k.name;
        EXPECT_EQ(dialogs().last().text, k.text) << k.name;
        EXPECT_EQ(dialogs().last().title, k.title) << k.name;
    }
}

TEST_F(ProjectCommandsTest, ValuesThatDoNotConvertAreReportedAndTheRestIsOpened)
{
    const QString path =
        writeFile(tempPath("odd.QLN"), "[QLN_FILE]\r\ncrums1=\"Odd\"\r\ncrums14=2\r\ncrums17=blue\r\n");
    dialogs().setDefault(Answer::button(vbOK));

    EXPECT_TRUE(projects.opening.OpenProjectOrTemplate(path, false));

    QStringList messages;
    for (const Prompt &p : dialogs().prompts())
        messages << p.text;
    // One message per failing value, in file order, and opening still succeeds with the rest.
    EXPECT_EQ(messages, QStringList({"ERROR 380There was an internal Error Loading",
                                     "ERROR 13There was an internal Error Loading"}));
    EXPECT_EQ(c.endLabels->title(), QStringLiteral("Odd"));
    EXPECT_FALSE(c.DirtyFlag);
}

TEST_F(ProjectCommandsTest, TemplatesOpenWithoutBecomingTheOpenProject)
{
    makeRockDisc();
    dialogs().queue(Answer::text(programPath("Templates/Rock")));
    // Saves the Rock Disc design as a template first, so there is a template to open.
    projects.saving.SaveTemplateAs();
    projectState().open = {"/p/a.QLN", "/p/t", "/p/b", "/p/e"};
    mnuSave.setEnabled(true);
    c.endLabels->setTitle("other");

    dialogs().queue(Answer::text(programPath("Templates/Rock.OVT")));
    // Menu item 2 opens a dialog titled "Open Template File". Opening that way clears the open
    // project, disables Save and plays the Openfile sound.
    projects.mnuTemplates_Click(2);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Open Template File"));
    EXPECT_EQ(c.endLabels->title(), QStringLiteral(" Rock Disc "));
    EXPECT_EQ(projectState().open.PathPrj_sav, QString());
    EXPECT_FALSE(mnuSave.isEnabled());
    EXPECT_EQ(plays("Openfile"), 1);

    // From the command line the open project stays as it was.
    projectState().open = {"/p/a.QLN", "/p/t", "/p/b", "/p/e"};
    // Opening a template from the command line loads its pictures but leaves the open project
    // record as it was.
    EXPECT_TRUE(projects.opening.OpenProjectOrTemplate(programPath("Templates/Rock.OVT"), true));
    EXPECT_EQ(projectState().open.Toppic_sav, QStringLiteral("/p/t"));
    EXPECT_EQ(colourAt(c.picTpictureB), QColor(Qt::red));
}

TEST_F(ProjectCommandsTest, ThePromptShowsWhetherSaveCanRewriteTheOpenProject)
{
    QStringList seen;
    c.DirtyFlag = true;
    answerPromptWith(nullptr, &seen);
    // The close box gives 2 and Cancel gives 3. Before any project is saved, the banner points to
    // SaveAs and Save is disabled.
    EXPECT_EQ(projects.showSaveOpt(), 2); // the close box answers No
    EXPECT_EQ(seen, QStringList({"Select SaveAs to save your new project", "Current Project File;", "Save off"}));
    EXPECT_EQ(plays("AskToSave"), 1);

    makeRockDisc();
    dialogs().queue(Answer::text(pictures() + "/Disc.QLN"));
    // After Save As, the prompt names the project path and enables Save.
    projects.saving.mnuSaveAs_Click();
    seen.clear();
    answerPromptWith(&frmSaveOpt::cmdCan, &seen);
    EXPECT_EQ(projects.showSaveOpt(), 3);
    EXPECT_EQ(seen, QStringList({"Select Save to save your work", pictures() + "/Disc.QLN", "Save on"}));
}

TEST_F(ProjectCommandsTest, TheBannerTakesItsTimingBeforeItsEffect)
{
    struct Case {
        bool projectOpen;
        int timing;
    };
    // Without an open project the banner uses kSaveAsTiming; with one it uses kSaveTiming.
    for (const Case &k : {Case{false, frmSaveOpt::kSaveAsTiming}, Case{true, frmSaveOpt::kSaveTiming}}) {
        if (k.projectOpen) {
            makeRockDisc();
            dialogs().queue(Answer::text(pictures() + "/Disc.QLN"));
            projects.saving.mnuSaveAs_Click();
        }
        // Form_Load is called directly on a prompt that is not shown, with callbacks that do
        // nothing.
        frmSaveOpt prompt({[] { return 0; }, [] {}});
        prompt.Form_Load();
        EXPECT_TRUE(prompt.banner->effectOn());
        EXPECT_EQ(prompt.banner->timing(), k.timing);
    }
}

TEST_F(ProjectCommandsTest, EveryAnswerOfThePromptDecidesWhetherNewGoesOn)
{
    struct Case {
        const char *name;
        QPushButton *frmSaveOpt::*button;
        QList<Answer> dialogAnswers;
        bool renewed;
        bool dirtyAfter;
    };
    // renewed means New went ahead and reset the title to "QLN". Only No and a completed Save As
    // let it go on.
    const Case cases[] = {
        {"No", &frmSaveOpt::cmdNo, {}, true, false},
        {"Cancel", &frmSaveOpt::cmdCan, {}, false, true},
        {"SaveAs then cancel", &frmSaveOpt::cmdSaveAs, {Answer::cancel()}, false, true},
        {"SaveAs", &frmSaveOpt::cmdSaveAs, {Answer::text(tempPath("saved.QLN"))}, true, false},
        {"Save that fails", &frmSaveOpt::cmdSave, {Answer::button(vbOK)}, false, true},
    };
    for (const Case &k : cases) {
        makeRockDisc();
        // None of these files exist, so a Save from the prompt always fails with the Missing Files
        // message.
        projectState().open = {tempPath("gone.QLN"), tempPath("CasT_g.ovp"), tempPath("CasB_g.ovp"),
                               tempPath("CasE_g.ovp")};
        for (const Answer &a : k.dialogAnswers)
            dialogs().queue(a);
        // Save is offered only for a complete project: force the button on to see it fail.
        onModal([&k](QWidget *window) {
            auto *prompt = static_cast<frmSaveOpt *>(window);
            prompt->cmdSave->setEnabled(true);
            (prompt->*k.button)->click();
        });
        projects.mnuFile3_Click();
        EXPECT_EQ(c.endLabels->title() == QLatin1String("QLN"), k.renewed) << k.name;
        EXPECT_EQ(c.DirtyFlag, k.dirtyAfter) << k.name;
        // Every queued answer must be used, which shows each path asked exactly the questions
        // listed.
        EXPECT_EQ(dialogs().unansweredCount(), 0) << k.name;
    }
    EXPECT_EQ(dialogs().prompts().last().text, QStringLiteral("There was an error Saving; Missing Files ERROR#  53"));
}

TEST_F(ProjectCommandsTest, ASaveFromThePromptThatFailsOtherwiseAsksForAReport)
{
    makeRockDisc();
    // The project file is there, the folder its new pictures go to is not.
    QDir(pictures()).removeRecursively();
    // The project file exists but the pictures folder is removed, so the save fails with a
    // different number and asks for a report.
    projectState().open = {writeFile(tempPath("here.QLN"), "[QLN_FILE]\r\n"), "", "", ""};
    dialogs().queue(Answer::button(vbOK));
    onModal([](QWidget *window) {
        auto *prompt = static_cast<frmSaveOpt *>(window);
        prompt->cmdSave->setEnabled(true);
        prompt->cmdSave->click();
    });

    projects.mnuFile3_Click();

    EXPECT_EQ(dialogs().last().text, QStringLiteral("There was an error Saving please report this errorERROR#  76"));
    EXPECT_TRUE(c.DirtyFlag);
    EXPECT_EQ(c.endLabels->title(), QStringLiteral(" Rock Disc "));
}

TEST_F(ProjectCommandsTest, NewStartsABlankDesignAndKeepsTheFormat)
{
    makeRockDisc();
    // A clean design lets New go ahead without showing the prompt.
    c.DirtyFlag = false;
    c.endLabels->setSize(9);
    gradientSettings().GradientPattern = 3;
    gradientSettings().EndLabelGradient = true;
    c.lbl1[4]->setBackColor(BgrColor(0x00FF00));
    projectState().open = {"/p/a.QLN", "/p/t", "/p/b", "/p/e"};
    undoStore().PushUndoBottom(solidPicture({263, 301}, Qt::black));

    projects.mnuFile3_Click();

    // New resets the title, the colours, the pictures, the open path and the Bottom undo stack. It
    // keeps the alignment, the font size and EndLabelGradient, while GradientPattern returns to 7.
    EXPECT_EQ(c.endLabels->title(), QStringLiteral("QLN"));
    EXPECT_EQ(colourAt(c.picTpictureB), QColor(Qt::white));
    EXPECT_EQ(colourAt(c.picDPictureB), QColor(Qt::white));
    EXPECT_EQ(colourAt(c.pic[4]), QColor(Qt::white));
    EXPECT_EQ(colourAt(c.pic[5]), QColor(Qt::white));
    EXPECT_EQ(c.lbl1[4]->backColor(), BgrColor(0xFFFFFF));
    EXPECT_EQ(c.lbl1[0]->foreColor(), BgrColor(0));
    EXPECT_EQ(c.picTpictureB->image().size(), QSize(270, 270));
    EXPECT_EQ(projectState().open.PathPrj_sav, QString());
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Bottom));
    EXPECT_FALSE(c.DirtyFlag);
    EXPECT_EQ(c.endLabels->alignment(), EndLabelAlignment::Center);
    EXPECT_EQ(c.endLabels->font().size, 9);
    EXPECT_EQ(gradientSettings().GradientPattern, 7);
    EXPECT_TRUE(gradientSettings().EndLabelGradient);
}

TEST_F(ProjectCommandsTest, EscapeLeavesThePromptOpenAndItsCloseBoxAnswersNo)
{
    makeRockDisc();
    bool openAfterEscape = false;
    onModal([&openAfterEscape](QWidget *window) {
        // A QPointer notices if Escape or the close box has deleted the prompt.
        const QPointer<QWidget> prompt = window;
        prompt->show();
        QApplication::setActiveWindow(prompt);
        ASSERT_TRUE(QTest::qWaitForWindowActive(prompt));
        // The key goes to the focused widget when there is one, since that is where a real key
        // press would arrive.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : prompt.data(), Qt::Key_Escape);
        openAfterEscape = prompt && prompt->isVisible();
        if (!prompt)
            return;
        // What the window system sends when its close box is pressed.
        QCloseEvent closeBox;
        // A close event sent to the window handle imitates the close box, and it answers No.
        QApplication::sendEvent(prompt->windowHandle(), &closeBox);
        EXPECT_TRUE(!prompt || !prompt->isVisible());
    });

    projects.mnuFile3_Click();

    EXPECT_TRUE(openAfterEscape);
    // No lets New go ahead, so the design is reset and left clean.
    EXPECT_EQ(projectState().DialogAnswer, kAnswerNo);
    EXPECT_EQ(c.endLabels->title(), QStringLiteral("QLN"));
    EXPECT_FALSE(c.DirtyFlag);
}

TEST_F(ProjectCommandsTest, NoThenACancelledOpenDialogKeepsTheChangesMarked)
{
    c.endLabels->setTitle("Mine");
    c.DirtyFlag = true;
    answerPromptWith(&frmSaveOpt::cmdNo);
    // Cancelling the open dialog after No must not clear the flag or the title.
    dialogs().queue(Answer::cancel());
    projects.opening.mnuOpen_Click();
    EXPECT_TRUE(c.DirtyFlag);
    EXPECT_EQ(c.endLabels->title(), QStringLiteral("Mine"));
}

TEST(SavePromptRuleTest, TheAnswerAndTheSaveOutcomeDecide)
{
    struct Case {
        int answer;
        bool dirtyAfterPrompt;
        bool goesOn;
        bool dirty;
    };
    // No always goes on and clears the flag. Save and SaveAs go on only when the save cleared the
    // flag. Cancel never goes on and leaves the flag set, even if it was clear.
    const Case cases[] = {
        {kAnswerNo, true, true, false},      {kAnswerSave, false, true, false},  {kAnswerSave, true, false, true},
        {kAnswerSaveAs, false, true, false}, {kAnswerSaveAs, true, false, true}, {kAnswerCancel, false, false, true},
    };
    for (const Case &k : cases) {
        bool dirty = k.dirtyAfterPrompt;
        EXPECT_EQ(goOnAfterSavePrompt(k.answer, dirty), k.goesOn) << k.answer;
        EXPECT_EQ(dirty, k.dirty) << k.answer;
    }
}

TEST(SavePromptRuleTest, SaveIsOfferedForACompleteProjectWhoseFilesExist)
{
    struct Case {
        OpenProject project;
        bool current;
        bool offered;
    };
    // Any path containing "gone" counts as missing. Every other path counts as present.
    const auto exists = [](const QString &path) { return !path.contains(QLatin1String("gone")); };
    const Case cases[] = {
        {{}, true, false},
        {{" /p/a.QLN ", "/p/top", "/p/bot", "/p/end"}, false, true},
        {{"/p/a.QLN", "/p/to", "/p/bot", "/p/end"}, false, false}, // exactly 5 keeps it off
        {{"/p/a.QLN", "/p/to", "/p/bot", "/p/end"}, true, true},   // and on
        {{"/p/a.QLN", "/p/top", "/gone/bot", "/p/end"}, true, false},
    };
    for (const Case &k : cases) {
        OpenProject project = k.project;
        EXPECT_EQ(saveOffered(project, k.current, exists), k.offered) << project.PathPrj_sav.toStdString();
        EXPECT_EQ(project.PathPrj_sav, k.project.PathPrj_sav.trimmed());
    }
}

} // namespace
} // namespace orv::test
