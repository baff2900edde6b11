/*
 * Tests the main designer window: loading from settings and the command line, the exit paths that
 * write settings and the font list file, menus and shortcuts, painting, undo, the side panel and
 * the helper windows. RecordingNeighbours logs each request the window makes of its neighbours as
 * a line in calls and answers from its fields. MainWindowTest resets the global stores the window
 * shares with other forms, fixes the font list and keeps the window in one pointer that each test
 * starts and resets. Most tests first store CColors sTips "0", which leaves "tip" out of the
 * recorded calls.
 */
#include "shell/ui/frmQuillon.h"
#include "common/MainWindowNeighbours.h"
#include "common/ResourceCursor.h"
#include "common/ui/ExitAll.h"
#include "designer/ColorBarDefaults.h"
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/frmPicundo.h"
#include "icons/ui/PictureSearchPreviews.h"
#include "icons/ui/frmDvPicQLN.h"
#include "icons/ui/frmIconV.h"
#include "paint/GradientSettings.h"
#include "paint/ui/picScroll.h"
#include "platform/AtomicFileFaults.h"
#include "platform/Canvas.h"
#include "platform/Images.h"
#include "platform/NobodyAnswers.h"
#include "platform/Platform.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/VbRuntime.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"
#include "projects/ProjectState.h"
#include "shell/ui/DesignerTools.h"
#include "shell/ui/MenuStates.h"
#include "shell/ui/PictureMenuCommands.h"
#include "shell/ui/ReservedMenuItems.h"
#include "shell/ui/ToolsMenuView.h"
#include "support/OutsideFiles.h"
#include "support/PlatformFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <cerrno>

namespace orv::test {
namespace {

// Records what the main window asks of its neighbours.
class RecordingNeighbours : public MainWindowNeighbours {
  public:
    QStringList calls;
    // The answer returned from the save prompt; DontSave lets an exit go on without a save.
    int saveAnswer = DontSave;
    // Runs inside the save prompt before the answer is returned, so a test can change the window
    // as a save or an outside request would.
    std::function<void()> onSave;
    std::function<void()> onOpen;

    // The results returned for an open and a print, which the command-line tests vary.
    bool opens = true;
    bool prints = true;

    bool OpenProjectOrTemplate(const QString &path, bool asTemplate) override
    {
        // Records "template " or "project " and the path. onOpen may throw, which is how a load
        // error is planted.
        calls << (asTemplate ? QStringLiteral("template ") : QStringLiteral("project ")) + path;
        if (onOpen)
            onOpen();
        return opens;
    }
    int showSaveOpt() override
    {
        calls << QStringLiteral("save prompt");
        if (onSave)
            onSave();
        return saveAnswer;
    }
    void showPictureViewer(const QString &path) override { calls << QStringLiteral("viewer ") + path; }
    bool asPrtunld() override
    {
        calls << QStringLiteral("print");
        return prints;
    }
    // The preview number is recorded, so a /v start shows up as "preview 1".
    void showPrintPreview(int whPreview) override { calls << QStringLiteral("preview %1").arg(whPreview); }
    void RegisterAtStartup() override { calls << QStringLiteral("register"); }
    void showTipOfTheDay() override { calls << QStringLiteral("tip"); }
};

class MainWindowTest : public PlatformFixture {
  protected:
    MainWindowTest()
    {
        // The designer's run state outlives a window, and so does the final
        // exit's mark, which a window closing would take for an end under
        // way: each test starts them afresh.
        ExitAllFlag = 0;
        // The undo history, the paint tool state and the exit flag are global, so a test that left
        // them changed would change the next test's start.
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
        // Two of the three families carry the true flag. The tests expect QLNFts 0 to be "2" and
        // the font list file to name just those two, in sorted order.
        fonts().setFamilies({{QStringLiteral("Liberation Sans"), true},
                             {QStringLiteral("Fixed"), false},
                             {QStringLiteral("DejaVu Serif"), true}});
    }

    frmQuillon &start(const QStringList &arguments = {})
    {
        // The new window is built before the assignment destroys the old one, so for a moment both
        // exist.
        window = std::make_unique<frmQuillon>(CommandLine::parse(arguments), neighbours);
        window->Load();
        return *window;
    }

    // Reserved, Paint tools on popup, Show Paint Tools and five items: eight
    // items, which the Tools menu shows in two columns of four.
    frmQuillon &startWithShortToolsList()
    {
        settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
        const QStringList stored = {"1Reserved", "1Paint tools on popup", "2Show Paint Tools", "0Icon Bar"};
        // Entries 0 to 3 come from the list above, and keys 4 to 8 get "1Item 4" to "1Item 8", all
        // with state 1.
        for (int i = 0; i <= 8; ++i)
            settings().save(QStringLiteral("CCRMs"), QString::number(i),
                            i < 4 ? stored[i] : QStringLiteral("1Item %1").arg(i));
        return start();
    }

    QString setting(const char *section, const QString &key) { return settings().get(QLatin1String(section), key); }

