/*
 * Tests the main window's printing commands against the platform fixture's fake printer, dialogs
 * and settings. Each test builds the window through start from command-line arguments and a
 * neighbours object that fakes project opening. The test then inspects the recorded print jobs,
 * the dialogs that were answered and the stored settings. Under /p and /v the window ends by
 * itself after a delay, so those tests wait for it to unload.
 */
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "platform/Canvas.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "printing/ui/frmpreview.h"
#include "shell/ui/ProgramNeighbours.h"
#include "shell/ui/frmQuillon.h"
#include "support/PlatformFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace orv::test {
namespace {

// The program's neighbours with opening projects played by the test: the
// project brings a title and a black dot on the top picture.
class ProjectOpeningNeighbours : public ProgramNeighbours {
  public:
    // Each path OpenProjectOrTemplate was asked for, in order; tests compare it with the file
    // named on the command line.
    QStringList opened;

    bool OpenProjectOrTemplate(const QString &path, bool) override
    {
        opened << path;
        // Unchecked cast: relies on design_ being the window under test, which start sets before
        // Load opens any command-line project.
        auto &window = static_cast<frmQuillon &>(*design_);
        window.txt[0]->setText(QStringLiteral("Rock Night"));
        // Three labels and txt[0] get the title, so printed pages and refusal checks have text to
        // look for.
        for (int i : {0, 1, 2})
            window.lbl1[i]->setCaption(QStringLiteral("Rock Night"));
        // A single black pixel at (10, 10) lets the render-printing test prove the design itself
        // is not smoothed.
        window.picTpictureB->canvas().pset(QPointF(10, 10), BgrColor(0));
        return true;
    }
    // Both are no-ops, so a start registers nothing and shows no tip box.
    void RegisterAtStartup() override {}
    void showTipOfTheDay() override {}
};

class PrintingCommandsTest : public PlatformFixture {
  protected:
    PrintingCommandsTest()
    {
        // Undo history and paint tools are shared state, so they are reset here; otherwise one
        // test's edits would leak into the next.
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
        settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
    }

    frmQuillon &start(const QStringList &arguments)
    {
        // Order matters: the neighbours must know the window before Load, because Load handles /p
        // or /v and opens the project.
        window = std::make_unique<frmQuillon>(CommandLine::parse(arguments), neighbours);
        neighbours.setDesign(window.get());
        window->Load();
        return *window;
    }

