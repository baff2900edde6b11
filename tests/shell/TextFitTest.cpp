/*
 * Opens every window of the program, one state at a time, on a freshly loaded main window, and
 * collects every fault textFaults reports for what is shown. Each table entry's open step drives
 * the main window into a state. A modal window that appears is caught by the onModal handler,
 * which adjusts, measures and closes it before open returns; modeless windows are measured
 * afterwards from the visible top-level widgets. Faults on the allow list are dropped, and the
 * rest go into one sorted set, each tagged with the state's name, so the test fails once at the
 * end with all of them listed.
 */
#include "backup/PreviousBackup.h"
#include "backup/ui/BackupStatusDisplay.h"
#include "backup/ui/frmBackup.h"
#include "backup/ui/frmFileReplace.h"
#include "backup/ui/frmPromtprevious.h"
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
#include "icons/ui/frmButViewer.h"
#include "icons/ui/frmCusPallet.h"
#include "icons/ui/frmDvPicQLN.h"
#include "icons/ui/frmICSERCH.h"
#include "icons/ui/frmIconV.h"
#include "icons/ui/frmPalletCur.h"
#include "icons/ui/frmicnViewer.h"
#include "options/ui/OptionsCursorPage.h"
#include "options/ui/OptionsOtherPage.h"
#include "options/ui/frmCpyFiles.h"
#include "options/ui/frmLUO.h"
#include "paint/ui/frmGradfrm.h"
#include "paint/ui/frmPaintFilters.h"
#include "paint/ui/picScroll.h"
#include "platform/Settings.h"
#include "platform/ui/VbLabel.h"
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
#include "shell/ui/MainOptionsHost.h"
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
#include "support/QuietNeighbours.h"
#include "support/TextFaults.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <set>

namespace orv::test {
namespace {

// Controls whose text is cut on purpose, each with its reason.
struct AllowedCut {
    // Object name of the window, matched literally as the first part of a fault's text.
    const char *window;
    // Object name of the control inside that window; with window it forms the prefix
    // "window.control " that allowed() looks for.
    const char *control;
    const char *reason;
};
// An entry covers every fault reported for that control in every state, since only the start of
// the fault text is matched.
const AllowedCut kAllowedCuts[] = {
    {"frmQuillon", "cmdFake", "the open style panel lies over its header button, whose height keeps the panel's state"},
    {"frmFontpreview", "Command4", "the ring side's frame lies over the viewer's Cancel; \"<Back>\" uncovers it"},
    {"frmpreview", "lblProcess", "a label the page picture covers once it is drawn; the window never shows it again"},
    {"frmBackup", "optDisktype_0", "the status frame covers the media while a command runs; they are disabled then"},
    {"frmBackup", "optDisktype_1", "as optDisktype_0"},
    {"frmBackup", "optDisktype_2", "as optDisktype_0"},
    {"frmBackup", "optDisktype_3", "as optDisktype_0"},
};

// Matches the start of the fault against "window.control " for each entry; the trailing space
// keeps optDisktype_1 from also matching a control named optDisktype_10.
bool allowed(const QString &fault)
{
    for (const AllowedCut &cut : kAllowedCuts)
        if (fault.startsWith(QLatin1String(cut.window) + u'.' + QLatin1String(cut.control) + u' '))
            return true;
    return false;
}

class TextFitTest : public PlatformFixture {
  protected:
    // Resets the shared undo history and paint tool state so that each state starts from the same
    // designer, whatever ran before.
    TextFitTest()
    {
        undoStore().ClearUndoHistory();
        paintToolState() = PaintToolState{};
        // Saved before any main window exists, so the value is already in place when each one
        // loads.
        settings().save(QStringLiteral("CColors"), QStringLiteral("sTips"), QStringLiteral("0"));
        // Made before any main window loads, as the trailing comment gives.
        QDir().mkpath(programPath(QStringLiteral("CaseProjects"))); // the browser asks for it otherwise
    }
    // Discards every window still held by Forms, so nothing opened here outlives the fixture.
    ~TextFitTest() override { Forms::instance().discardAll(); }

    // Measures a window as the user sees it, once per window and state.
    void measure(QWidget *window, const char *state)
    {
        // Shown and waited on until exposed, so layouts have settled to what the user sees; a
        // failed ASSERT_TRUE returns only from measure, and the loop goes on with the next state.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Each fault that is not allowed is stored with the state appended, for example "...
        // (backup at work)", so a cut seen in two states is listed twice, but one seen twice in
        // the same state is listed once.
        for (const QString &fault : textFaults(window))
            if (!allowed(fault))
                faults.insert(fault + QStringLiteral(" (%1)").arg(QLatin1String(state)));
    }

