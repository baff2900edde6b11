#include "common/MainWindowNeighbours.h"
#include "common/ui/frmSPPRespnces.h"
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/frmMultiLinepic.h"
#include "fonts/ui/frmFontCHR.h"
#include "fonts/ui/frmFontpreview.h"
#include "fonts/ui/frmPorLan.h"
#include "fonts/ui/frmfntBook.h"
#include "icons/ui/PictureSearchPreviews.h"
#include "icons/ui/frmDvPicQLN.h"
#include "paint/ui/frmGradfrm.h"
#include "paint/ui/frmPaintFilters.h"
#include "paint/ui/picScroll.h"
#include "printing/PreviewLayouts.h"
#include "printing/ui/DesignPrintHost.h"
#include "printing/ui/frmCodePrint.h"
#include "printing/ui/frmpreview.h"
#include "projects/ui/ProjectCommands.h"
#include "projects/ui/frmAsofileform.h"
#include "projects/ui/frmCDdrives.h"
#include "projects/ui/frmCaseProjects.h"
#include "projects/ui/frmSaveOpt.h"
#include "shell/ui/DesignerTools.h"
#include "shell/ui/PictureMenuCommands.h"
#include "shell/ui/ReservedMenuItems.h"
#include "shell/ui/frmADRM.h"
#include "shell/ui/frmContact.h"
#include "shell/ui/frmQuillon.h"
#include "shell/ui/frmSplashqln.h"
#include "shell/ui/frmTip.h"
#include "shell/ui/frmWinNTAtempt.h"
#include "shell/ui/frmaboutbox2.h"
#include "support/PlatformFixture.h"
#include "support/TextFaults.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <set>

namespace orv::test {
namespace {

// The main window's neighbours, answered as quietly as possible.
class QuietNeighbours : public MainWindowNeighbours {
  public:
    bool OpenProjectOrTemplate(const QString &, bool) override { return true; }
    int showSaveOpt() override { return DontSave; }
    void showPictureViewer(const QString &) override {}
    void asPrtunld() override {}
    void showPrintPreview(int) override {}
    void RegisterAtStartup() override {}
    void showTipOfTheDay() override {}
};

// Controls whose text is cut on purpose, each with its reason.
struct AllowedCut {
    const char *window;
    const char *control;
    const char *reason;
};
const AllowedCut kAllowedCuts[] = {
    {"frmQuillon", "cmdFake", "the open style panel lies over its header button, whose height keeps the panel's state"},
    {"frmFontpreview", "Command4", "the ring side's frame lies over the viewer's Cancel; \"<Back>\" uncovers it"},
    {"frmpreview", "lblProcess", "a label the page picture covers once it is drawn; the window never shows it again"},
};

bool allowed(const QString &fault)
{
    for (const AllowedCut &cut : kAllowedCuts)
        if (fault.startsWith(QLatin1String(cut.window) + u'.' + QLatin1String(cut.control) + u' '))
            return true;
    return false;
}

class TextFitTest : public PlatformFixture {
  protected:
    TextFitTest()
    {
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
        settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
        QDir().mkpath(programPath(QStringLiteral("CaseProjects"))); // the browser asks for it otherwise
    }
    ~TextFitTest() override { Forms::instance().discardAll(); }

    // Measures a window as the user sees it, once per window and state.
    void measure(QWidget *window, const char *state)
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        for (const QString &fault : textFaults(window))
            if (!allowed(fault))
                faults.insert(fault + QStringLiteral(" (%1)").arg(QLatin1String(state)));
    }