    ProjectOpeningNeighbours neighbours;
    std::unique_ptr<frmQuillon> window;
};

TEST_F(PrintingCommandsTest, PrintSwitchOpensPrintsOneLandscapePageAndEnds)
{
    settings().save(QStringLiteral("CColors"), QStringLiteral("Rend"), QStringLiteral("True"));
    frmQuillon &w = start({QStringLiteral("/p"), QStringLiteral("/discs/rock.QLN")});
    const QImage design = w.picTpictureB->image();

    EXPECT_EQ(neighbours.opened, QStringList{QStringLiteral("/discs/rock.QLN")});
    ASSERT_EQ(printBackEnd().jobs.size(), 1);
    const PrintJob &job = printBackEnd().jobs[0];
    EXPECT_EQ(job.pages.size(), 1);
    EXPECT_EQ(job.orientation, kLandscape);
    const QStringList ops = job.pages[0].describe();
    // Exactly two of the page's described operations must carry the project title; on failure the
    // whole list is printed.
    EXPECT_EQ(ops.filter(QStringLiteral("Rock Night")).size(), 2) << ops.join(u'\n').toStdString();
    EXPECT_TRUE(dialogs().prompts().isEmpty());
    // The job printed a smoothed copy; the design keeps its dot.
    EXPECT_EQ(w.picTpictureB->image(), design);
    EXPECT_EQ(w.picTpictureB->image().pixel(10, 10), qRgb(0, 0, 0));

    // The exit delay plus a 200 ms margin gives the window time to unload itself after the
    // command-line job.
    QTest::qWait(frmQuillon::kExitDelayMs + 200);
    EXPECT_TRUE(w.isUnloaded());
}

TEST_F(PrintingCommandsTest, PreviewSwitchShowsTheOpenedProjectAndPrintsItThenEnds)
{
    QStringList opened;
    QSizeF shownSheet;
    // The callback runs while the preview is modal, so the checks see its state before start
    // returns.
    onModal([&](QWidget *shown) {
        auto &preview = static_cast<frmpreview &>(*shown);
        opened = neighbours.opened;
        const Canvas &page = preview.picPreView->canvas();
        shownSheet = QSizeF(page.scaleWidth(), page.scaleHeight());
        EXPECT_EQ(preview.whPreview, frmpreview::BothPanels);
        EXPECT_TRUE(preview.mnuPrintAso->isEnabled());
        EXPECT_TRUE(preview.mnuPrintAso->isVisible());
        // Printing from inside the preview, then closing it, ends the modal so that Load can carry
        // on.
        preview.mnuPrintAso->trigger();
        preview.close();
    });
    frmQuillon &w = start({QStringLiteral("/v"), QStringLiteral("/discs/rock.QLN")});
    EXPECT_EQ(opened, QStringList{QStringLiteral("/discs/rock.QLN")});
    ASSERT_EQ(printBackEnd().jobs.size(), 1);
    EXPECT_EQ(printBackEnd().jobs[0].pages[0].describe().filter(QStringLiteral("Rock Night")).size(), 2);
    // The first preview already showed the sheet that printed: landscape,
    // wide enough for the front insert beside the tray card.
    EXPECT_EQ(shownSheet, printBackEnd().jobs[0].paper);
    EXPECT_GT(shownSheet.width(), 7100 + 6875);
    QTest::qWait(frmQuillon::kExitDelayMs + 200);
    EXPECT_TRUE(w.isUnloaded());
}

TEST_F(PrintingCommandsTest, PrintingMenuOpensThePreviewOnBothPanels)
{
    frmQuillon &w = start({});
    int layout = 0;
    onModal([&](QWidget *shown) {
        layout = static_cast<frmpreview &>(*shown).whPreview;
        shown->close();
    });
    w.mnuPrinter[0]->trigger();
    EXPECT_EQ(layout, frmpreview::BothPanels);
}

TEST_F(PrintingCommandsTest, PrintingMenuPrintsTheDesignAndStoresRenderPrinting)
{
    frmQuillon &w = start({});
    // The answer is queued before the trigger because the print dialog takes the next queued
    // answer; Enter accepts it.
    dialogs().queue(Answer::enter());
    w.mnuPrinter[3]->trigger();
    ASSERT_EQ(printBackEnd().jobs.size(), 1);
    EXPECT_EQ(printBackEnd().jobs[0].orientation, kPortrait);

    // Item 5 toggles Rend on each trigger: from the constructor's state, the first trigger stores
    // True and the second stores False.
    for (const char *expected : {"True", "False"}) {
        w.mnuPrinter[5]->trigger();
        EXPECT_EQ(settings().get(QStringLiteral("CColors"), QStringLiteral("Rend")), QString::fromLatin1(expected));
    }

    // Cancelling the setup dialog still records which kind of printer dialog was shown.
    dialogs().queue(Answer::cancel());
    w.mnuPrinterSU->trigger();
    EXPECT_EQ(dialogs().last().printerKind, PrinterDialogKind::Setup);
}

// Print and Print Bottom name themselves in the box that refuses an empty
// title, so a swapped item shows.
TEST_F(PrintingCommandsTest, PrintAndPrintBottomRunTheirOwnCommands)
{
    frmQuillon &w = start({});
    // With an empty title, both items refuse before printing.
    w.txt[0]->clear();
    const std::pair<int, const char *> items[] = {{1, " Need some Label text"}, {2, " Enter some Label text"}};
    for (const auto &[item, refusalTitle] : items) {
        dialogs().queue(Answer::enter());
        w.mnuPrinter[size_t(item)]->trigger();
        EXPECT_EQ(dialogs().last().text, QStringLiteral("No Label Text to print !")) << item;
        EXPECT_EQ(dialogs().last().title, QString::fromLatin1(refusalTitle)) << item;
    }
    // Both refusals happened before any job was sent.
    EXPECT_TRUE(printBackEnd().jobs.isEmpty());
}

} // namespace
} // namespace orv::test