    RecordingNeighbours neighbours;
    // Tests that loop call reset() after each case, so the next start does not meet the previous
    // window.
    std::unique_ptr<frmQuillon> window;
};

TEST_F(MainWindowTest, FirstStartSetsTheDesignStartStateAndItsSettings)
{
    // Set to 2 before the start; a first start is expected to leave it at 7.
    gradientSettings().GradientPattern = 2;
    frmQuillon &w = start();

    EXPECT_EQ(w.txt[0]->text(), QStringLiteral(" Master CD "));
    EXPECT_EQ(w.lbl1[0]->caption(), QStringLiteral(" Master CD "));
    EXPECT_EQ(w.lbl1[1]->caption(), QStringLiteral(" Master CD "));
    // The measuring label holds the title too: printing prints its caption.
    EXPECT_EQ(w.lbl1[2]->caption(), QStringLiteral(" Master CD "));
    EXPECT_TRUE(w.lbl1[0]->font().bold());
    EXPECT_EQ(w.lbl1[0]->font().pointSizeF(), 12.0);
    EXPECT_EQ(w.lbl1[2]->font().pointSizeF(), 14.0);
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_TRUE(w.mnufntboldt->isChecked());
    EXPECT_FALSE(w.Check2->isChecked());
    EXPECT_TRUE(w.OptFS[14]->isChecked());
    EXPECT_TRUE(w.OptLT1[1]->isChecked());
    EXPECT_TRUE(w.opt1->isChecked());
    EXPECT_FALSE(w.DirtyFlag);
    EXPECT_TRUE(w.isVisible());
    // The two panels' pictures are created at their fixed sizes, 270 by 270 and 263 by 301.
    EXPECT_EQ(w.picTpictureB->image().size(), QSize(270, 270));
    EXPECT_EQ(w.picDPictureB->image().size(), QSize(263, 301));

    const auto defaults = defaultColorBar();
    // Each of the 27 colour labels must take defaultColorBar's value in order.
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(w.lblDrwcolor[i]->backColor(), defaults[i]) << "colour " << i;
    // BgrColor keeps red in the low byte, so 0x0000FF is pure red.
    EXPECT_EQ(w.lblc[12], BgrColor(0x0000FF));

    // A first start writes defaults into the CCF, QLNFts, CColors NPFA, CCRMs and CCRM sections.
    EXPECT_EQ(setting("CCF", QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(setting("QLNFts", QStringLiteral("0")), QStringLiteral("2")); // the two TrueType families
    EXPECT_EQ(setting("CColors", QStringLiteral("NPFA")), QStringLiteral("2"));
    EXPECT_EQ(setting("CCRMs", QStringLiteral("0")), QStringLiteral("1Reserved"));
    EXPECT_EQ(setting("CCRM", QStringLiteral("0")), QStringLiteral("1"));
    // With no sTips stored, the tip is shown before the registration.
    EXPECT_EQ(neighbours.calls, QStringList({QStringLiteral("tip"), QStringLiteral("register")}));
    EXPECT_FALSE(w.tmrExiting.isActive());
    EXPECT_EQ(gradientSettings().GradientPattern, 7);
    EXPECT_FALSE(w.mnuExit->icon().isNull());
    EXPECT_FALSE(w.mnuOpen->icon().isNull());
}

TEST_F(MainWindowTest, StoredStateIsTakenAndBadValuesAreSafe)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("HBT"), QStringLiteral("2"));
    settings().save(QStringLiteral("CColors"), QStringLiteral("FNB"), QStringLiteral("False"));
    settings().save(QStringLiteral("CColors"), QStringLiteral("FSZ"), QStringLiteral("10"));
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    // CCF 0 holds 255, that is 0x0000FF, so colour label 0 must come out red.
    settings().save(QStringLiteral("CCF"), QStringLiteral("0"), QStringLiteral("255"));
    // A popup group stored as "abc" is not a number; it must leave group 0 chosen and raise no
    // prompt.
    settings().save(QStringLiteral("CCRM"), QStringLiteral("8"), QStringLiteral("abc"));

    frmQuillon &w = start();

    EXPECT_FALSE(w.Check3->isChecked());
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_FALSE(w.mnufntboldt->isChecked());
    EXPECT_TRUE(w.OptFS[10]->isChecked());
    EXPECT_TRUE(w.mnufontsize[10]->isChecked());
    EXPECT_EQ(w.lblDrwcolor[0]->backColor(), BgrColor(0x0000FF));
    EXPECT_TRUE(w.mnuAllM12[0]->isChecked()); // an unknown popup group leaves the first one chosen
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    // sTips "0" drops the tip, so only the registration remains.
    EXPECT_EQ(neighbours.calls, QStringList({QStringLiteral("register")}));
}

TEST_F(MainWindowTest, CommandLineDispatch)
{
    struct Case {
        QStringList arguments;
        QStringList calls;
        bool ends;
        // The open and print results the neighbours give, and the exit code the window must
        // report, default to success.
        bool opens = true;
        bool prints = true;
        int exitCode = 0;
    };
    const Case cases[] = {
        {{"/p", "/home/me/My Discs/rock.QLN"}, {"project /home/me/My Discs/rock.QLN", "print"}, true},
        // A print the printer refused ends the program with a failure status.
        {{"/p", "rock.QLN"}, {"project rock.QLN", "print"}, true, true, false, 1},
        // A design that did not open is neither printed nor previewed.
        {{"/p", "gone.QLN"}, {"project gone.QLN"}, true, false, true, 1},
        {{"/v", "gone.QLN"}, {"project gone.QLN"}, true, false},
        {{"/v", "rock.QLN"}, {"project rock.QLN", "preview 1"}, true},
        {{"/a", "/tmp/a picture.ovp"}, {"viewer /tmp/a picture.ovp"}, true},
        {{"/home/me/My Discs/rock.qln"}, {"project /home/me/My Discs/rock.qln", "register"}, false},
        {{"/var/x.OVT"}, {"template /var/x.OVT", "register"}, false},
    };
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    // Each case starts its own window from the given arguments and checks the recorded calls, the
    // exit code and whether the exit timer runs. /p and /v end the program, and a plain project or
    // template path keeps it open and registers.
    for (const Case &c : cases) {
        neighbours.calls.clear();
        neighbours.opens = c.opens;
        neighbours.prints = c.prints;
        frmQuillon &w = start(c.arguments);
        EXPECT_EQ(neighbours.calls, c.calls) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(w.exitCode(), c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(w.tmrExiting.isActive(), c.ends);
        EXPECT_EQ(w.isVisible(), !c.ends);
        EXPECT_EQ(w.mnuOpen->icon().isNull(), c.ends); // no menu pictures when the program only prints or shows
        // Reset before the next case, so the case's window is gone and the next start is alone.
        window.reset();
    }
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for each paint event and 0 otherwise. Returning false lets every
        // event reach the widget.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(MainWindowTest, ManyFontsShowTheBannerAndAMovingCountWhileTheWindowLoads)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    QList<FontFamily> many;
    // 80000 families make the load long enough to test whether paints get through while List1
    // fills.
    for (int i = 0; i < 80000; ++i)
        many.append({QStringLiteral("Family %1").arg(i), true});
    fonts().setFamilies(many);
    window = std::make_unique<frmQuillon>(CommandLine::parse({}), neighbours);
    PaintCounter banner, bar;
    window->Picture8->installEventFilter(&banner);
    window->Picture1->installEventFilter(&bar);

    window->Load();

    EXPECT_GE(banner.paints, 1);
    // At least one banner paint and ten progress-bar paints must reach the screen during the
    // single Load call.
    EXPECT_GE(bar.paints, 10);
    EXPECT_EQ(window->List1->count(), 80000);
}

TEST_F(MainWindowTest, FileThatIsNoProjectShowsOpenFailAndStays)
{
    dialogs().queue(Answer::button(vbOK));
    // A path without a project extension leads to the Open Fail box, answered by the queued OK;
    // the window stays and still registers.
    frmQuillon &w = start({QStringLiteral("notes.txt")});

    EXPECT_EQ(dialogs().last().title, QStringLiteral("Open Fail"));
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("The file does not seem to be an associated Orvanta project file!"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(neighbours.calls.contains(QStringLiteral("register")));
}

TEST_F(MainWindowTest, LoadErrorIsLoggedAndCancelEndsTheProgram)
{
    // "blue" cannot be read as a number, which must raise error 13, Type mismatch, during the
    // load.
    settings().save(QStringLiteral("CColors"), QStringLiteral("Pwcbc"), QStringLiteral("blue"));
    // Cancel on the internal error box must end the program, which shows as the exit timer
    // running.
    dialogs().queue(Answer::button(vbCancel));

    frmQuillon &w = start();

    EXPECT_EQ(dialogs().last().title, QStringLiteral(" Internal Error"));
    EXPECT_EQ(
        dialogs().last().text,
        QStringLiteral("There was an Internal Error Loading please report this error.\nERROR#  13\nType mismatch"));
    EXPECT_TRUE(w.tmrExiting.isActive());
    QFile log(programPath(QStringLiteral("Errorlog.dat")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(log.readAll());
    // Log lines end in \r\n and name the load routine, the error number, its text and the line
    // number 9.
    EXPECT_TRUE(entry.contains(
        QStringLiteral("Perimeter N: OVLoadMain\r\nError number: 13\r\nType mismatch\r\nError Line: 9\r\n[]")))
        << entry.toStdString();
}

TEST_F(MainWindowTest, LoadErrorDescriptionIsLoggedAsItStands)
{
    // A description may carry a file name with a percent sign and a digit.
    neighbours.onOpen = [] { throw vb::VbError(75, QStringLiteral("Cannot read /cases/100%1 done.QLN")); };
    dialogs().queue(Answer::button(vbCancel));

    start({QStringLiteral("/cases/x.QLN")});

    QFile log(programPath(QStringLiteral("Errorlog.dat")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(log.readAll());
    // A description passed through QString::arg would lose its %1; both the log and the box must
    // hold it unchanged.
    EXPECT_TRUE(entry.contains(QStringLiteral("Error number: 75\r\nCannot read /cases/100%1 done.QLN\r\nError Line: ")))
        << entry.toStdString();
    EXPECT_TRUE(dialogs().last().text.endsWith(QStringLiteral("ERROR#  75\nCannot read /cases/100%1 done.QLN")));
}

TEST_F(MainWindowTest, OldPopupListIsDeletedWithItsNotice)
{
    // An entry at key 44 marks an old popup list; it must be deleted, with the notice box answered
    // by the queued OK.
    settings().save(QStringLiteral("CCRMs"), QStringLiteral("44"), QStringLiteral("1Capture tool"));
    dialogs().queue(Answer::button(vbOK));

    start();

    EXPECT_EQ(dialogs().last().title, QStringLiteral("New Reserved Menu Items"));
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("NOTE:     NOTE:")));
    // Afterwards only key 0 is left, written fresh as "1Reserved".
    EXPECT_EQ(settings().all(QStringLiteral("CCRMs")).size(), 1);
    EXPECT_EQ(setting("CCRMs", QStringLiteral("0")), QStringLiteral("1Reserved"));
}

TEST_F(MainWindowTest, CleanExitWritesTheSettingsInOrderAndTheFontList)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    // The section is emptied after the start, so every key counted below was written by Unload, in
    // Unload's order.
    settings().removeSection(QStringLiteral("CColors"));

    ASSERT_TRUE(w.Unload());

    QStringList keys;
    for (const auto &entry : settings().all(QStringLiteral("CColors")))
        keys << entry.first;
    EXPECT_EQ(keys,
              QStringList({"dfPath", "CC1", "CC2",  "CC3",  "CC4",   "Lopt1", "Lopt2", "FN",    "FNB",   "FNI",
                           "FSZ",    "HBT", "Pres", "TFMT", "PTFSZ", "PTFC0", "PTFC1", "PTFC2", "PTPSZ", "VTPSZ"}));
    // 16777215 is 0xFFFFFF, white, for CC1 and for colour 26 in CCF.
    EXPECT_EQ(setting("CColors", QStringLiteral("CC1")), QStringLiteral("16777215"));
    EXPECT_EQ(setting("CColors", QStringLiteral("FNB")), QStringLiteral("True"));
    EXPECT_EQ(setting("CCRM", QStringLiteral("8")), QStringLiteral("0"));
    EXPECT_EQ(setting("CCF", QStringLiteral("26")), QStringLiteral("16777215"));

    QFile fontList(programPath(QStringLiteral("fontlst.ovfts")));
    ASSERT_TRUE(fontList.open(QIODevice::ReadOnly));
    // The font list file holds each flagged family in quotes with \r\n, in sorted order, with the
    // unflagged "Fixed" left out.
    EXPECT_EQ(fontList.readAll(), QByteArray("\"DejaVu Serif\"\r\n\"Liberation Sans\"\r\n"));
    EXPECT_EQ(setting("QLNFts", QStringLiteral("0")), QStringLiteral("2"));
}

// The shut-down writes some sixty keys: the settings file once, and before
// the program can end.
TEST_F(MainWindowTest, ExitWritesTheSettingsFileOnceAndAtOnce)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    const QStringList sections = {QStringLiteral("CColors"), QStringLiteral("CCRM"), QStringLiteral("CCF")};
    for (const QString &section : sections)
        settings().removeSection(section);
    // Writes already queued by the start are run first, so the count taken before Unload excludes
    // them.
    QCoreApplication::processEvents();
    const qsizetype before = settings().fileWrites();

    ASSERT_TRUE(w.Unload());

    // However many keys the exit writes, the file is written exactly once.
    EXPECT_EQ(settings().fileWrites(), before + 1);
    // A second Settings read from the file proves the disk holds what memory holds for each
    // section.
    const Settings onDisk(settings().filePath());
    for (const QString &section : sections) {
        EXPECT_FALSE(settings().all(section).isEmpty()) << section.toStdString();
        EXPECT_EQ(onDisk.all(section), settings().all(section)) << section.toStdString();
    }
}

TEST_F(MainWindowTest, ChangedDesignIsNeverLostOnExit)
{
    struct Case {
        int answer;
        bool saveKeepsItDirty;
        bool ends;
    };
    const Case cases[] = {
        {MainWindowNeighbours::Cancel, false, false},
        {MainWindowNeighbours::Save, true, false}, // the save failed or was cancelled
        {MainWindowNeighbours::SaveAs, true, false},
        {MainWindowNeighbours::Save, false, true},
        {MainWindowNeighbours::DontSave, false, true},
    };
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    for (const Case &c : cases) {
        frmQuillon &w = start();
        w.DirtyFlag = true;
        neighbours.saveAnswer = c.answer;
        // onSave leaves DirtyFlag as a save would. True stands for a save that failed or was
        // cancelled, which must keep the program open.
        neighbours.onSave = [&w, c] { w.DirtyFlag = c.saveKeepsItDirty; };
        // The file's bytes are taken before Unload, or an empty array if there is no file, to
        // prove a refused exit writes nothing.
        const QByteArray before = QFile(settings().filePath()).exists() ? [&] {
            QFile f(settings().filePath());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }() : QByteArray();

        EXPECT_EQ(w.Unload(), c.ends) << "answer " << c.answer;
        if (!c.ends) {
            QFile f(settings().filePath());
            f.open(QIODevice::ReadOnly);
            EXPECT_EQ(f.readAll(), before) << "answer " << c.answer;
            EXPECT_TRUE(w.isVisible());
        }
        window.reset();
    }
}

// An end asked from outside (a signal) has no one to answer the save prompt:
// none is shown, or one already shown (at File > Exit) is closed as its close
// box does, and either way the exit goes on. The changed design is left as
// its file has it, the error log names it, and the exit writes the settings.
TEST_F(MainWindowTest, AnEndWithoutQuestionsLeavesAChangedDesignUnsavedAndSaysSo)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    const QByteArray stored("[QLN_FILE]\r\ncrums1=\"Rock\"\r\n");
    const QString design = writeFile(tempPath(QStringLiteral("My Discs/rock.QLN")), stored);
    // Each case names the design in the log differently: a design never saved is named "(never
    // saved)".
    const struct {
        const char *name;
        QString open;
        QString named;
        // The prompt was up when the request came, and goes with that answer.
        std::optional<int> promptClosedAs;
    } cases[] = {
        {"no prompt", design, design, {}},
        {"never saved", QString(), QStringLiteral("(never saved)"), {}},
        {"prompt closed", design, design, MainWindowNeighbours::DontSave},
        {"prompt cancelled", design, design, MainWindowNeighbours::Cancel},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The record of questions that nobody answered is cleared, so every case starts with none.
        platform::clearNobodyAnswers();
        QFile::remove(programPath(QStringLiteral("Errorlog.dat")));
        // Emptying CColors lets the dfPath check below see only this exit's write.
        settings().removeSection(QStringLiteral("CColors"));
        frmQuillon &w = start();
        projectState().open.PathPrj_sav = c.open;
        w.DirtyFlag = true;
        neighbours.calls.clear();

        if (c.promptClosedAs) {
            neighbours.saveAnswer = *c.promptClosedAs;
            // The request comes while the prompt is up, so noQuestionsFromNowOn runs inside the
            // prompt, and the prompt's answer follows.
            neighbours.onSave = [&w] { w.noQuestionsFromNowOn(); };
            w.close();
        } else {
            w.closeWithoutQuestions();
        }

        EXPECT_TRUE(w.isUnloaded());
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(neighbours.calls.count(QStringLiteral("save prompt")), c.promptClosedAs ? 1 : 0);
        QFile log(programPath(QStringLiteral("Errorlog.dat")));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString entry = QString::fromUtf8(log.readAll());
        EXPECT_TRUE(entry.contains(QStringLiteral("the changed design %1 was left unsaved").arg(c.named)))
            << entry.toStdString();
        // The exit still writes the settings, and dfPath must be the program folder's root.
        EXPECT_EQ(Settings(settings().filePath()).get(QStringLiteral("CColors"), QStringLiteral("dfPath")),
                  platform::programFolder().root());
        window.reset();
        neighbours.onSave = nullptr;
    }
    // Across all four cases the design file keeps the bytes it was written with, so nothing saved
    // it.
    EXPECT_EQ(ProfileFile::readFileBytes(design).value_or(QByteArray()), stored);
    projectState().open.clear();
}

// The same end with the zoom window open, a stroke painted in it: the zoom
// window goes with the main window and nothing asks.
TEST_F(MainWindowTest, AnEndWithoutQuestionsTakesTheZoomWindowWithIt)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    QString magnifier = QStringLiteral("MAGNAFIF");
    paintToolState().SelectTool(magnifier);
    // With the magnifier selected, a press on the top picture opens the zoom window.
    QTest::mouseClick(w.picTpictureB, Qt::LeftButton, {}, QPoint(50, 50));
    const QPointer<picScroll> zoom = picScroll::loaded();
    ASSERT_NE(zoom, nullptr);
    w.DirtyFlag = true;

    w.closeWithoutQuestions();
    // Deferred deletes are run, so a zoom window closed with deleteLater is gone before the
    // checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(w.isUnloaded());
    EXPECT_TRUE(zoom.isNull() || !zoom->isVisible());
    EXPECT_EQ(picScroll::loaded(), nullptr);
    EXPECT_EQ(neighbours.calls.count(QStringLiteral("save prompt")), 0);
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

TEST_F(MainWindowTest, NoFontsAtAllStillStarts)
{
    fonts().setFamilies({});
    start();
    // With no families, QLNFts 0 is "0", and the exit still writes the font list file, empty.
    EXPECT_EQ(setting("QLNFts", QStringLiteral("0")), QStringLiteral("0"));
    ASSERT_TRUE(window->Unload());
    QFile fontList(programPath(QStringLiteral("fontlst.ovfts")));
    ASSERT_TRUE(fontList.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fontList.readAll().isEmpty());
}

// A font list file that could not be read (one put there by another program
// or a restore) is never written over at exit.
TEST_F(MainWindowTest, AFontListFileThatCannotBeReadIsLeftAsItIsAtExit)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    const QString path = programPath(QStringLiteral("fontlst.ovfts"));
    // Each kind of file the program cannot read is placed after the start, and Unload must leave
    // it unchanged.
    for (const OutsideFile kind : {OutsideFile::Pipe, OutsideFile::Oversize}) {
        SCOPED_TRACE(outsideFileName(kind));
        frmQuillon &w = start();
        QFile::remove(path);
        ASSERT_TRUE(placeOutsideFile(kind, path));
        ASSERT_TRUE(w.Unload());
        EXPECT_TRUE(outsideFileUnchanged(kind, path));
        window.reset();
        QFile::remove(path);
    }
}

TEST_F(MainWindowTest, HintLineFollowsItsSwitchAndTheMouse)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    // HBT "1" must start with the hint line hidden, the switch reading "off" and the central
    // widget shorter than 408 pixels.
    settings().save(QStringLiteral("CColors"), QStringLiteral("HBT"), QStringLiteral("1"));
    frmQuillon &w = start();
    EXPECT_TRUE(w.lblHlp->isHidden());
    EXPECT_EQ(w.Check3->text(), QStringLiteral("off"));
    const QRect column(w.Command7->mapTo(w.centralWidget(), QPoint(0, 0)), w.Command7->size());
    // The switch stays whole and clear of the tool column, so it can be turned on again.
    EXPECT_TRUE(w.centralWidget()->rect().contains(w.Check3->geometry()));
    EXPECT_FALSE(w.Check3->geometry().intersects(column));
    EXPECT_LT(w.centralWidget()->height(), 408);

