/*
 * Builds the filter window and runs it. A target radio button copies the bottom, top or end-label
 * picture into the preview picPEF. Focus on an entry of a scrolled list of filter options sets
 * chosenFilter_ and shows either the colour-slider group or the brightness slider. "Preview" runs
 * that filter on the preview image, with progress drawn into pgB. "Apply" pushes the target's
 * current picture onto the undo store and writes the preview into the design. "Cancel" sets
 * leaving_ before unloading, and that flag is the only way closeEvent lets the window close.
 */
#include "paint/ui/frmPaintFilters.h"

#include "common/CursorHandOver.h"
#include "common/HelpLauncher.h"
#include "common/ui/HelpKey.h"
#include "common/ui/WindowHelpers.h"
#include "designer/PaintTools.h"
#include "designer/UndoStore.h"
#include "designer/ui/DesignControls.h"
#include "paint/FilterList.h"
#include "platform/Canvas.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>

namespace orv {
namespace {

// The window size, in the same units placeTwips takes, is converted by px() in the constructor.
constexpr int kFilterWindowWidth = 8625;
constexpr int kFilterWindowHeight = 4950;
// The target indices follow the order of WLoptTBE, kFilterPreviewPlaces, kFilterTargetCaptions and
// kFilterTargetLefts.
constexpr int kFilterTargetBottom = 0;
constexpr int kFilterTargetTop = 1;
constexpr int kFilterTargetEndLabel = 2;
// Where the preview stands for each target, in pixels.
constexpr std::array<QPoint, 3> kFilterPreviewPlaces = {QPoint(6, 9), QPoint(3, 26), QPoint(5, 146)};
constexpr std::array<const char *, 3> kFilterTargetCaptions = {"Bottom", "Top", "E. Label"};
constexpr std::array<int, 3> kFilterTargetLefts = {4350, 5430, 6330};
// The button indices match the caption order, and button i stands 2760 + 450 * i from the top, so
// Apply is uppermost and Preview lowest.
constexpr std::array<const char *, 4> kFilterButtonCaptions = {"Apply", "Cancel", "Revert", "Preview"};
constexpr int kFilterApply = 0;
constexpr int kFilterCancel = 1;
constexpr int kFilterRevert = 2;
constexpr int kFilterPreview = 3;
// The index of the vertical brightness slider in sldDat; indices 0 to 2 are the three colour
// sliders.
constexpr int kFilterBrightnessSlider = 3;
// VScroll1_Change sets the panel top to -1 - value, so the largest value, 264, puts the panel top
// at -265.
constexpr int kFilterListScrollMax = 264;

// Makes a centred caption label in the given colours, used for the slider value labels and the
// swatch.
VbLabel *filterLabel(QWidget *parent, const char *caption, BgrColor fore, BgrColor back)
{
    auto *label = new VbLabel(parent);
    label->setCaption(QString::fromLatin1(caption));
    label->setAlignment(Qt::AlignCenter);
    label->setForeColor(fore);
    label->setBackColor(back);
    return label;
}

} // namespace

// Reuses a loaded window found by the object name the constructor sets, and constructs one only
// when none is found.
frmPaintFilters *frmPaintFilters::showFilterWindow(DesignControls &design, QWidget *owner)
{
    auto *window = qobject_cast<frmPaintFilters *>(Forms::instance().find(QStringLiteral("frmPaintFilters")));
    if (!window)
        window = new frmPaintFilters(design, owner);
    Forms::instance().show(window);
    window->raise();
    window->activateWindow();
    return window;
}

// The diffusion random engine is seeded from std::random_device, so each window draws a different
// sequence.
frmPaintFilters::frmPaintFilters(DesignControls &design, QWidget *owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), design_(design),
      diffuseRandom_(std::random_device{}())
{
    setObjectName(QStringLiteral("frmPaintFilters"));
    HelpKey::install(this, HelpTopic::Filters);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Filter effects"));
    setFixedSize(px(kFilterWindowWidth), px(kFilterWindowHeight));
    createControls();
    // Moves the window by the difference between the screen centre and its own centre, which
    // centres it on its screen.
    if (const QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());
    // Form_Load runs after createControls because it reads the filter options and the target
    // buttons.
    Form_Load();
}

void frmPaintFilters::createControls()
{
    picPEF = new PictureBox(this);
    pgB = new PictureBox(this);
    placeTwips(pgB, 90, 4725, 4035, 150);
    // drawProgress fills with this fore colour, so progress shows in the palette's highlight
    // colour.
    pgB->canvas().setForeColor(BgrColor::fromQColor(palette().color(QPalette::Highlight)));

    for (int i = 0; i < 3; ++i) {
        WLoptTBE[size_t(i)] = new QRadioButton(QString::fromLatin1(kFilterTargetCaptions[size_t(i)]), this);
        placeTwips(WLoptTBE[size_t(i)], kFilterTargetLefts[size_t(i)], 60, 1200, 300);
        connect(WLoptTBE[size_t(i)], &QRadioButton::clicked, this, [this, i] { WLoptTBE_Click(i); });
    }
    lblFC = new VbLabel(this);
    lblFC->setTransparent(true);
    placeTwips(lblFC, 4350, 390, 2100, 210);
    createFilterList();
    createSliders();

    WLRBP = new QCheckBox(QStringLiteral("Revert original before preview"), this);
    placeTwips(WLRBP, 4350, 4650, 4200, 270);
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(kFilterButtonCaptions[size_t(i)]), this);
        placeTwips(button, 6780, 2760 + 450 * i, 1770, 390);
        connect(button, &QPushButton::clicked, this, [this, i] { WLcmdPEF_Click(i); });
        WLcmdPEF[size_t(i)] = button;
    }
}

