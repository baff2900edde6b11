/*
 * Drives the designer's choice of paint tool. A click on any tool button, in the side panel or in
 * the popup palette, goes through ImageBttun_Click or ActivatePaintTool into chooseTool.
 * chooseTool raises the old tool's buttons, selects the new tool in the shared PaintToolState,
 * switches the option strip's page, sets the pictures' cursors and presses the new tool's buttons.
 * An event filter watches pointer moves over the panels, captions and pictures so it can clear the
 * hint line and hide the brush outlines. openToolPalette sets PopupPending to -1 and moves the
 * palette and its frame onto a picture; M_Toolbar parks them on the window again, and a later tool
 * choice calls it while that flag is still set.
 */
#include "designer/ui/ToolPalette.h"

#include "common/EventSounds.h"
#include "common/ResourceCursor.h"
#include "common/SystemColors.h"
#include "designer/PaintToolKeys.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/ToolButtonLook.h"
#include "platform/Canvas.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace orv {
namespace {

constexpr int kParkedTopTwips = -3000;
constexpr int kNarrowSwatchTwips = 510;
// Two-colour tools get the narrow width, and lblDrwcolor[26] is shown with it; one-colour tools
// get the wide width.
constexpr int kWideSwatchTwips = 1035;
constexpr int kButtonFaceIndex = 15;

// The side panel's and the palette's buttons, each as two runs of indexes.
constexpr std::pair<int, int> kSideRuns[] = {{0, 11}, {24, 25}};
// These runs are drawn on picAFakeImage and the side runs on Picture5, so each set of frames lands
// on the container that holds those buttons.
constexpr std::pair<int, int> kPaletteRuns[] = {{12, 23}, {26, 27}};

} // namespace

ToolPalette::ToolPalette(DesignControls &controls, QAction *paintToolsOnPopup, QObject *parent)
    : QObject(parent), c_(controls), paintToolsOnPopup_(paintToolsOnPopup),
      window_(controls.picAFakeImage->parentWidget()), strip_(controls)
{
    connectControls();
}

void ToolPalette::connectControls()
{
    // Each button's index is captured in its lambda, so one handler can tell which button fired;
    // null slots are skipped.
    for (int i = 0; i < int(c_.ImageBttun.size()); ++i) {
        if (QToolButton *b = c_.ImageBttun[i]) {
            connect(b, &QToolButton::clicked, this, [this, i] { ImageBttun_Click(i); });
            watchPointer(b);
        }
    }
    for (int i = 1; i <= 12; ++i)
        watchPointer(c_.ImgLW[i]);
    for (QWidget *w : {c_.Frame1, static_cast<QWidget *>(c_.Picture5), c_.Picture6})
        watchPointer(w);
    for (int i = 6; i <= 8; ++i)
        watchPointer(c_.lblNeeds[i]);
    for (QWidget *strip : c_.Image3)
        watchPointer(strip);
    // Off the pictures the outlines have nothing to follow.
    watchPointer(window_);
    // Moves over Picture1 hide only the first two brush outlines, in eventFilter.
    watchPointer(c_.Picture1);
    connect(c_.Check4, &QCheckBox::clicked, this, [this] {
        Check4_Click();
        // The box never shows a state of its own: it is a switch-off button.
        c_.Check4->setCheckState(Qt::PartiallyChecked);
    });
    // The frame behind the palette stays disabled; should it ever be clicked, it only beeps.
    connect(c_.cmdFk, &QPushButton::clicked, this, [] {
        QApplication::beep();
        QApplication::beep();
    });
}