    // Unchecking the switch shows the hint line and makes the central widget exactly 408 pixels
    // high.
    w.Check3->setChecked(false);
    EXPECT_FALSE(w.lblHlp->isHidden());
    EXPECT_EQ(w.centralWidget()->height(), 408);
    EXPECT_TRUE(w.centralWidget()->rect().contains(w.Check3->geometry()));

    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.Picture1, &move);
    EXPECT_EQ(w.lblHlp->caption(), QStringLiteral("  Progress bar Shows the current printing status  "));
    // A move over the central widget itself clears the hint line's caption.
    QApplication::sendEvent(w.centralWidget(), &move);
    EXPECT_EQ(w.lblHlp->caption(), QString());
}

TEST_F(MainWindowTest, ColourWrittenByThePaletteWindowReachesPicturesAndBrushOutlines)
{
    frmQuillon &w = start();
    w.lblDrwcolor[0]->setBackColor(BgrColor(0x112233));
    w.lblDrwcolor[7]->setBackColor(BgrColor(0x445566));
    w.lblDrwcolor[26]->setBackColor(BgrColor(0x778899));

    // Setting a caption is what makes the window take the new colours. Colour 0 goes to both
    // pictures' fill colour, and colour 7 to both brush shapes' fill and border.
    w.lblDrwcolor[7]->setCaption(QStringLiteral(" "));
    for (PictureBox *picture : {w.picTpictureB, w.picDPictureB})
        EXPECT_EQ(picture->canvas().fillColor(), BgrColor(0x112233));
    for (int i : {0, 1}) {
        EXPECT_EQ(w.shpPBrh[i]->backColor(), BgrColor(0x445566));
        EXPECT_EQ(w.shpPBrh[i]->borderColor(), BgrColor(0x445566));
    }

    // Colour 26 then replaces the pictures' fill colour but leaves the brush shapes at colour 7.
    w.lblDrwcolor[26]->setCaption(QStringLiteral(" "));
    for (PictureBox *picture : {w.picTpictureB, w.picDPictureB})
        EXPECT_EQ(picture->canvas().fillColor(), BgrColor(0x778899));
    EXPECT_EQ(w.shpPBrh[0]->backColor(), BgrColor(0x445566));
}

