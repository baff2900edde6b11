/*
 * Switches the side panel between an icon-dropper layout and a paint-tools layout. It moves a
 * fixed set of controls to a left position for each layout and picks the palette's strip page. The
 * current layout is read back from cmdIISB's x position rather than kept in a flag. The search
 * button also stops a running search by checking chkSearchStop.
 */
#include "designer/ui/SidePanelView.h"

#include "designer/PaintTools.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/ToolPalette.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace orv {
namespace {

// The dropper layout puts cmdIISB at 840 and the tools layout puts it at 2840, so these bounds
// tell the two apart. A position in between matches neither layout.
constexpr int kDropperShownBelow = 900;
constexpr int kToolsShownAbove = 2800;

} // namespace

SidePanelView::SidePanelView(DesignControls &controls, ToolPalette &palette, QAction *showPaintTools, QObject *parent)
    : QObject(parent), c_(controls), palette_(palette), showPaintTools_(showPaintTools)
{
    connect(c_.Command5, &QPushButton::clicked, this, &SidePanelView::Command5_Click);
    connect(c_.Command6, &QPushButton::clicked, this, &SidePanelView::Command6_Click);
    connect(c_.cmdIICHolder, &QPushButton::clicked, this, &SidePanelView::cmdIICHolder_Click);
    // Escape on the search button stops a running search.
    c_.Command6->installEventFilter(this);
}

bool iconDropperShown(const DesignControls &controls)
{
    return controls.cmdIISB->x() < px(kDropperShownBelow);
}

void SidePanelView::place(bool dropper)
{
    // Each pair holds the left for the dropper layout first, then the left for the tools layout;
    // the tops stay unchanged.
    const std::pair<QWidget *, std::pair<int, int>> places[] = {
        {c_.Picture5, {2000, -15}}, {c_.cmdIISB, {840, 2840}}, {c_.lblNeeds[5], {90, 2090}},  {c_.Command6, {0, 2000}},
        {c_.Image1, {225, 2195}},   {c_.List3, {-15, 1985}},   {c_.cmdIICHolder, {15, 2000}},
    };
    for (const auto &[control, lefts] : places)
        control->move(px(dropper ? lefts.first : lefts.second), control->y());
}

void SidePanelView::showIconDropper()
{
    place(true);
    palette_.showStripPage(StripPage::Hidden);
}

void SidePanelView::showPaintTools()
{
    place(false);
    palette_.showStripPage(stripPageOfTools(paintToolState()));
}

void SidePanelView::Command5_Click()
{
    // Toggles between the layouts. If cmdIISB sits between the two bounds, neither branch runs and
    // only the menu action is updated.
    if (iconDropperShown())
        showPaintTools();
    else if (c_.cmdIISB->x() > px(kToolsShownAbove))
        showIconDropper();
    showPaintTools_->setEnabled(iconDropperShown());
}

void SidePanelView::mnuShowPaintTools_Click()
{
    showPaintTools();
    showPaintTools_->setEnabled(false);
}

void SidePanelView::mnuIconSearch_Click()
{
    showIconDropper();
    Command6_Click();
}

void SidePanelView::Command6_Click()
{
    // Any caption other than Icon Search is treated as a running search, so the click asks that
    // search to stop.
    if (c_.Command6->text() != QLatin1String("Icon Search")) {
        c_.chkSearchStop->setChecked(true);
        return;
    }
    c_.chkSearchStop->setChecked(false);
    if (openIconSearch_)
        openIconSearch_();
}

bool SidePanelView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == c_.Command6 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        c_.chkSearchStop->setChecked(true);
    // The event is always passed on after the check, so the button still gets its own Escape
    // handling.
    return QObject::eventFilter(watched, event);
}

void SidePanelView::cmdIICHolder_Click()
{
    if (openIconBar)
        openIconBar();
    c_.Command5->setFocus();
}

} // namespace orv