void frmPaintFilters::createFilterList()
{
    // pcD[1] is a fixed viewport as tall as kFilterRowsShown rows. pcD[2], its child, holds every
    // entry and is moved up and down inside it.
    pcD[1] = new QWidget(this);
    placeTwips(pcD[1], 4350, 660, 2100, kFilterRowsShown * kFilterRowHeight * 15);
    pcD[2] = new QWidget(pcD[1]);
    // The panel starts at y = -1, which is where a scroll value of 0 puts it.
    pcD[2]->setGeometry(0, -1, px(2100), kFilterEntryCount * kFilterRowHeight + 2);
    for (int i = 0; i < kFilterEntryCount; ++i) {
        auto *option = new QRadioButton(QString::fromLatin1(filterEntries()[size_t(i)].caption), pcD[2]);
        option->setGeometry(4, 1 + kFilterRowHeight * i, px(2100) - 8, kFilterRowHeight);
        // Focus-in events on each option come to eventFilter, which makes that entry the chosen
        // filter.
        option->installEventFilter(this);
        WLoptPEF[size_t(i)] = option;
    }
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    placeTwips(VScroll1, 6465, 660, 255, kFilterRowsShown * kFilterRowHeight * 15);
    VScroll1->setRange(0, kFilterListScrollMax);
    VScroll1->setSingleStep(kFilterRowHeight);
    VScroll1->setPageStep(kFilterRowHeight);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmPaintFilters::VScroll1_Change);
}