TEST_F(MainWindowTest, EditUndoPutsThePanelsLastPictureBack)
{
    frmQuillon &w = start();
    const QImage before = w.picTpictureB->image();
    undoStore().PushUndoTop(before);
    w.picTpictureB->canvas().line(QPointF(0, 0), QPointF(50, 50), BgrColor(0x0000FF));
    // -1 leaves no active panel, and the undo must still put the top picture back and empty the
    // Top stack.
    paintToolState().ActivePanel = -1;

    w.mnuundoF[0]->trigger();

    EXPECT_EQ(w.picTpictureB->image(), before);
    EXPECT_TRUE(undoStore().isEmpty(UndoStack::Top));
    EXPECT_TRUE(w.DirtyFlag);
}

// The panels and their hidden holders share one blank picture's pixels until
// something is drawn: a drawing on a panel must change that panel alone.
TEST_F(MainWindowTest, DrawingOnAPanelLeavesItsBlankPictureWhite)
{
    frmQuillon &w = start();
    // A null image never counts as white, so an empty result cannot pass.
    const auto allWhite = [](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != 0xFFFFFFFF)
                    return false;
        return !image.isNull();
    };
    const struct {
        PictureBox *panel, *holder;
    } pairs[] = {{w.picTpictureB, w.picTPictureT}, {w.picDPictureB, w.picSPictureB}};
    for (const auto &p : pairs) {
        const QString name = p.panel->objectName();
        EXPECT_TRUE(allWhite(p.panel->image())) << qPrintable(name);
        p.panel->canvas().line(QPointF(0, 0), QPointF(50, 50), BgrColor(0x0000FF));
        EXPECT_NE(p.panel->image().pixel(10, 10), 0xFFFFFFFF) << qPrintable(name);
        // The line shows in image(), while the canvas's picture() and both of the holder's images
        // must stay white.
        EXPECT_TRUE(allWhite(p.panel->canvas().picture())) << qPrintable(name);
        EXPECT_TRUE(allWhite(p.holder->canvas().picture())) << qPrintable(name);
        EXPECT_TRUE(allWhite(p.holder->image())) << qPrintable(name);
        // cls must bring the panel's image back to all white.
        p.panel->canvas().cls();
        EXPECT_TRUE(allWhite(p.panel->image())) << qPrintable(name);
    }
}

// The undo windows refuse a close from the window manager (Alt+F4); after
// their Cancel the main window takes every key again.
TEST_F(MainWindowTest, AnUndoWindowRefusingAltF4GivesTheKeysBackAfterCancel)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Forms::instance().setModalHandler({}); // the real modal loop
    const struct {
        const char *keys;
        const char *title;
    } cases[] = {
        {"Ctrl+T", " Multiple Undo Top"},
        {"Ctrl+B", " Multiple Undo Bottom"},
        {"Ctrl+W", " Multiple Undo End label"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        QPointer<frmPicundo> shown;
        // Acts from within the window's modal loop, once it is shown.
        QTimer whenShown;
        // A 1 ms poll inside the modal loop waits until the undo window is the active modal widget
        // and visible.
        whenShown.setInterval(1);
        QObject::connect(&whenShown, &QTimer::timeout, &w, [&] {
            shown = qobject_cast<frmPicundo *>(QApplication::activeModalWidget());
            if (!shown || !shown->isVisible())
                return;
            whenShown.stop();
            QCloseEvent altF4; // what the window manager's Alt+F4 comes as
            QApplication::sendEvent(shown->windowHandle(), &altF4);
            // Queued, so the check and the click on Cancel run after the close event has been
            // handled.
            QTimer::singleShot(0, shown, [&] {
                EXPECT_TRUE(shown->isVisible());
                EXPECT_EQ(QApplication::activeModalWidget(), shown);
                QWidget *cancel = shown->Command1;
                QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {},
                                  cancel->mapTo(shown, cancel->rect().center()));
            });
        });
        whenShown.start();
        QTest::keySequence(w.windowHandle(), QKeySequence(QString::fromLatin1(c.keys)));
        // Waits until the undo window hides, which happens only if the click on Cancel worked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown && !shown->isVisible(); })) << "no undo window";
        EXPECT_EQ(shown->windowTitle().toStdString(), c.title);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Alt+F must open the File menu, proving the main window takes keys again; the menu is then
    // closed.
    QTest::keyClick(w.windowHandle(), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.mnuFile->isVisible(); }));
    QTest::keyClick(w.mnuFile, Qt::Key_Escape);
}

TEST_F(MainWindowTest, IconListFileReplacesTheIconListUnlessCancelled)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    const QString list =
        writeFile(programPath(QStringLiteral("Iconlsts/mine.ovilst")), "\"/icons/a b.ico\"\r\n\"/icons/c.ico\"\r\n");
    // The first trigger gets the list's path and the second a Cancel, which must leave the two
    // items as they are.
    dialogs().queue({Answer::text(list), Answer::cancel()});

    w.mnuICB1[1]->trigger();
    EXPECT_EQ(dialogs().last().title, QStringLiteral("Open Icon List"));
    ASSERT_EQ(w.List3->count(), 2);
    EXPECT_EQ(w.List3->item(0)->text(), QStringLiteral("/icons/a b.ico"));

    w.mnuICB1[1]->trigger();
    EXPECT_EQ(w.List3->count(), 2);
}

TEST_F(MainWindowTest, FontViewerWritesTheFontListOnlyWhenMissing)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    QStringList shown;
    onModal([&shown](QWidget *window) {
        shown << window->objectName();
        window->close();
    });
    const QString path = programPath(QStringLiteral("fontlst.ovfts"));

    w.mnuFontviewer->trigger();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // With no file at the path, opening the font viewer writes the two flagged families.
    EXPECT_EQ(written.readAll(), QByteArray("\"DejaVu Serif\"\r\n\"Liberation Sans\"\r\n"));

    writeFile(path, "\"Kept\"\r\n");
    w.mnuFontviewer->trigger();
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // An existing file is kept as it is, and both openings still show the preview window.
    EXPECT_EQ(kept.readAll(), QByteArray("\"Kept\"\r\n"));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("frmFontpreview"), QStringLiteral("frmFontpreview")}));
}