    std::set<QString> faults;
};

// Every window of the program, in each state that shows other controls, with
// the widest texts its controls take.
TEST_F(TextFitTest, EveryShownTextFitsItsControlAndNothingCoversIt)
{
    const auto preview = [](frmQuillon &w) {
        DesignPrintHost host(w);
        frmpreview::showModalPreview(host, 1, {});
    };
    const struct {
        const char *name;
        std::function<void(frmQuillon &)> open;
        std::function<void(QWidget *)> onModal = [](QWidget *) {};
    } windows[] = {
        {"main window", [](frmQuillon &) {}},
        {"line widths", [](frmQuillon &w) { w.designer->palette.showStripPage(StripPage::LineWidths); }},
        {"brush sizes", [](frmQuillon &w) { w.designer->palette.showStripPage(StripPage::BrushSizes); }},
        {"airbrush", [](frmQuillon &w) { w.designer->palette.showStripPage(StripPage::Airbrush); }},
        {"spray test", [](frmQuillon &w) { w.designer->palette.showStripPage(StripPage::SprayTest); }},
        {"icon dropper", [](frmQuillon &w) { w.designer->sidePanel.showIconDropper(); }},
        {"picture text, left",
         [](frmQuillon &w) {
             w.designer->pictureText.OpenPictureTextTool();
             w.designer->pictureText.cmdArrow_Click(0);
         }},
        {"picture text, right",
         [](frmQuillon &w) {
             w.designer->pictureText.OpenPictureTextTool();
             w.designer->pictureText.cmdArrow_Click(1);
         }},
        {"label styles, long font name",
         [](frmQuillon &w) {
             w.designer->endLabelView.OpenLabelStylePanel();
             w.Label3->setCaption(QStringLiteral("Noto Sans Canadian Aboriginal"));
         }},
        {"multiline text", [](frmQuillon &w) { frmMultiLinepic::showFor(w, &w); }},
        {"undo", [](frmQuillon &w) { w.designer->undo.mnuundoF_Click(1); }},
        {"gradient", [](frmQuillon &w) { frmGradfrm::showGradientWindow(w, &w); }},
        {"filters", [](frmQuillon &w) { frmPaintFilters::showFilterWindow(w, &w); }},
        {"zoom", [](frmQuillon &w) { picScroll::showZoomWindow(w, &w, {}); }},
        {"print codes", [](frmQuillon &w) { frmCodePrint::showCodes(&w); }},
        {"font book test", [](frmQuillon &w) { showFontBookTest(&w); }},
        {"font viewer", [](frmQuillon &w) { frmFontpreview::showViewer(&w); }},
        {"font viewer, ring side", [](frmQuillon &w) { frmFontpreview::showViewer(&w); },
         [](QWidget *viewer) { static_cast<frmFontpreview *>(viewer)->wlToolbar1[4]->click(); }},
        {"character map", [](frmQuillon &w) { frmFontCHR::showCharacterMap(&w); }},
        {"map orientation", [](frmQuillon &w) { frmPorLan::showOrientation([](int, CharacterMapPrintHost &) {}, &w); }},
        {"preview", preview},
        {"preview margins, widest offsets", preview,
         [](QWidget *window) {
             auto *shown = static_cast<frmpreview *>(window);
             for (QSpinBox *offset : shown->updM)
                 offset->setValue(kOffsetMaximum);
             shown->mnuMargins_Click();
         }},
        {"picture viewer", [](frmQuillon &) { Forms::instance().show(new frmAsofileform()); }},
        {"projects", [](frmQuillon &w) { frmCaseProjects::showBrowser(w, w.projects->opening, &w); }},
        {"CD drives", [](frmQuillon &w) { frmCDdrives::chooseCdTemplatesFolder(&w); }},
        {"save prompt",
         [](frmQuillon &w) {
             frmSaveOpt::ask({[] { return 0; }, [] {}}, &w);
         }},
        {"invalid picture", [](frmQuillon &w) { frmSPPRespnces::ask(QStringLiteral("/gone.ico"), &w); }},
        {"popup groups", [](frmQuillon &) { frmADRM::ask(PopupGroupChoice{}); }},
        {"popup designer", [](frmQuillon &w) { showPopupDesigner(w); }},
        {"administrator", [](frmQuillon &) { frmWinNTAtempt::ask(1, 0); }},
        {"about", [](frmQuillon &w) { frmaboutbox2::showAbout(&w); }},
        {"tips", [](frmQuillon &w) { frmTip::showTips(&w); }},
        {"contact", [](frmQuillon &w) { frmContact::showContacts(&w); }},
        {"splash", [](frmQuillon &) { frmSplashqln::showSplash([] {}); }},
        {"picture search", [](frmQuillon &w) { showPictureSearch(w, false); }},
        {"picture search, bottom mode, searching",
         [](frmQuillon &w) {
             showPictureSearch(w, false);
             frmDvPicQLN *search = frmDvPicQLN::showPictureSearch({}, &w);
             search->previews->chooseMode(PreviewMode::Bottom);
             search->LockSearchControls();
             search->Label1->show();
         }},
        {"picture search, top mode, folder",
         [](frmQuillon &w) {
             showPictureSearch(w, false);
             frmDvPicQLN *search = frmDvPicQLN::showPictureSearch({}, &w);
             search->previews->chooseMode(PreviewMode::Top);
             search->WLoptINALL[0]->click();
         }},
    };
    for (const auto &window : windows) {
        SCOPED_TRACE(window.name);
        QuietNeighbours neighbours;
        QPointer<frmQuillon> main = new frmQuillon(CommandLine{}, neighbours);
        main->Load();
        onModal([&](QWidget *modal) {
            modal->show();
            window.onModal(modal);
            measure(modal, window.name);
            modal->close();
        });
        window.open(*main);
        // The main window is measured in its own states, not under every other window.
        QWidgetList opened;
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown->isVisible() && shown != main)
                opened << shown;
        for (QWidget *shown : opened.isEmpty() ? QWidgetList{main} : opened)
            measure(shown, window.name);
        Forms::instance().discardAll();
        delete main; // when the collection did not hold it
    }
    QStringList listed(faults.begin(), faults.end());
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n" << listed.join(u'\n').toStdString();
}

} // namespace
} // namespace orv::test
