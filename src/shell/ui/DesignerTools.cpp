/*
 * Builds the designer controllers that DesignerTools holds and ties them to the main window's menu
 * items through the window's command table. The initializer list hands each controller references
 * to controllers built before it. It also passes lambdas capturing this, which reach other members
 * only when they are later called. The constructor body then binds menu actions to controller
 * methods. The destructor clears the zoom window opener that the constructor installed, since that
 * opener captures this.
 */
#include "shell/ui/DesignerTools.h"

#include "shell/ui/PictureMenuCommands.h"
#include "shell/ui/frmQuillon.h"

#include "designer/EndLabelFormat.h"
#include "designer/ui/StrokeStart.h"
#include "designer/ui/frmMultiLinepic.h"
#include "icons/ui/frmButViewer.h"
#include "icons/ui/frmCusPallet.h"
#include "icons/ui/frmICSERCH.h"
#include "icons/ui/frmPalletCur.h"
#include "icons/ui/frmicnViewer.h"
#include "paint/ui/picScroll.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace orv {
namespace {

// Copies the Fonts menu's check items that EndLabelCommands needs. align gets a nullptr at index
// 0, so indexes 1 to 3 line up with the alignment codes that bindEndLabelCommands passes: 1 left,
// 2 center, 3 right.
EndLabelMenuItems endLabelMenuItems(const frmQuillon &w)
{
    EndLabelMenuItems items;
    items.mnuTrans = w.mnuTrans;
    items.mnuOpaque = w.mnuOpaque;
    items.align = {nullptr, w.mnuLeftA, w.mnuCenterA, w.mnuRightA};
    items.mnufontsize = w.mnufontsize;
    items.mnufntboldt = w.mnufntboldt;
    items.mnuItalicc = w.mnuItalicc;
    return items;
}

} // namespace

// Members are built in their declaration order in the header, not in the order of this list. Each
// reference handed over here, such as painting, palette or pasteBoxes, is to a member declared
// earlier. pictureText is declared after endLabelView and endLabelMouse, so those two reach it
// only through lambdas run after construction. Reordering the header's members can hand a
// controller an unbuilt member.
DesignerTools::DesignerTools(frmQuillon &w)
    : palette(w, w.mnuViewOP0[1]), sidePanel(w, palette, w.mnuViewOP0[2]),
      timers(w, [this] { return palette.replacerReach(); }),
      topPainter(topPictureCompanions(w, timers), painting, w, palette, w.mnuViewOP0[1],
                 [&w] { w.popup->ShowPicturePopup(); }),
      bottomPainter(bottomPictureCompanions(w, timers), painting, w, palette, w.mnuViewOP0[1],
                    [&w] { w.popup->ShowPicturePopup(); }),
      colorBar(w, w.mnuSprybrs), undo(w, &w), endLabelView(w, [this] { return pictureText.isOpen(); }),
      endLabelCommands(w, endLabelView, endLabelMenuItems(w)),
      endLabelMouse(w, painting, palette,
                    {[&w] { w.mnuEdit->popup(QCursor::pos()); },
                     [this](BgrColor picked) {
                         // A colour picked on the end label strip reaches the picture text tool
                         // only while that tool is open; otherwise the pick is dropped.
                         if (pictureText.isOpen())
                             pictureText.takePickedColor(picked);
                     }}),
      pictureText(w, painting, endLabelView, {[this] { palette.ImageBttun_Click(28); }, {}}),
      pasteBoxes(w, painting, [this] { palette.ImageBttun_Click(25); }), drops(w, pasteBoxes), pictures(w),
      iconDropper(w)
{
    bindEndLabelCommands(w);
    // The palette's option strip reports when a spray test starts and stops, and the timers keep
    // that flag.
    QObject::connect(&palette.optionStrip(), &ToolOptionStrip::sprayTestRunning, &timers,
                     &PaintTimers::setSprayTestRunning);
    // Index 3 of the Edit menu's undo items is a separator, so it is left out.
    for (int i : {0, 1, 2, 4, 5})
        w.commands.bind(w.mnuundoF[i], [this, i] { undo.mnuundoF_Click(i); });
    w.commands.bind(w.mnuViewOP0[2], [this] { sidePanel.mnuShowPaintTools_Click(); });
    w.commands.bind(w.mnuIcon10, [this] { sidePanel.mnuIconSearch_Click(); });
    // When the icon search is done, its callback runs the "View and Print Icons" item through the
    // command table, the same path as a click on that item.
    sidePanel.setIconSearchOpener([&w] { frmICSERCH::showIconSearch(w, &w, [&w] { w.commands.run(w.mnuIcon5); }); });
    w.commands.bind(w.mnuCusPallet, [&w] { frmCusPallet::showPalette(w, &w); });
    w.commands.bind(w.mnuCusCurs, [this, &w] {
        // The cursor chooser gets three callbacks, each of which fills its size argument from a
        // different palette query.
        frmPalletCur::showChooser({[this](int &size) { palette.qln_FinfsizofCurDR(size); },
                                   [this](int &size) { palette.qln_FinfsizofCur(size); },
                                   [this](int &size) { palette.qln_FinfsizofCurER(size); }},
                                  &w);
    });
    // Items 1 and 3 of the colour-replacer popup are separators. Index 4, "Cancel", is bound like
    // the two replace items.
    for (int i : {0, 2, 4})
        w.commands.bind(w.mnuSpraybars[i], [this, i] { colorBar.mnuSpraybars_Click(i); });
    bindPictureMenuCommands(w, *this);
    bindIconTools(w);
    setZoomWindowOpener([this, &w] {
        picScroll::showZoomWindow(w, &w,
                                  {[this] { palette.takeBackPointer(); }, [&w] { showPictureSearch(w, true); },
                                   [this] {
                                       // ResetToolButtons takes its argument by reference. The
                                       // value it leaves in this local is not used.
                                       int current = 0;
                                       palette.ResetToolButtons(current);
                                   }});
    });
}