// A font list file that could not be written (the disk lost its bytes) keeps
// the old one and is told once: in a box at File > Exit and before the font
// viewer opens, in the error log alone at an end asked from outside, where
// nobody is left to answer a box.
TEST_F(MainWindowTest, AFontListFileThatCouldNotBeWrittenIsToldOnce)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    onModal([](QWidget *window) { window->close(); });
    const QString path = programPath(QStringLiteral("fontlst.ovfts"));
    const QString logPath = programPath(QStringLiteral("Errorlog.dat"));
    // The text that both the box and the log must carry.
    const QString said = QStringLiteral("the file %1 could not be written").arg(path);
    const struct {
        const char *name;
        void (*write)(frmQuillon &);
        // The number of boxes expected with that text: one where someone can answer, none at an
        // end from outside.
        qsizetype boxes;
    } cases[] = {
        {"File > Exit", [](frmQuillon &w) { EXPECT_TRUE(w.Unload()); }, 1},
        {"font viewer", [](frmQuillon &w) { w.mnuFontviewer->trigger(); }, 1},
        {"end from outside", [](frmQuillon &w) { w.closeWithoutQuestions(); }, 0},
    };
    // Enter answers any box, so File > Exit and the font viewer run through.
    dialogs().setDefault(Answer::enter());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        frmQuillon &w = start();
        QFile::remove(path);
        QFile::remove(logPath);
        const qsizetype promptsBefore = dialogs().prompts().size();
        {
            // Every sync fails with EIO while this object lives; the fault ends at the closing
            // brace.
            const PlantedAtomicFileFaults lostBytes({.syncError = EIO});
            c.write(w);
        }

        EXPECT_FALSE(QFile::exists(path));
        qsizetype boxes = 0;
        for (qsizetype i = promptsBefore; i < dialogs().prompts().size(); ++i)
            boxes += dialogs().prompts()[i].text.contains(said) ? 1 : 0;
        EXPECT_EQ(boxes, c.boxes);
        QFile log(logPath);
        const QString logged = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        // Whatever the path, the log names the failure exactly once.
        EXPECT_EQ(logged.count(said), 1) << logged.toStdString();
        window.reset();
    }
    platform::clearNobodyAnswers();
}

TEST_F(MainWindowTest, F11OpensOneCharacterMapBesideTheDesigner)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTRY_VERIFY(Forms::instance().find(QStringLiteral("frmFontCHR")) != nullptr);
    QWidget *map = Forms::instance().find(QStringLiteral("frmFontCHR"));
    EXPECT_TRUE(map->isVisible());
    EXPECT_FALSE(map->isModal());
    // The menu command finds the map already open and brings no second one.
    w.mnuCMV->trigger();
    EXPECT_EQ(Forms::instance().find(QStringLiteral("frmFontCHR")), map);
    EXPECT_EQ(Forms::instance().names().count(QStringLiteral("frmFontCHR")), 1);
    map->close();
}

TEST_F(MainWindowTest, CtrlAOpensOneIconViewerOnTheDesignersList)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    w.List3->addItem(QStringLiteral("/icons/gone.ico"));
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTRY_VERIFY(Forms::instance().find(QStringLiteral("frmIconV")) != nullptr);
    auto *viewer = static_cast<frmIconV *>(Forms::instance().find(QStringLiteral("frmIconV")));
    EXPECT_FALSE(viewer->isModal());
    // The viewer's list holds the designer's one entry, though that file is not there.
    EXPECT_EQ(viewer->List32->count(), 1);
    w.mnuIcon5->trigger();
    EXPECT_EQ(Forms::instance().names().count(QStringLiteral("frmIconV")), 1);
    viewer->close();
    // Closing the viewer must leave the designer's list as it was.
    EXPECT_EQ(w.List3->count(), 1);
}

TEST_F(MainWindowTest, MenuShortcutsWinOverTheTitleBox)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txt[0]->setFocus();
    QStringList ran;
    for (QAction *item : {w.mnuOldProj, w.mnuPictureSearch[1], w.mnuPictureSearch[0], w.mnuIcon5})
        w.commands.bind(item, [&ran, item] { ran << item->shortcut().toString(); });

    for (const char *keys : {"Ctrl+V", "Ctrl+X", "Ctrl+Z", "Ctrl+A"}) {
        const QKeySequence sequence{QString::fromLatin1(keys)};
        QTest::keySequence(w.txt[0], sequence);
    }
    // Each key sequence runs its menu item, the title box stays as it was, and Ctrl+V pastes
    // nothing into it.
    EXPECT_EQ(ran, QStringList({"Ctrl+V", "Ctrl+X", "Ctrl+Z", "Ctrl+A"}));
    EXPECT_EQ(w.txt[0]->text(), QStringLiteral(" Master CD "));
}

TEST_F(MainWindowTest, OnlyKeysThatTypeOrEditInTheFocusedTitleBoxChangeTheDesign)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::focusWidget(), w.txt[0]);
    QStringList ran;
    // Only the open command is recorded, to check that Ctrl+O reaches the menu and Alt+F runs no
    // item.
    w.commands.bind(w.mnuOpen, [&ran] { ran << QStringLiteral("open"); });

    struct Case {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool changes;
        // Caret position 1 by default; the Delete at the end places it at 11, after the last of
        // the eleven characters of " Master CD ".
        int caret = 1;
    };
    const Case cases[] = {
        {"Alt", Qt::Key_Alt, Qt::NoModifier, false},
        {"Ctrl", Qt::Key_Control, Qt::NoModifier, false},
        {"Shift", Qt::Key_Shift, Qt::NoModifier, false},
        {"Left", Qt::Key_Left, Qt::NoModifier, false},
        {"Down", Qt::Key_Down, Qt::NoModifier, false},
        {"End", Qt::Key_End, Qt::NoModifier, false},
        {"Home", Qt::Key_Home, Qt::NoModifier, false},
        {"F10", Qt::Key_F10, Qt::NoModifier, false},
        {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier, false},
        {"Alt+F", Qt::Key_F, Qt::AltModifier, false},
        {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, false},
        {"Delete at the end", Qt::Key_Delete, Qt::NoModifier, false, 11},
        {"a", Qt::Key_A, Qt::NoModifier, true},
        {"Shift+A", Qt::Key_A, Qt::ShiftModifier, true},
        {"7", Qt::Key_7, Qt::NoModifier, true},
        {"comma", Qt::Key_Comma, Qt::NoModifier, true},
        {"Space", Qt::Key_Space, Qt::NoModifier, true},
        {"Enter", Qt::Key_Return, Qt::NoModifier, true},
        {"Backspace at the start", Qt::Key_Backspace, Qt::NoModifier, true, 0},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, true},
        {"Ctrl+G", Qt::Key_G, Qt::ControlModifier, true},
        {"Delete of a character", Qt::Key_Delete, Qt::NoModifier, true},
    };
    for (const Case &k : cases) {
        // Each case starts from the same text, caret, focus and a clean DirtyFlag, so only this
        // key's effect is measured.
        w.txt[0]->setText(QStringLiteral(" Master CD "));
        w.txt[0]->setCursorPosition(k.caret);
        w.txt[0]->setFocus();
        w.DirtyFlag = false;
        QTest::keyClick(w.txt[0], k.key, k.modifiers);
        // Alt+F has opened the File menu.
        while (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
        EXPECT_EQ(w.DirtyFlag, k.changes) << k.what;
    }
    // Of all the keys, only Ctrl+O ran a command.
    EXPECT_EQ(ran, QStringList({"open"}));
}

TEST_F(MainWindowTest, HomeTakesThePointerAlsoFromTheTitleBox)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (QWidget *focus : {static_cast<QWidget *>(w.txt[0]), static_cast<QWidget *>(w.List1)}) {
        // Palette button 0 is pressed first, so each round starts from a tool other than the
        // pointer.
        w.designer->palette.ImageBttun_Click(0);
        focus->setFocus();
        w.txt[0]->setCursorPosition(4);
        QTest::keyClick(focus, Qt::Key_Home);
        // Home must leave CurTool at 11 and make is(PaintTool::Pointer) true, from the title box
        // and from the list alike.
        EXPECT_EQ(paintToolState().CurTool, 11) << focus->objectName().toStdString();
        EXPECT_TRUE(paintToolState().is(PaintTool::Pointer));
        if (focus == w.txt[0]) {
            EXPECT_EQ(w.txt[0]->cursorPosition(), 0); // the box moved its caret too
        }
    }
}