    // Ordered set, so the final report is sorted and repeated measurements of the same fault
    // collapse into one.
    std::set<QString> faults;
};

// Every window of the program, in each state that shows other controls, with
// the widest texts its controls take.
TEST_F(TextFitTest, EveryShownTextFitsItsControlAndNothingCoversIt)
{
    // Builds an open step for one options page: it shows the options window from the main window,
    // selects the page in its tab strip, then runs the optional extra step on the options window.
    const auto options = [](int page, std::function<void(frmLUO &)> then = {}) {
        return [page, then](frmQuillon &w) {
            showOptionsWindow(w);
            frmLUO::openWindow()->tbsOptions->setCurrentIndex(page);
            if (then)
                then(*frmLUO::openWindow());
        };
    };
    // The print host lives only for this call, so the preview is measured through the onModal
    // handler while showModalPreview runs.
    const auto preview = [](frmQuillon &w) {
        DesignPrintHost host(w);
        frmpreview::showModalPreview(host, 1, {});
    };
    // Each entry names a state, the step that opens it on the main window, and a step run on a
    // modal window before it is measured.
    const struct {
        const char *name;
        std::function<void(frmQuillon &)> open;
        // Defaults to doing nothing, so entries without a modal stage give only two fields.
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
             // Argument 0 here and 1 in the next entry give the two states the entry names call
             // left and right.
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
             // A long font name in the caption measures the widest text that label takes.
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
        {"icon bar", [](frmQuillon &w) { frmicnViewer::showIconBar(w, &w); }},
        {"button dropper", [](frmQuillon &w) { frmButViewer::showButtonDropper(nullptr, &w); }},
        {"button dropper, chosen size",
         [](frmQuillon &w) { frmButViewer::showButtonDropper(nullptr, &w)->mnuCopy_Click(5); }},
        {"preview", preview},
        {"preview margins, widest offsets", preview,
         [](QWidget *window) {
             // Every offset spin box is set to kOffsetMaximum before mnuMargins_Click, so the
             // margin view is drawn with the widest values it can show.
             auto *shown = static_cast<frmpreview *>(window);
             for (QSpinBox *offset : shown->updM)
                 offset->setValue(kOffsetMaximum);
             shown->mnuMargins_Click();
         }},
        {"colour palette", [](frmQuillon &w) { frmCusPallet::showPalette(w, &w); }},
        {"colour palette, switches on",
         [](frmQuillon &w) {
             frmCusPallet *palette = frmCusPallet::showPalette(w, &w);
             // Every switch is checked, so the palette is measured in its all-on state as well as
             // its default one.
             for (QCheckBox *box : palette->WLCheck1)
                 box->setChecked(true);
         }},
        {"cursor chooser", [](frmQuillon &w) { frmPalletCur::showChooser({}, &w); }},
        {"picture viewer", [](frmQuillon &) { Forms::instance().show(new frmAsofileform()); }},
        {"projects", [](frmQuillon &w) { frmCaseProjects::showBrowser(w, w.projects->opening, &w); }},
        {"CD drives", [](frmQuillon &w) { frmCDdrives::chooseCdTemplatesFolder(&w); }},
        {"save prompt",
         [](frmQuillon &w) {
             frmSaveOpt::ask({[] { return 0; }, [] {}}, &w);
         }},
        {"icon search", [](frmQuillon &w) { frmICSERCH::showIconSearch(w, &w, {})->cmbType->show(); }},
        {"icon viewer", [](frmQuillon &w) { frmIconV::showViewer(w, &w); }},
        {"invalid picture", [](frmQuillon &w) { frmSPPRespnces::ask(QStringLiteral("/gone.ico"), &w); }},
        {"popup groups", [](frmQuillon &) { frmADRM::ask(PopupGroupChoice{}); }},
        {"popup designer", [](frmQuillon &w) { showPopupDesigner(w); }},
        {"administrator", [](frmQuillon &) { frmWinNTAtempt::ask(1, 0); }},
        {"about", [](frmQuillon &w) { frmaboutbox2::showAbout(&w); }},
        {"tips", [](frmQuillon &w) { frmTip::showTips(&w); }},
        {"contact", [](frmQuillon &w) { frmContact::showContacts(&w); }},
        {"splash", [](frmQuillon &) { frmSplashqln::showSplash([] {}); }},
        {"options, progress bar", options(frmLUO::ProgressPage)},
        {"options, saving names", options(frmLUO::SavingNamesPage)},
        {"options, cursors", options(frmLUO::CursorPage)},
        {"options, cursor preview", options(frmLUO::CursorPage, [](frmLUO &o) { o.page2->wLGotoBack_Click(1); })},
        {"options, cursor copy", options(frmLUO::CursorPage, [](frmLUO &o) { o.page2->wLGotoBack_Click(2); })},
        {"options, other", options(frmLUO::OtherPage)},
        {"options, grip page", options(frmLUO::OtherPage, [](frmLUO &o) { o.page3->showGripPage(); })},
        {"options, font smoother", options(frmLUO::FontSmootherPage)},
        {"options, drive search", options(frmLUO::DriveSkipPage)},
        {"copy progress",
         [](frmQuillon &) {
             // The long source path gives the file label its widest text.
             auto *copy = new frmCpyFiles();
             copy->showFile(QStringLiteral("/home/someone/a rather long folder name/cursors/Hourglass.ani"),
                            QStringLiteral("/home/someone/.local/share/Orvanta/Anicon/Hourglass.ani"), 1);
             Forms::instance().show(copy);
         }},
        {"backup", [](frmQuillon &w) { frmBackup::showBackupWindow(&w, {}); }},
        {"backup at work", [](frmQuillon &w) { frmBackup::showBackupWindow(&w, {}); },
         [](QWidget *window) { static_cast<frmBackup *>(window)->status->showStatus(true, true); }},
        {"previous backup",
         [](frmQuillon &w) {
             // Twelve names are summarised into the prompt, so the prompt text is as long as the
             // test makes it.
             const QStringList all = {"CColors.ovrbu", "fontlst.ovfts", "GrdFav.ovgfl", "Rings.ovrfl",
                                      "Iconlsts",      "Duvuzivudi",    "CaseProjects", "Palettes",
                                      "Anicon",        "Pictures",      "Templates",    "173"};
             frmPromtprevious::ask(
                 previousBackupPromptText(QStringLiteral("/media/user/USB DISK/"), previousBackupSummary(all)), {}, &w);
         }},
        {"older file",
         [](frmQuillon &w) {
             RestoreAnswerState answers;
             qint16 inProg = -1;
             // A long file name measures the widest text the replace prompt's name label takes.
             frmFileReplace::ask({answers, inProg, {}}, QStringLiteral("Christmas Compilation 2024 (Disc 2).ovp"),
                                 QStringLiteral("/media/user/USB DISK/OrvantaBackUp/Pictures/a.ovp"),
                                 QStringLiteral("/home/user/.local/share/Orvanta/Pictures/a.ovp"), &w);
         }},
        {"picture search", [](frmQuillon &w) { showPictureSearch(w, false); }},
        {"picture search, bottom mode, searching",
         [](frmQuillon &w) {
             showPictureSearch(w, false);
             // The search is first shown from the main window, then its window is obtained to
             // switch it to bottom mode, lock its search controls and show Label1, the look it has
             // while a search runs.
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
             // Clicking the first WLoptINALL option gives the folder state the entry names.
             search->WLoptINALL[0]->click();
         }},
    };
    for (const auto &window : windows) {
        // Every failure raised inside this iteration carries the state's name.
        SCOPED_TRACE(window.name);
        QuietNeighbours neighbours;
        // Each state gets a new main window with quiet neighbours, so one state's changes never
        // reach the next. QPointer becomes null if discardAll already deleted the main window,
        // which makes the later delete harmless.
        QPointer<frmQuillon> main = new frmQuillon(CommandLine{}, neighbours);
        main->Load();
        // Registered before open runs, because a modal window blocks inside open: the handler
        // shows it, applies the entry's step, measures it and closes it so that open can return.
        onModal([&](QWidget *modal) {
            modal->show();
            window.onModal(modal);
            measure(modal, window.name);
            modal->close();
        });
        window.open(*main);
        // The main window is measured in its own states, not under every other window.
        QWidgetList opened;
        // Any visible top-level window other than the main one was opened by this state; if there
        // is none, the state changed the main window itself, and the main window is what gets
        // measured.
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown->isVisible() && shown != main)
                opened << shown;
        for (QWidget *shown : opened.isEmpty() ? QWidgetList{main} : opened)
            measure(shown, window.name);
        // Windows left open by this state are discarded before the next one starts, so the next
        // scan of top-level widgets finds only its own.
        Forms::instance().discardAll();
        delete main; // when the collection did not hold it
    }
    QStringList listed(faults.begin(), faults.end());
    // All faults are reported in one failure: the count, then each fault on its own line in sorted
    // order.
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n" << listed.join(u'\n').toStdString();
}

} // namespace
} // namespace orv::test