DesignerTools::~DesignerTools()
{
    setZoomWindowOpener({});
}

// The icon bar answers its menu item, the tools popup's entry and the side
// panel's "Icon Holder"; the button dropper the Pictures menu's item.
void DesignerTools::bindIconTools(frmQuillon &w)
{
    // One opener serves three places: the Icon menu's item, the Tools entry and the side panel.
    const auto openIconBar = [&w] { frmicnViewer::showIconBar(w, &w); };
    sidePanel.openIconBar = openIconBar;
    w.commands.bind(w.mnuICB1[0], openIconBar);
    w.commands.bind(w.mnuViewOP0[3], openIconBar);
    // drops.Shape2() is read on each click, not once at binding time.
    pictures.openButtonDropper = [this, &w] { frmButViewer::showButtonDropper(drops.Shape2(), &w); };
}

void DesignerTools::bindEndLabelCommands(frmQuillon &w)
{
    EndLabelCommands &e = endLabelCommands;
    w.commands.bind(w.mnuLEFtssss, [&e] { e.mnuLEFtssss_Click(); });
    w.commands.bind(w.mnuFontSearch, [&e] { e.mnuFontSearch_Click(); });
    w.commands.bind(w.mnuRefrFnts, [&e] { e.mnuRefrFnts_Click(); });
    w.commands.bind(w.mnuTrans, [&e] { e.mnuTrans_Click(); });
    w.commands.bind(w.mnuOpaque, [&e] { e.mnuOpaque_Click(); });
    w.commands.bind(w.mnuLeftA, [&e] { e.mnuAlign_Click(1); });
    w.commands.bind(w.mnuCenterA, [&e] { e.mnuAlign_Click(2); });
    w.commands.bind(w.mnuRightA, [&e] { e.mnuAlign_Click(3); });
    // mnufontsize is indexed by the point size itself, as MainMenus fills it, so each standard
    // size binds the item of that size.
    for (int size : EndLabelFormat::kStandardSizes)
        w.commands.bind(w.mnufontsize[size_t(size)], [&e, size] { e.mnufontsize_Click(size); });
    w.commands.bind(w.mnufntboldt, [&e] { e.mnufntboldt_Click(); });
    w.commands.bind(w.mnuItalicc, [&e] { e.mnuItalicc_Click(); });
    w.commands.bind(w.mnuSelectFColor, [&e] { e.mnuSelectFColor_Click(); });
    w.commands.bind(w.mnuSelectColor, [&e] { e.mnuSelectColor_Click(); });
    w.commands.bind(w.mnuEndPicture, [&e] { e.mnuEndPicture_Click(); });
    w.commands.bind(w.mnuAddTexttopic[0], [this] { pictureText.OpenPictureTextTool(); });
    w.commands.bind(w.mnuAddTexttopic[1], [this, &w] {
        // The palette button click runs before the multiline tool is shown.
        palette.ImageBttun_Click(11);
        frmMultiLinepic::showFor(w, &w);
    });
}

} // namespace orv