TEST_F(MainWindowTest, PaintingOnAPictureWithTheMouseIsKeptUndoableAndSurvivesARestartInItsColours)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    w.designer->palette.ImageBttun_Click(1); // pen
    // Clicking colour 13 makes it colour 0, pure red, so the pen draws in red.
    QTest::mousePress(w.lblDrwcolor[13], Qt::LeftButton);
    QTest::mouseRelease(w.lblDrwcolor[13], Qt::LeftButton);
    ASSERT_EQ(w.lblDrwcolor[0]->backColor(), BgrColor(0x0000FF));

    const QImage blank = w.picTpictureB->image();
    const QPoint origin = w.picTpictureB->clientOrigin();
    QTest::mouseMove(w.picTpictureB, origin + QPoint(12, 34)); // no button held
    // Coordinates are measured from clientOrigin, so the move to offset (12, 34) shows 12 and 34.
    EXPECT_EQ(w.lblXcordL[4]->caption(), QStringLiteral("12"));
    EXPECT_EQ(w.lblXcordL[5]->caption(), QStringLiteral("34"));
    QTest::mousePress(w.picTpictureB, Qt::LeftButton, {}, origin + QPoint(20, 30));
    // The drag move carries the left button in its buttons field, which marks it as a stroke, not
    // a hover.
    QMouseEvent drag(QEvent::MouseMove, QPointF(origin + QPoint(40, 30)), QPointF(), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w.picTpictureB, &drag);
    QTest::mouseRelease(w.picTpictureB, Qt::LeftButton, {}, origin + QPoint(40, 30));

    for (int x : {20, 30, 39}) // a line leaves its last pixel to the next segment
        EXPECT_EQ(w.picTpictureB->image().pixel(x, 30), qRgb(255, 0, 0)) << x;
    EXPECT_TRUE(w.DirtyFlag);
    // The newest Top undo slot holds the picture as it was before the stroke.
    EXPECT_EQ(undoStore().imgUndo(UndoStore::newestSlot(UndoStack::Top)), blank);

    // The flag is cleared so Unload does not ask about saving, and colour 9 changes only to prove
    // it is written at exit.
    w.DirtyFlag = false;
    w.lblDrwcolor[9]->setBackColor(BgrColor(0x123456));
    ASSERT_TRUE(w.Unload());
    window.reset();
    frmQuillon &again = start();
    EXPECT_EQ(again.lblDrwcolor[0]->backColor(), BgrColor(0x0000FF));
    EXPECT_EQ(again.lblDrwcolor[9]->backColor(), BgrColor(0x123456));
}

TEST_F(MainWindowTest, SidePanelSwapsBetweenIconDropperAndPaintTools)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    w.designer->palette.ImageBttun_Click(4); // airbrush
    // Positions in px(...) units. The paint tools leave the icon list at px(1985), and the dropper
    // moves it to px(-15) and brings Image1 in.
    const auto paintToolsShown = [&w] {
        return w.Picture5->x() == px(-15) && w.cmdIISB->x() == px(2840) && w.List3->x() == px(1985) &&
               w.Frame1->x() == px(-3495);
    };
    const auto dropperShown = [&w] {
        return w.Picture5->x() == px(2000) && w.cmdIISB->x() == px(840) && w.List3->x() == px(-15) &&
               w.Image1->x() == px(225) && w.Frame1->x() == px(-6000);
    };

    w.chkSearchStop->setChecked(true);
    w.mnuIcon10->trigger(); // Icon Search: the dropper, then the search window
    EXPECT_TRUE(dropperShown());
    EXPECT_TRUE(Forms::instance().isLoaded(QStringLiteral("frmICSERCH")));
    // Icon Search must clear the stop switch before it opens the search window.
    EXPECT_FALSE(w.chkSearchStop->isChecked());
    // The Tools menu refreshes its enabled states just before it shows; emitting the signal brings
    // that refresh about.
    emit w.toolsView->aboutToShow();
    EXPECT_TRUE(w.mnuViewOP0[2]->isEnabled());

    w.mnuViewOP0[2]->trigger(); // Show Paint Tools
    EXPECT_TRUE(paintToolsShown());
    EXPECT_FALSE(w.mnuViewOP0[2]->isEnabled());

    w.Command5->click();
    EXPECT_TRUE(dropperShown());
    EXPECT_TRUE(w.mnuViewOP0[2]->isEnabled());
    w.designer->palette.ImageBttun_Click(1); // pen: the strip comes back at its page, not the one it had
    w.Command5->click();
    // After the pen is chosen, the strip comes back with Frame1 at px(-15), not at px(-3495) as
    // before.
    EXPECT_TRUE(w.Picture5->x() == px(-15) && w.Frame1->x() == px(-15));
    EXPECT_FALSE(w.mnuViewOP0[2]->isEnabled());
}

TEST_F(MainWindowTest, IconDropperControlsExplainThemselvesOnTheHintLine)
{
    frmQuillon &w = start();
    w.Command5->click(); // the dropper into view
    const struct {
        QWidget *control;
        const char *hint;
    } cases[] = {
        {w.Command5, "  Toggle between the Icon Dropper and the Paint Tools   "},
        {w.List3->viewport(),
         "  Shows your available Icons you found in your Icon search.       Click or scroll with the arrow "
         "keys.    "},
        {w.Image1, "  Shows the Current Icon in the ListBox.    Drag and drop the Icons to your Pictures.  "},
        {w.cmdIISB, "  Click here to open an icon file "},
        {w.cmdIICHolder, "  Click here to Show the Icon Bar you can place up to 500 of your favorite Icons here.  "},
        {w.Command6, "  Click here to search your system for available Icons  "},
    };
    for (const auto &c : cases) {
        // Each control's hint shows on the hint line when the mouse moves over it. The expected
        // texts include their leading and trailing spaces.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c.control, &move);
        EXPECT_EQ(w.lblHlp->caption(), QString::fromLatin1(c.hint)) << c.hint;
    }
}

// Every item of the menu bar runs a command of its own, except the Color
// menu's "AddText to Picture", hidden and disabled for good.
TEST_F(MainWindowTest, EveryMenuItemHasItsCommand)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    QStringList unbound;
    // Goes down into submenus and lists every leaf item with no bound command, apart from the one
    // excluded item.
    std::function<void(QMenu *)> visit = [&](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            if (action->menu())
                visit(action->menu());
            else if (!w.commands.isBound(action) && action != w.mnuAddTexttopicColor)
                unbound << action->objectName() + QLatin1Char(' ') + action->text();
        }
    };
    for (QMenu *menu : {w.mnuFile, w.mnuEdit, w.mnuPictureS, w.mnuCustomColor, w.mnuPrinting, w.mnuFonts, w.mnuIcon,
                        w.mnuViewOP, w.mnuAllM, w.mnuInstruc, w.mnuHelp, w.mnuSprybrs})
        visit(menu);
    // The exit item at the end of the bar is not in any menu visited, so it is checked on its own.
    EXPECT_TRUE(w.commands.isBound(w.mnuExitEndBar));
    EXPECT_EQ(unbound, QStringList());
}

TEST_F(MainWindowTest, PaletteAndCursorCommandsOpenTheirWindows)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    w.mnuCusPallet->trigger();
    QWidget *palette = Forms::instance().find(QStringLiteral("frmCusPallet"));
    ASSERT_NE(palette, nullptr);
    // A tool window of the main window, so it stays above it.
    EXPECT_EQ(palette->parentWidget(), &w);
    EXPECT_EQ(palette->windowType(), Qt::Tool);

    // The chooser's choice reaches the pictures when its tool is the active one.
    paintToolState().ToolFlags.fill(0);
    paintToolState().ToolFlags[size_t(PaintTool::Brush)] = -1;
    onModal([](QWidget *window) {
        ASSERT_EQ(window->objectName(), QStringLiteral("frmPalletCur"));
        auto *list = window->findChild<QListWidget *>(QStringLiteral("ListView1"));
        window->findChild<QRadioButton *>(QStringLiteral("optWCur_1"))->click();
        // Row 23 of the chooser's list holds cursor 320.
        list->setCurrentRow(23); // cursor 320
        window->findChild<QPushButton *>(QStringLiteral("cmdSetit_1"))->click();
        window->close();
    });
    w.mnuCusCurs->trigger();
    EXPECT_EQ(w.picTpictureB->cursor().pixmap().toImage(), resourceCursorImage(320));
    EXPECT_EQ(w.picDPictureB->cursor().pixmap().toImage(), resourceCursorImage(320));
}

