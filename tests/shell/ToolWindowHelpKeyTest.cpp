/*
 * Checks that F1 pressed in a tool window asks for that window's own help context id, not the main
 * window's. The fixture loads and shows one main window for the whole test. Each entry opens a
 * tool window from it, waits until that window is active, sends F1 to its focused control, and
 * expects exactly one help request carrying the entry's id.
 */
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "icons/ui/frmICSERCH.h"
#include "icons/ui/frmicnViewer.h"
#include "platform/Settings.h"
#include "platform/ui/Forms.h"
#include "shell/ui/frmQuillon.h"
#include "support/PlatformFixture.h"
#include "support/QuietNeighbours.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>

#include <functional>

namespace orv::test {
namespace {

class ToolWindowHelpKeyTest : public PlatformFixture {
  protected:
    ToolWindowHelpKeyTest()
    {
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
        settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
        QDir().mkpath(programPath("CaseProjects"));
        // The main window is created and shown once here and kept for every entry, so each tool
        // window opens over the main window that owns it.
        main = std::make_unique<frmQuillon>(CommandLine{}, neighbours);
        main->Load();
        main->show();
    }
    ~ToolWindowHelpKeyTest() override
    {
        main.reset(); // with the tool windows it owns
        Forms::instance().discardAll();
    }

    QuietNeighbours neighbours;
    std::unique_ptr<frmQuillon> main;
};

// The main window's Help Topics sits on F1, and Qt lets the menu keys of a
// window act in the tool windows it owns: in each of them the key opens the
// tool's own page instead.
TEST_F(ToolWindowHelpKeyTest, F1InAToolWindowOpensItsOwnPageNotTheMainWindowsHelpTopics)
{
    // Looks a tool window up by its object name in the Forms collection; the ASSERT_NE below stops
    // the entry if nothing was found.
    const auto form = [](const char *name) { return Forms::instance().find(QLatin1String(name)); };
    const struct {
        const char *window;
        std::function<QWidget *(frmQuillon &)> open;
        long contextId;
    } windows[] = {
        {"the main window itself", [](frmQuillon &w) -> QWidget * { return &w; }, 20001},
        {"the icon bar",
         [&](frmQuillon &w) {
             frmicnViewer::showIconBar(w, &w);
             return form("frmicnViewer");
         },
         20010},
        {"the icon search",
         [&](frmQuillon &w) {
             frmICSERCH::showIconSearch(w, &w, {});
             return form("frmICSERCH");
         },
         20011},
        {"the options",
         [&](frmQuillon &w) {
             w.mnuAssembly[1]->trigger();
             return form("frmLUO");
         },
         20000},
        {"the projects browser",
         [&](frmQuillon &w) {
             w.mnuOldProj->trigger();
             return form("frmCaseProjects");
         },
         20027},
        {"the character map",
         [&](frmQuillon &w) {
             w.mnuCMV->trigger();
             return form("frmFontCHR");
         },
         20004},
    };
    for (const auto &entry : windows) {
        SCOPED_TRACE(entry.window);
        // Cleared for each window, so a count of exactly one shows that F1 reached a single
        // handler.
        help().clear();
        QWidget *window = entry.open(*main);
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));

        QWidget *focus = QApplication::focusWidget();
        // The key goes to the focused widget only when that widget belongs to this window,
        // otherwise to the window itself, so it never lands in another window.
        QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_F1);

        ASSERT_EQ(help().requests().size(), 1);
        EXPECT_EQ(help().requests()[0].data, entry.contextId);
        // The main window stays open for the entries after it; only the tool windows are closed.
        if (window != main.get())
            window->close();
    }
}

} // namespace
} // namespace orv::test