void ToolPalette::watchPointer(QWidget *widget)
{
    // Tracking is needed so that MouseMove arrives with no button held; without it the filter
    // would only see drags.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool ToolPalette::eventFilter(QObject *watched, QEvent *event)
{
    // Every other event goes on to the widget untouched.
    if (event->type() != QEvent::MouseMove)
        return false;
    const auto *move = static_cast<QMouseEvent *>(event);
    // The window's background and the progress box keep the move for the
    // hint line; a move that only passed through the background is none of its own.
    if (watched == c_.Picture1) {
        c_.shpPBrh[0]->hide();
        c_.shpPBrh[1]->hide();
        return false;
    }
    if (watched == window_) {
        // The position is in the window's coordinates; childAt returns null only over bare
        // background, and only then are the outlines hidden.
        if (!window_->childAt(move->position().toPoint()))
            hideBrushOutlines();
        return false;
    }
    // A panel's own handler runs only over the panel itself; a move passed up
    // from a control on it ends here, so the control's hint stays.
    if (static_cast<QWidget *>(watched)->childAt(move->position().toPoint()) &&
        (watched == c_.Picture5 || watched == c_.Picture6 || watched == c_.Frame1))
        return move->buttons() == Qt::NoButton;
    // The airbrush captions, like Picture6, keep the brush outlines visible.
    const bool airbrushCaption = watched == c_.lblNeeds[6] || watched == c_.lblNeeds[7] || watched == c_.lblNeeds[8];
    // Trace: Picture5 clears the hint and hides the outlines; Picture6 and the captions only clear
    // the hint; every other watched widget only hides the outlines.
    if (watched == c_.Picture5 || watched == c_.Picture6 || airbrushCaption)
        clearHint();
    if (watched != c_.Picture6 && !airbrushCaption)
        hideBrushOutlines();
    // A move that no widget here uses would travel on to the parents and run
    // their handlers as well; one held button still reaches the widget.
    return move->buttons() == Qt::NoButton;
}

void ToolPalette::startUp()
{
    // The shared state is reset before the strip starts, so CurTool is back at its default before
    // any icon is set.
    paintToolState() = PaintToolState{};
    strip_.startUp();
    // A tool can own several buttons, such as one in the side panel and one in the palette; each
    // gets its raised icon.
    for (const PaintToolInfo &info : paintTools())
        for (int b : buttonsOfTool(info.tool))
            setResourceIcon(button(b), toolButtonIcon(info.tool));
    redrawButtonFrames();
}

void ToolPalette::redrawButtonFrames()
{
    // The setting is read once, so both containers are drawn with the same value.
    const int frames = raisedFramesSetting();
    for (auto [lo, hi] : kSideRuns)
        FBorket(c_.Picture5, lo, hi, frames);
    for (auto [lo, hi] : kPaletteRuns)
        FBorket(c_.picAFakeImage, lo, hi, frames);
}

void ToolPalette::ImageBttun_Click(int index)
{
    const std::optional<PaintTool> tool = toolOfButton(index);
    // An index that maps to no tool is ignored before any sound or colour refresh.
    if (!tool)
        return;
    const PaintToolInfo &info = toolInfo(*tool);
    PaintToolState &state = paintToolState();
    PlayFunSound();
    // The live face colour is compared with the cached BtnFaceColor, and the side panel is
    // reloaded only when they differ.
    if (systemColor(kButtonFaceIndex) != BtnFaceColor)
        refreshSystemColours();
    c_.lblXcordL[8]->setVisible(*tool == PaintTool::Extractor);
    // chooseTool gets the tool's own two-colour flag and strip page; ActivatePaintTool passes
    // return-specific ones instead.
    chooseTool(index, *tool, info.twoColours, info.page);
    if (*tool == PaintTool::Bucket)
        PlayFunSound();
    // The extractor never becomes PrevTool, so PrevTool keeps the last other tool chosen.
    if (*tool != PaintTool::Extractor)
        state.PrevTool = index;
    // A value of -1 means openToolPalette opened the popup; a choice made while it is open puts
    // the palette away and clears the flag.
    if (state.PopupPending == -1) {
        M_Toolbar();
        state.PopupPending = 0;
    }
    PlayFunSound();
}

void ToolPalette::ActivatePaintTool(int toolIndex)
{
    // For a tool that cannot be returned to, the current tool's buttons are drawn raised and no
    // tool is pressed.
    if (!isReturnableTool(toolIndex)) {
        int current = paintToolState().CurTool;
        ResetToolButtons(current);
        return;
    }
    const PaintTool tool = *toolOfButton(toolIndex);
    // The two-colour flag and the strip page come from the return tables, not from the tool's own
    // entry.
    chooseTool(toolIndex, tool, showsReplacerOnReturn(toolIndex), *returnPage(tool));
}

// What a choice and a return after a colour pick have in common.
void ToolPalette::chooseTool(int index, PaintTool tool, bool twoColours, StripPage page)
{
    PaintToolState &state = paintToolState();
    const PaintToolInfo &info = toolInfo(tool);
    showSwatches(twoColours);
    for (PictureBox *strip : {c_.pic[4], c_.pic[5]})
        strip->unsetCursor();
    int current = state.CurTool;
    // CurTool is read here, before it is overwritten below, so the previous tool's buttons are
    // raised first.
    ResetToolButtons(current);
    QString name = QLatin1String(info.name);
    state.SelectTool(name);
    strip_.showStripPage(page);
    showToolCursor(tool);
    for (int b : buttonsOfTool(tool))
        setResourceIcon(button(b), info.iconDown);
    if (tool == PaintTool::Brush) {
        // They stay where they are until the pointer next moves over a picture.
        c_.shpPBrh[0]->show();
        c_.shpPBrh[1]->show();
    }
    // CurTool is set last; ResetToolButtons depends on it still naming the old tool until now.
    state.CurTool = index;
}

void ToolPalette::showSwatches(bool twoColours)
{
    VbLabel *drawing = c_.lblDrwcolor[0];
    c_.lblDrwcolor[26]->setVisible(twoColours);
    // Only the width changes, and the height stays; the narrow 510-twip swatch replaces the
    // 1035-twip one.
    drawing->resize(px(twoColours ? kNarrowSwatchTwips : kWideSwatchTwips), drawing->height());
}

// The user changed the desktop's colours since they were read: the side
// panel takes the new face colour and its frames are drawn again.
void ToolPalette::refreshSystemColours()
{
    LoadSystemColors();
    // Only the side panel is recoloured and reframed; the popup palette's frames are left as they
    // were.
    c_.Picture5->canvas().setBackColor(BtnFaceColor);
    const int frames = raisedFramesSetting();
    for (auto [lo, hi] : kSideRuns)
        FBorket(c_.Picture5, lo, hi, frames);
}

void ToolPalette::takeBackPointer()
{
    PaintToolState &state = paintToolState();
    // Unlike chooseTool, this plays no sound, hides the extractor's label and clears the pictures'
    // cursors instead of setting the tool's cursor.
    c_.lblXcordL[8]->hide();
    strip_.showStripPage(StripPage::Coordinates);
    int current = state.CurTool;
    ResetToolButtons(current);
    QString name = QLatin1String(toolInfo(PaintTool::Pointer).name);
    state.SelectTool(name);
    c_.picTpictureB->unsetCursor();
    c_.picDPictureB->unsetCursor();
    for (int b : buttonsOfTool(PaintTool::Pointer))
        setResourceIcon(button(b), toolInfo(PaintTool::Pointer).iconDown);
    // CurTool takes the pointer's code and PrevTool follows it.
    state.CurTool = toolInfo(PaintTool::Pointer).code;
    state.PrevTool = state.CurTool;
    if (state.PopupPending == -1) {
        M_Toolbar();
        state.PopupPending = 0;
    }
}

void ToolPalette::ResetToolButtons(int &tool)
{
    // The out-parameter always receives CurTool, even when CurTool maps to no tool and nothing is
    // redrawn.
    tool = paintToolState().CurTool;
    const std::optional<PaintTool> current = toolOfButton(tool);
    if (!current)
        return;
    for (int b : buttonsOfTool(*current))
        setResourceIcon(button(b), toolInfo(*current).iconUp);
}

void ToolPalette::FBorket(PictureBox *container, int lo, int hi, int onOff)
{
    if (!container)
        return;
    std::vector<QWidget *> buttons;
    // The range is clamped to the buttons that exist: with N buttons, hi above N-1 stops at N-1,
    // lo below 0 starts at 0, and lo greater than hi gives an empty list.
    for (int i = std::max(lo, 0); i <= std::min(hi, int(c_.ImageBttun.size()) - 1); ++i)
        buttons.push_back(c_.ImageBttun[i]);
    drawButtonFrames(*container, buttons, frameActionOf(onOff));
}

void ToolPalette::showToolCursor(PaintTool tool)
{
    const PaintToolInfo &info = toolInfo(tool);
    int size = 0;
    // Setting cursors come from stored cursor numbers; Resource, CrossHair and Arrow set both
    // pictures directly.
    switch (info.cursor) {
    case ToolCursor::Setting:
        if (tool == PaintTool::Eraser)
            qln_FinfsizofCurER(size);
        else if (tool == PaintTool::Brush)
            qln_FinfsizofCur(size);
        else
            qln_FinfsizofCurDR(size);
        break;
    case ToolCursor::Resource:
        showResourceCursor(info.cursorResource, {c_.picTpictureB, c_.picDPictureB});
        break;
    case ToolCursor::CrossHair:
        c_.picTpictureB->setCursor(Qt::CrossCursor);
        c_.picDPictureB->setCursor(Qt::CrossCursor);
        break;
    case ToolCursor::Arrow:
        c_.picTpictureB->unsetCursor();
        c_.picDPictureB->unsetCursor();
        break;
    }
    // After the pictures' cursors, the airbrush also marks Picture9, and the extractor marks the
    // two end-label pictures.
    if (tool == PaintTool::Airbrush)
        showResourceCursor(info.cursorResource, {c_.Picture9});
    else if (tool == PaintTool::Extractor)
        showResourceCursor(info.cursorResource, {c_.pic[4], c_.pic[5]});
}

void ToolPalette::showResourceCursor(int number, std::initializer_list<QWidget *> widgets)
{
    const std::optional<QCursor> cursor = resourceCursor(number);
    // When the number has no cursor, every widget keeps the cursor it had.
    if (!cursor)
        return;
    for (QWidget *w : widgets)
        w->setCursor(*cursor);
}

void ToolPalette::qln_FinfsizofCur(int &whichOldCur)
{
    whichOldCur = paintToolState().BrushSize;
    // The cursor number is read from the PBCur setting at each call, so a changed setting takes
    // effect on the next choice.
    showResourceCursor(commonkeys::readNumber(painttoolkeys::PBCur), {c_.picTpictureB, c_.picDPictureB});
}

void ToolPalette::qln_FinfsizofCurER(int &whichOldCur)
{
    whichOldCur = paintToolState().BrushSize;
    showResourceCursor(commonkeys::readNumber(painttoolkeys::ERCur), {c_.picTpictureB, c_.picDPictureB});
}

void ToolPalette::qln_FinfsizofCurDR(int &whichOldCur)
{
    whichOldCur = paintToolState().BrushSize;
    showResourceCursor(commonkeys::readNumber(painttoolkeys::SDCur), {c_.picTpictureB, c_.picDPictureB});
}

void ToolPalette::SetToolCursor(int &whichOldCur)
{
    whichOldCur = paintToolState().BrushSize;
    // The size cursor follows the brush size itself, not a stored cursor number.
    showResourceCursor(sizeCursorResource(whichOldCur), {c_.picTpictureB, c_.picDPictureB});
}

void ToolPalette::openToolPalette(bool topPicture, QPointF at)
{
    // The flag is set before placing, so the next tool choice or takeBackPointer puts the palette
    // away.
    paintToolState().PopupPending = -1;
    // nearbyint uses the current rounding mode, by default to the nearest even value: 12.5 gives
    // 12 and 13.5 gives 14.
    const int left = int(std::nearbyint(at.x()));
    const int top = int(std::nearbyint(at.y()));
    if (topPicture)
        PlaceToolPaletteTop(left, top);
    else
        PlaceToolPaletteBottom(left, top);
}

void ToolPalette::PlaceToolPaletteTop(int left, int top)
{
    placePalette(c_.picTpictureB, placeToolPalette(true, left, top));
}

void ToolPalette::PlaceToolPaletteBottom(int left, int top)
{
    placePalette(c_.picDPictureB, placeToolPalette(false, left, top));
}

// The palette and its frame become the picture's children while open, so
// they move with it and cover only the picture.
void ToolPalette::placePalette(PictureBox *picture, const PalettePlacement &place)
{
    const QPoint origin = picture->clientOrigin();
    c_.cmdFk->setParent(picture);
    // Offsets are added to the picture's client origin, so the placement is relative to the
    // picture's drawing area.
    c_.cmdFk->move(origin + QPoint(place.frameLeft, place.frameTop));
    c_.cmdFk->show();
    c_.picAFakeImage->setParent(picture);
    c_.picAFakeImage->move(origin + QPoint(place.paletteLeft, place.paletteTop));
    c_.picAFakeImage->show();
    // The palette is raised last so that it sits above its frame, which was shown first.
    c_.picAFakeImage->raise();
}

void ToolPalette::M_Toolbar()
{
    c_.cmdFk->setParent(window_);
    // Each widget keeps its x and moves to the parked top; the frame is also disabled, while the
    // palette is re-enabled so it works when it opens again.
    c_.cmdFk->move(c_.cmdFk->x(), px(kParkedTopTwips));
    c_.cmdFk->hide();
    c_.cmdFk->setEnabled(false);
    c_.picAFakeImage->setParent(window_);
    c_.picAFakeImage->setEnabled(true);
    c_.picAFakeImage->move(c_.picAFakeImage->x(), px(kParkedTopTwips));
    c_.picAFakeImage->raise();
    c_.picAFakeImage->hide();
}

void ToolPalette::Check4_Click()
{
    // This does nothing unless the menu item exists and is checked.
    if (!paintToolsOnPopup_ || !paintToolsOnPopup_->isChecked())
        return;
    paintToolsOnPopup_->setChecked(false);
    M_Toolbar();
}

void ToolPalette::hideBrushOutlines()
{
    for (VbShape *outline : c_.shpPBrh)
        outline->hide();
}

void ToolPalette::clearHint()
{
    // The hint line is blanked with a two-space caption.
    c_.lblHlp->setCaption(QStringLiteral("  "));
}

QToolButton *ToolPalette::button(int index) const
{
    // Indexes outside the button list give nullptr.
    return index >= 0 && index < int(c_.ImageBttun.size()) ? c_.ImageBttun[index] : nullptr;
}

} // namespace orv