TEST_F(MainWindowTest, PictureSearchReadsTheOpenersChangeFlagAndComesBackAfterSaveAs)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    w.mnuPictureSearch[0]->trigger();
    auto *search = qobject_cast<frmDvPicQLN *>(Forms::instance().find(QStringLiteral("frmDvPicQLN")));
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    // changed() reads the designer's flag at the moment of the call, so setting DirtyFlag
    // afterwards still shows.
    EXPECT_FALSE(search->design().changed());
    w.DirtyFlag = true;
    EXPECT_TRUE(search->design().changed()) << "read at the press, not when the window was shown";

    w.DirtyFlag = false;
    // ZoomPainted -1 marks painting in the zoom window; only an opening from the zoom window, the
    // true argument, counts it.
    paintToolState().ZoomPainted = -1;
    EXPECT_FALSE(search->design().changed()) << "the designer's own opening ignores the zoom window";
    showPictureSearch(w, true);
    EXPECT_TRUE(search->design().changed()) << "painting in the zoom window counts";
    paintToolState().ZoomPainted = 0;

    // The load's save runs the designer's own Save As, which brings the search back.
    search->showMinimized();
    // -1 asks the designer's Save As to bring the search back. A cancelled Save As must still
    // restore the minimized window and clear the flag to 0.
    projectState().ReturnToPictureSearch = -1;
    dialogs().queue(Answer::cancel());
    search->design().saveAs();
    EXPECT_EQ(dialogs().last().kind, Prompt::SaveFile);
    EXPECT_FALSE(search->isMinimized());
    EXPECT_EQ(projectState().ReturnToPictureSearch, 0);
    search->close();
}

// A fresh design looked at closer in the zoom window (the magnifier in and
// back out), the picture search opened from there, a result previewed and
// loaded: nothing was changed, so the load asks nothing.
TEST_F(MainWindowTest, APictureSearchLoadAfterOnlyZoomingAsksNothing)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    const QString root = tempPath(QStringLiteral("pictures/"));
    QDir().mkpath(root);
    // One 20 by 20 red bitmap on the only fixed drive gives the search exactly one result.
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_EQ(savePictureFile(red, root + QStringLiteral("p.bmp")), PictureError::None);
    drives().setDrives({{root, DriveType::Fixed}});
    frmQuillon &w = start();
    QString magnifier = QStringLiteral("MAGNAFIF");
    paintToolState().SelectTool(magnifier);
    QTest::mouseClick(w.picTpictureB, Qt::LeftButton, {}, QPoint(50, 50));
    picScroll *zoom = picScroll::loaded();
    ASSERT_NE(zoom, nullptr) << "the magnifier's press opens the zoom window";
    // Zoom button 24 is pressed, then the pointer is moved twice over the zoomed picture before
    // the first click, which zooms in; a second click zooms back out.
    QTest::mouseClick(zoom->ImageBttun[24], Qt::LeftButton);
    QTest::mouseMove(zoom->srZoomedToppic, QPoint(9, 9));
    QTest::mouseMove(zoom->srZoomedToppic, QPoint(10, 10));
    QTest::mouseClick(zoom->srZoomedToppic, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(zoom->TopZoomed, -1) << "zoomed in";
    QTest::mouseClick(zoom->srZoomedToppic, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(zoom->TopZoomed, 0) << "and back out";
    zoom->mnuPics->trigger();
    auto *search = qobject_cast<frmDvPicQLN *>(Forms::instance().find(QStringLiteral("frmDvPicQLN")));
    ASSERT_NE(search, nullptr);
    // Search engine choice 1 is the one that finds the bitmap on the drive.
    search->Wserengine->setCurrentIndex(1);
    QTest::mouseClick(search->Command1, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([search] { return !search->searching(); }));
    QListView *list = search->resultList(0);
    ASSERT_EQ(list->model()->rowCount(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    const qsizetype asked = dialogs().prompts().size();
    QTest::mouseClick(search->previews->Command8, Qt::LeftButton);
    // Loading the previewed result must not ask about saving, because zooming in and out changed
    // nothing.
    EXPECT_EQ(dialogs().prompts().size(), asked) << "no save question";
    EXPECT_EQ(w.picDPictureB->image().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_TRUE(w.DirtyFlag) << "the load itself changes the design";
    zoom->close();
}

// Exit from the menu while a picture search walks a slow drive: the search
// window ends its walk and goes, and the program's exit goes through at once.
TEST_F(MainWindowTest, ExitDuringAPictureSearchGoesThroughAtTheFirstTry)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    const QString root = tempPath(QStringLiteral("pictures/"));
    // 200 folders, each holding one empty bitmap, give the walk many entries to read.
    for (int i = 0; i < 200; ++i)
        writeFile(root + QStringLiteral("f%1/x.bmp").arg(i, 3, 10, QLatin1Char('0')), {});
    drives().setDrives({{root, DriveType::Fixed}});
    frmQuillon &w = start();
    w.mnuPictureSearch[0]->trigger();
    QPointer<frmDvPicQLN> search = qobject_cast<frmDvPicQLN *>(Forms::instance().find(QStringLiteral("frmDvPicQLN")));
    ASSERT_FALSE(search.isNull());
    // Each entry read sleeps 3 ms, so the walk is still running when the exit comes.
    search->engine().setStatusReader([](const WalkEntryAt &entry) {
        QThread::msleep(3);
        return readWalkEntryStatus(entry);
    });
    bool searchShownAtExit = true;
    // The search window's state is taken when the main window sends unloaded, so the check sees
    // the moment of the exit and not later.
    QObject::connect(&w, &frmQuillon::unloaded, [&] { searchShownAtExit = search && search->isVisible(); });
    QTest::mouseClick(search->Command1, Qt::LeftButton);
    ASSERT_TRUE(search->searching());

    w.mnuExit->trigger();
    // One trigger of Exit must be enough for the window to unload.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isUnloaded(); }));
    EXPECT_FALSE(searchShownAtExit);
    EXPECT_TRUE(QTest::qWaitFor([&] { return search.isNull(); }));
}

TEST_F(MainWindowTest, FilterAndGradientCommandsOpenTheirWindows)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    w.mnuPictureSearch[3]->trigger();
    // The filter window loads without a modal loop, while the gradient command must go through
    // one, which the handler records.
    EXPECT_TRUE(Forms::instance().isLoaded(QStringLiteral("frmPaintFilters")));

    QString shownModal;
    onModal([&shownModal](QWidget *window) {
        shownModal = window->objectName();
        window->close();
    });
    dialogs().setDefault(Answer::enter());
    w.mnuGradiant->trigger();
    EXPECT_EQ(shownModal, QStringLiteral("frmGradfrm"));
}

TEST_F(MainWindowTest, IconBarAndButtonDropperOpenFromTheirMenusAndButtons)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    QWidget *dropper = Forms::instance().find(QStringLiteral("frmButViewer"));
    ASSERT_NE(dropper, nullptr);
    EXPECT_TRUE(dropper->isVisible());
    dropper->close();

    // The Tools menu item, the Icon Bar menu item and the holder button each must open the icon
    // bar as a child of the main window; each bar is closed before the next opener runs.
    const std::function<void()> openers[] = {
        [&w] { w.mnuICB1[0]->trigger(); },
        [&w] { w.mnuViewOP0[3]->trigger(); },
        [&w] { QTest::mouseClick(w.cmdIICHolder, Qt::LeftButton); },
    };
    for (const auto &openBar : openers) {
        openBar();
        QWidget *bar = Forms::instance().find(QStringLiteral("frmicnViewer"));
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->parentWidget(), &w);
        bar->close();
    }
}

TEST_F(MainWindowTest, ReservedItemsRunTheirCommandByCaption)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    QStringList ran;
    w.commands.bind(w.mnuOpen, [&ran] { ran << QStringLiteral("open"); });
    w.commands.bind(w.mnuTemplates[4], [&ran] { ran << QStringLiteral("view templates"); });

    RunReservedMenuItem(w, QStringLiteral("Open Case Project"));
    RunReservedMenuItem(w, QStringLiteral("{ View Templates }"));
    EXPECT_EQ(ran, QStringList({"open", "view templates"}));

    dialogs().queue(Answer::button(vbOK));
    // Captions must match exactly, case included. The lowercase caption gets error 2000 and runs
    // nothing, leaving the two earlier runs.
    RunReservedMenuItem(w, QStringLiteral("open case project"));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("ERROR #2000 Loading Menu, Incorrect Registry Entry!"));
    EXPECT_EQ(ran.size(), 2);

    bool designerShown = false;
    onModal([&designerShown](QWidget *window) {
        designerShown = window->inherits("orv::frmDragMenus");
        window->close();
    });
    // The reserved list's own entry opens its designer in a modal loop.
    RunReservedMenuItem(w, QStringLiteral("Reserved Menu List"));
    EXPECT_TRUE(designerShown);
}

TEST_F(MainWindowTest, PopupGroupChoiceSurvivesARestart)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    // Group 3 chosen and item 5 hidden must both come back after the restart, and group 0 must not
    // be chosen.
    w.mnuAllM12[3]->trigger();
    w.mnuAllM12[5]->setVisible(false);
    ASSERT_TRUE(w.Unload());
    window.reset();

    frmQuillon &again = start();
    EXPECT_TRUE(again.mnuAllM12[3]->isChecked());
    EXPECT_FALSE(again.mnuAllM12[0]->isChecked());
    EXPECT_FALSE(again.mnuAllM12[5]->isVisible());
}