void frmPaintFilters::createSliders()
{
    // Colours are written blue-green-red, so red is 0x0000FF and blue is 0xFF0000.
    const BgrColor black(0x000000), white(0xFFFFFF), red(0x0000FF), green(0x00FF00), blue(0xFF0000), yellow(0x00FFFF),
        grey(0xC0C0C0);
    // Each colour slider's value label is coloured for its channel: red, green, then blue,
    // matching the order showSwatch reads them.
    lblDat[0] = filterLabel(this, "128", yellow, red);
    lblDat[1] = filterLabel(this, "128", blue, green);
    lblDat[2] = filterLabel(this, "128", white, blue);
    // lblDat[3] is the swatch showing the colour made by the three sliders.
    lblDat[3] = filterLabel(this, "", black, black);
    lblDat[3]->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The brightness scale labels are placed top to bottom as lblDat[5] (-250), lblDat[4] (current
    // value) and lblDat[6] (250).
    lblDat[5] = filterLabel(this, "-250", white, black);
    lblDat[4] = filterLabel(this, "0", black, grey);
    lblDat[6] = filterLabel(this, "250", black, white);
    for (int i = 0; i < 3; ++i) {
        sldDat[size_t(i)] = new QSlider(Qt::Horizontal, this);
        placeTwips(sldDat[size_t(i)], 6780, 660 + 420 * i, 1230, 300);
        placeTwips(lblDat[size_t(i)], 8040, 690 + 420 * i, 510, 240);
        // This starting range fits percentage filters; WLoptPEF_GotFocus switches to 0 to 255 for
        // the others.
        sldDat[size_t(i)]->setRange(-100, 100);
    }
    placeTwips(lblDat[3], 6780, 1980, 1770, 420);
    sldDat[kFilterBrightnessSlider] = new QSlider(Qt::Vertical, this);
    auto *brightness = sldDat[kFilterBrightnessSlider];
    placeTwips(brightness, 6840, 900, 300, 1500);
    // The top of the slider is its least value; its keys and wheel are turned
    // over with it, so that Down moves the thumb down and raises the value.
    brightness->setInvertedAppearance(true);
    brightness->setInvertedControls(true);
    brightness->setRange(-250, 250);
    placeTwips(lblDat[5], 6720, 660, 570, 225);
    placeTwips(lblDat[4], 7200, 1560, 570, 225);
    placeTwips(lblDat[6], 6720, 2430, 570, 225);
    for (int i = 0; i < 4; ++i) {
        QSlider *slider = sldDat[size_t(i)];
        // A value arrives on release or a key step; the drag itself only shows it.
        slider->setTracking(false);
        // sliderMoved only updates a label while dragging; valueChanged carries the value that
        // counts.
        connect(slider, &QSlider::sliderMoved, this, [this, i] { sldDat_Scroll(i); });
        connect(slider, &QSlider::valueChanged, this, [this, i] { sldDat_Change(i); });
    }
    // Both groups stay hidden until a filter entry gets focus.
    ShowFilterSliders(false, false);
}

void frmPaintFilters::Form_Load()
{
    // Entries captioned "#" are left out of the filter count.
    const auto counted = std::count_if(WLoptPEF.begin(), WLoptPEF.end(),
                                       [](const QRadioButton *option) { return option->text() != QLatin1String("#"); });
    lblFC->setCaption(QStringLiteral("Filter Count -") + QString::number(counted));
    // An ActivePanel of -1 opens on the top picture; any other value opens on the bottom.
    const int target = paintToolState().ActivePanel == -1 ? kFilterTargetTop : kFilterTargetBottom;
    // setChecked does not emit clicked, so the preview is loaded by calling the click handler
    // directly.
    WLoptTBE_Click(target);
    WLoptTBE[size_t(target)]->setChecked(true);
    RemoveCloseMenuItem(this);
}

int frmPaintFilters::chosenTarget() const
{
    // When no target is checked, this falls back to the bottom picture.
    for (int i = 0; i < 3; ++i)
        if (WLoptTBE[size_t(i)]->isChecked())
            return i;
    return kFilterTargetBottom;
}

void frmPaintFilters::WLoptTBE_Click(int index)
{
    // Clears the old preview, moves the box to the target's place, then loads the target picture
    // with the box sized to it.
    picPEF->canvas().setPicture(QImage());
    picPEF->move(kFilterPreviewPlaces[size_t(index)]);
    PictureBox *source = index == kFilterTargetBottom ? design_.picDPictureB
                         : index == kFilterTargetTop  ? design_.picTpictureB
                                                      : design_.pic[4];
    picPEF->setPictureAutoSize(source->image());
}

void frmPaintFilters::ReloadFilterPreview()
{
    // Reloading throws away every filter run on the preview since the last load.
    WLoptTBE_Click(chosenTarget());
}

void frmPaintFilters::WLoptPEF_GotFocus(int index)
{
    // The chosen filter decides which slider group shows; the slider values themselves carry over.
    chosenFilter_ = index;
    ShowFilterSliders(filterUsesColourSliders(index), filterUsesBrightnessSlider(index));
    if (filterUsesColourSliders(index)) {
        const bool percentages = filterTakesPercentages(index);
        lblDat[3]->setVisible(!percentages);
        lblDat[3]->setEnabled(!percentages);
        for (int i = 0; i < 3; ++i) {
            // A value outside the new range moves to its nearest end.
            sldDat[size_t(i)]->setRange(percentages ? -100 : 0, percentages ? 100 : 255);
            // The label is refreshed after setRange has clamped the value.
            lblDat[size_t(i)]->setCaption(QString::number(sldDat[size_t(i)]->value()));
        }
        if (!percentages)
            showSwatch();
    }
    // Gets a panel top that keeps the focused entry in view, starting from where the list stands
    // now.
    const int top = filterListTopForFocus(index, listTop());
    pcD[2]->move(0, top);
    // The bar follows the list, so that its arrows scroll on from where the list stands.
    VScroll1->setValue(-1 - top);
}

int frmPaintFilters::listTop() const
{
    return pcD[2]->y();
}

// Value 0 gives top -1; value 40 gives top -41.
void frmPaintFilters::VScroll1_Change(int value)
{
    pcD[2]->move(0, -1 - value);
}

void frmPaintFilters::ShowFilterSliders(bool colourGroup, bool brightnessGroup)
{
    // Each group is shown and enabled together, so a hidden slider cannot keep keyboard input.
    for (QWidget *control :
         {static_cast<QWidget *>(sldDat[0]), static_cast<QWidget *>(sldDat[1]), static_cast<QWidget *>(sldDat[2]),
          static_cast<QWidget *>(lblDat[0]), static_cast<QWidget *>(lblDat[1]), static_cast<QWidget *>(lblDat[2]),
          static_cast<QWidget *>(lblDat[3])}) {
        control->setVisible(colourGroup);
        control->setEnabled(colourGroup);
    }
    for (QWidget *control : {static_cast<QWidget *>(sldDat[kFilterBrightnessSlider]), static_cast<QWidget *>(lblDat[4]),
                             static_cast<QWidget *>(lblDat[5]), static_cast<QWidget *>(lblDat[6])}) {
        control->setVisible(brightnessGroup);
        control->setEnabled(brightnessGroup);
    }
}

void frmPaintFilters::showSwatch()
{
    // After "Adjust R/B/G" a slider may still hold a percentage below 0.
    const auto channel = [this](int i) { return std::clamp(sldDat[size_t(i)]->value(), 0, 255); };
    // Sliders 0, 1 and 2 give red, green and blue, in that order.
    lblDat[3]->setBackColor(BgrColor::fromRgb(channel(0), channel(1), channel(2)));
}

void frmPaintFilters::sldDat_Scroll(int index)
{
    // Only the three colour sliders show their position during a drag; the brightness label
    // updates on change alone.
    if (index < 3)
        lblDat[size_t(index)]->setCaption(QString::number(sldDat[size_t(index)]->sliderPosition()));
}

void frmPaintFilters::sldDat_Change(int index)
{
    const QString value = QString::number(sldDat[size_t(index)]->value());
    // The brightness slider, index 3, writes into lblDat[4], the middle label of its scale.
    lblDat[size_t(index < 3 ? index : 4)]->setCaption(value);
    // The swatch is only kept up to date for filters that take 0 to 255.
    if (!filterTakesPercentages(chosenFilter_))
        showSwatch();
}

void frmPaintFilters::drawProgress(int filled, int scale)
{
    Canvas &strip = pgB->canvas();
    // With the scale width set to scale, a call with filled 50 and scale 200 fills a quarter of
    // the strip.
    strip.setScaleWidth(scale);
    strip.cls();
    strip.line({0, 0}, {double(filled), strip.scaleHeight()}, strip.foreColor(), LineShape::FilledBox);
    // repaint draws now rather than at the next paint event, so progress shows while the filter is
    // still running.
    pgB->repaint();
}

void frmPaintFilters::ApplyChosenFilter()
{
    // With no filter chosen, Preview does nothing.
    if (chosenFilter_ < 0)
        return;
    // All four slider values are passed, including those of the hidden group.
    const FilterSliderValues values{sldDat[0]->value(), sldDat[1]->value(), sldDat[2]->value(),
                                    sldDat[kFilterBrightnessSlider]->value()};
    // The filter works on a copy of the preview, which is then set back into picPEF, so the design
    // picture is untouched until Apply.
    QImage picture = picPEF->image();
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    // The filter gets a draw from 0 to 1 using the window's engine, and a callback for drawing
    // progress.
    filterEntries()[size_t(chosenFilter_)].run(
        picture, values, [this, &draw] { return draw(diffuseRandom_); },
        [this](int filled, int scale) { drawProgress(filled, scale); });
    picPEF->canvas().setPicture(picture);
    // Clears the progress strip once the filter returns.
    pgB->canvas().cls();
}

void frmPaintFilters::WLcmdPEF_Click(int index)
{
    QApplication::processEvents();
    switch (index) {
    case kFilterPreview:
        // The Preview button is disabled during the run, so a click let through by processEvents
        // cannot start a second run.
        SetBusyCursor();
        WLcmdPEF[kFilterPreview]->setEnabled(false);
        QApplication::processEvents();
        // With "Revert original before preview" checked, each preview starts from the target
        // picture instead of adding to the last result.
        if (WLRBP->isChecked())
            ReloadFilterPreview();
        ApplyChosenFilter();
        WLcmdPEF[kFilterPreview]->setEnabled(true);
        RestoreCursor();
        break;
    case kFilterRevert:
        ReloadFilterPreview();
        picPEF->update();
        break;
    case kFilterApply: {
        // The picture being replaced is pushed onto the undo store first, then overwritten with
        // the preview.
        const QImage preview = picPEF->image();
        switch (chosenTarget()) {
        case kFilterTargetBottom:
            undoStore().PushUndoBottom(design_.picDPictureB->image());
            design_.picDPictureB->canvas().setPicture(preview);
            break;
        case kFilterTargetTop:
            undoStore().PushUndoTop(design_.picTpictureB->image());
            design_.picTpictureB->canvas().setPicture(preview);
            break;
        default:
            // For the end label, both strips pic[4] and pic[5] get the preview, while the undo
            // entry holds pic[4]'s picture.
            undoStore().PushUndoEndLabel(design_.pic[4]->image());
            design_.pic[4]->canvas().setPicture(preview);
            design_.pic[5]->canvas().setPicture(preview);
            break;
        }
        design_.DirtyFlag = true;
        break;
    }
    case kFilterCancel:
        picPEF->canvas().setPicture(QImage());
        // Setting leaving_ lets closeEvent accept the close that the unload brings.
        leaving_ = true;
        Forms::instance().unload(this);
        break;
    default:
        break;
    }
}

void frmPaintFilters::ShowFilterHelp()
{
    showContextHelp(HelpTopic::Filters);
}

bool frmPaintFilters::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Only focus-in on a filter option matters here; every event still goes on to the base
        // filter.
        const auto found = std::find(WLoptPEF.begin(), WLoptPEF.end(), watched);
        if (found != WLoptPEF.end())
            WLoptPEF_GotFocus(int(found - WLoptPEF.begin()));
    }
    return QWidget::eventFilter(watched, event);
}

void frmPaintFilters::closeEvent(QCloseEvent *event)
{
    // Only "Cancel" leaves the window.
    if (leaving_)
        event->accept();
    else
        event->ignore();
}

} // namespace orv