TEST_F(MainWindowTest, EditAndToolsStatesFollowClipboardAndSelection)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    settings().save(QStringLiteral("CCRMs"), QStringLiteral("0"), QStringLiteral("1Reserved"));
    // Keys 1 to 51 are first filled with hidden "-" entries, and then keys 9, 20 and 30 are given
    // Paste, Cut and Save with state 1.
    for (int i = 1; i < 52; ++i)
        settings().save(QStringLiteral("CCRMs"), QString::number(i), QStringLiteral("0-"));
    settings().save(QStringLiteral("CCRMs"), QStringLiteral("9"), QStringLiteral("1Paste"));
    settings().save(QStringLiteral("CCRMs"), QStringLiteral("20"), QStringLiteral("1Cut"));
    settings().save(QStringLiteral("CCRMs"), QStringLiteral("30"), QStringLiteral("1Save"));
    frmQuillon &w = start();
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);

    struct Case {
        bool picture;
        int selectionLeft; // pixels; the parked outline stands far left
        bool paste, cut;
    };
    // The cases: a picture on the clipboard with the outline parked at -1000 allows paste but not
    // cut; no picture with the outline at 10 allows cut only. A left of 0 counts as no selection,
    // like -1000.
    const Case cases[] = {{true, -1000, true, false}, {false, 10, false, true}, {true, 0, true, false}};
    for (const Case &c : cases) {
        if (c.picture)
            clipboard().setPicture(picture);
        else
            clipboard().clear();
        // The selection outline shpScale[6] is moved so that its left edge stands for whether a
        // selection exists.
        w.shpScale[6]->move(c.selectionLeft, 5);
        mnuEdit_Click(w);
        mnuViewOP_Click(w);
        EXPECT_EQ(w.mnuCutCopyPaste[2]->isEnabled(), c.paste);
        EXPECT_EQ(w.mnuCutCopyPaste[0]->isEnabled(), c.cut);
        EXPECT_EQ(w.mnuCutCopyPaste[1]->isEnabled(), c.cut);
        EXPECT_EQ(w.mnuViewOP0[9]->isEnabled(), c.paste);
        EXPECT_EQ(w.mnuViewOP0[20]->isEnabled(), c.cut);
        EXPECT_FALSE(w.mnuViewOP0[30]->isEnabled()); // File > Save is disabled
    }
}

TEST_F(MainWindowTest, PicturePopupShowsItsExtrasUntilTheCleanUp)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    w.mnuAllM12[2]->trigger();
    // Group 2 is the popup and item 6 is hidden, so the options list shows option 3 checked and
    // option 7 hidden: option i stands for group i - 1.
    w.mnuAllM12[6]->setVisible(false);

    QMenu *menu = w.popup->PreparePopup();
    ASSERT_EQ(menu, w.mnuPictureS);
    EXPECT_TRUE(w.mnubblk3P->isVisible());
    EXPECT_TRUE(w.mnuundo1->isVisible());
    EXPECT_FALSE(w.mnuundo1->icon().isNull());
    EXPECT_TRUE(w.mnuopt1->menuAction()->isVisible());
    const QList<QAction *> options = w.mnuopt1->actions();
    ASSERT_EQ(options.size(), 9);
    EXPECT_EQ(options[0]->text(), QStringLiteral("Add/Rm/Chg Pu"));
    EXPECT_TRUE(options[3]->isChecked());
    EXPECT_FALSE(options[7]->isVisible());
    EXPECT_FALSE(w.mnubblk4F->isVisible()); // only the popup's own group shows extras

    // PopupPending -1 stands for a popup left open over a picture; choosing a group must clear it
    // to 0.
    paintToolState().PopupPending = -1; // as the popup leaves it over a picture
    options[5]->trigger();
    EXPECT_TRUE(w.mnuAllM12[4]->isChecked());
    EXPECT_EQ(paintToolState().PopupPending, 0); // the next stroke is not swallowed

    // The clean-up timer hides the extras again.
    w.popup->tmrRSM_Timer();
    EXPECT_FALSE(w.mnubblk3P->isVisible());
    EXPECT_FALSE(w.mnuopt1->menuAction()->isVisible());

    w.mnuViewOP0[1]->setChecked(true); // paint tools on popup
    // With paint tools on the popup, PreparePopup returns no menu at all.
    EXPECT_EQ(w.popup->PreparePopup(), nullptr);
}

TEST_F(MainWindowTest, ToolsMenuStandsInTwoColumnsUnlessOneIsChosen)
{
    frmQuillon &w = startWithShortToolsList();
    const auto buttons = [&w] {
        w.toolsView->rebuild();
        return w.toolsView->findChildren<ToolsMenuItemCell *>();
    };

    // Reserved, Paint tools on popup, Show Paint Tools and five items: four and four.
    const QList<ToolsMenuItemCell *> grid = buttons();
    ASSERT_EQ(grid.size(), 8);
    EXPECT_EQ(grid[4]->action(), w.mnuViewOP0[5]);
    auto *layout = qobject_cast<QGridLayout *>(grid[4]->parentWidget()->layout());
    ASSERT_NE(layout, nullptr);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    layout->getItemPosition(layout->indexOf(grid[4]), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(std::pair(row, column), std::pair(0, 1));

    // "Paint tools on popup" is a check item: a click ticks it and it is drawn with a check mark.
    ASSERT_EQ(grid[1]->action(), w.mnuViewOP0[1]);
    QTest::mouseClick(grid[1], Qt::LeftButton);
    EXPECT_TRUE(w.mnuViewOP0[1]->isChecked());
    QStyleOptionMenuItem look;
    grid[1]->initStyleOption(&look);
    EXPECT_EQ(look.checkType, QStyleOptionMenuItem::NonExclusive);
    EXPECT_TRUE(look.checked);
    EXPECT_EQ(look.menuItemType, QStyleOptionMenuItem::Normal);

    settings().save(QStringLiteral("CColors"), QStringLiteral("SPm"), QStringLiteral("1"));
    // SPm "1" asks for a single column: no cells, just the eight actions, with action 3 again
    // being item 4.
    EXPECT_TRUE(buttons().isEmpty());
    EXPECT_EQ(w.toolsView->actions().size(), 8);
    EXPECT_EQ(w.toolsView->actions()[3], w.mnuViewOP0[4]);
}

TEST_F(MainWindowTest, ToolsMenuCellIsHighlightedWhileThePointerIsOverIt)
{
    frmQuillon &w = startWithShortToolsList();
    w.toolsView->popup(QPoint(100, 100));
    const QList<ToolsMenuItemCell *> grid = w.toolsView->findChildren<ToolsMenuItemCell *>();
    ASSERT_EQ(grid.size(), 8);
    // The 20 ms waits let the popup settle, and later let each hover's repaint happen.
    QTest::qWait(20);
    PaintCounter paints;
    grid[5]->installEventFilter(&paints);
    const auto highlighted = [&grid] {
        QStyleOptionMenuItem look;
        grid[5]->initStyleOption(&look);
        return look.state.testFlag(QStyle::State_Selected);
    };

    // Entering and leaving the cell each draw it again, with and without the highlight.
    QTest::mouseMove(grid[5], QPoint(5, 5));
    QTest::qWait(20);
    EXPECT_TRUE(highlighted());
    // Entering the cell repaints it once with the highlight.
    EXPECT_EQ(paints.paints, 1);

    QTest::mouseMove(grid[6], QPoint(5, 5));
    QTest::qWait(20);
    EXPECT_FALSE(highlighted());
    // Moving to cell 6 repaints cell 5 once more, now without the highlight.
    EXPECT_EQ(paints.paints, 2);
}

TEST_F(MainWindowTest, TheEndLabelFormatChosenByMenuIsWrittenAtExit)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    frmQuillon &w = start();
    // Bold is on at a first start, so this trigger turns it off and FNB is stored as "False".
    w.mnufntboldt->trigger();
    w.mnuItalicc->trigger();
    w.mnufontsize[9]->trigger();
    // mnuOpaque is expected to store Lopt1 "False" and Lopt2 "True".
    w.mnuOpaque->trigger();
    w.Label3->setCaption(QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(w.DirtyFlag); // the menu commands changed the design
    // Cleared, so Unload ends without a save prompt after the menus made the design dirty.
    w.DirtyFlag = false;
    ASSERT_TRUE(w.Unload());
    const std::pair<const char *, const char *> expected[] = {
        {"FN", "DejaVu Serif"}, {"FNB", "False"}, {"FNI", "True"}, {"FSZ", "9"}, {"Lopt1", "False"}, {"Lopt2", "True"}};
    for (const auto &[key, value] : expected)
        EXPECT_EQ(setting("CColors", QLatin1String(key)), QLatin1String(value)) << key;
    // The measuring label takes the family from Label3's caption.
    EXPECT_EQ(w.lbl1[2]->font().family(), QStringLiteral("DejaVu Serif"));
}

} // namespace
} // namespace orv::test
