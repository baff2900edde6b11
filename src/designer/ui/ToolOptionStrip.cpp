/*
 * Drives the option strip built in the tool column. Size buttons set the line width on both
 * pictures, or the brush size in the shared paint tool state together with the replacer reach.
 * Three scroll bars rewrite the airbrush captions, and the spray-test box shows pointer
 * coordinates and signals a running airbrush test. Pages are x offsets of Frame1: showStripPage
 * moves the strip and isShowing compares its x. The controls must exist before construction, since
 * connectControls uses them at once; startUp then sets the start icons, reach and captions.
 */
#include "designer/ui/ToolOptionStrip.h"

#include "common/EventSounds.h"
#include "common/ui/WindowHelpers.h"
#include "designer/ui/DesignControls.h"
#include "designer/ui/ToolButtonLook.h"
#include "platform/Canvas.h"
#include "platform/Units.h"
#include "platform/ui/MouseCodes.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/VbLabel.h"
#include "platform/ui/VbShape.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace orv {
namespace {

// ImgLW indices 1 to 6 are line widths and 7 to 12 are brush sizes.
constexpr int kFirstLineWidth = 1;
constexpr int kLastLineWidth = 6;
constexpr int kFirstBrush = 7;
constexpr int kLastBrush = 12;
constexpr int kSizeSound = 32;
const QString kSprayTestText = QStringLiteral("spray test");

} // namespace

ToolOptionStrip::ToolOptionStrip(DesignControls &controls, QObject *parent) : QObject(parent), c_(controls)
{
    connectControls();
}

void ToolOptionStrip::connectControls()
{
    // One loop covers both pages; each lambda keeps its own index.
    for (int i = kFirstLineWidth; i <= kLastBrush; ++i)
        connect(c_.ImgLW[i], &QToolButton::clicked, this, [this, i] { ImgLW_Click(i); });
    connect(c_.VScroll3, &QScrollBar::valueChanged, this, &ToolOptionStrip::writeAirbrushCaptions);
    connect(c_.VScroll4, &QScrollBar::valueChanged, this, &ToolOptionStrip::writeAirbrushCaptions);
    connect(c_.VScroll5, &QScrollBar::valueChanged, this, &ToolOptionStrip::writeAirbrushCaptions);
    // Only right presses on these labels are acted on, in eventFilter.
    for (int i = 4; i <= 7; ++i)
        c_.lblXcordL[i]->installEventFilter(this);
    for (int i = 6; i <= 8; ++i)
        c_.lblNeeds[i]->installEventFilter(this);
    // The spray centre follows the pointer over the box with no button held too.
    c_.Picture9->setMouseTracking(true);
    connect(c_.Picture9, &PictureBox::mouseDown, this,
            [this](int button, int, double, double) { sprayTestDown(button); });
    connect(c_.Picture9, &PictureBox::mouseMove, this, [this](int, int, double x, double y) { sprayTestMove(x, y); });
    connect(c_.Picture9, &PictureBox::mouseUp, this, [this](int button, int, double, double) { sprayTestUp(button); });
    connect(c_.Command10, &QPushButton::clicked, this, [this] { showStripPage(StripPage::Airbrush); });
}

void ToolOptionStrip::startUp()
{
    // Start on brush 12 and take its reach, so the replacer matches the brush shown as chosen.
    ReplacerReach = brushChoiceOf(kLastBrush)->reach;
    showLineWidthIcons(kFirstLineWidth);
    showBrushIcons(kLastBrush);
    writeAirbrushCaptions();
}

void ToolOptionStrip::showStripPage(StripPage page)
{
    // The spray test's button shrinks its bars to fit when the page first
    // shows: each size tried loads a font, which a start need not wait for.
    if (page == StripPage::SprayTest && !sprayTestCaptionFitted_) {
        sprayTestCaptionFitted_ = true;
        FitCaptionFont(c_.Command10);
    }
    // Only x changes; the strip keeps its height.
    c_.Frame1->move(px(static_cast<int>(page)), c_.Frame1->y());
    const std::optional<CoordinateLabelPlaces> places = coordinateLabelPlaces(page);
    // A page without coordinate places leaves the labels where they last stood.
    if (!places)
        return;
    for (int k = 0; k < 4; ++k)
        moveTwips(c_.lblXcordL[4 + k], places->places[k].first, places->places[k].second);
}

bool ToolOptionStrip::isShowing(StripPage page) const
{
    return c_.Frame1->x() == px(static_cast<int>(page));
}

void ToolOptionStrip::ImgLW_Click(int index)
{
    // The width goes to both pictures: index 3 makes each canvas draw 3 wide.
    if (index >= kFirstLineWidth && index <= kLastLineWidth) {
        c_.picTpictureB->canvas().setDrawWidth(index);
        c_.picDPictureB->canvas().setDrawWidth(index);
        showLineWidthIcons(index);
    } else if (const std::optional<BrushChoice> choice = brushChoiceOf(index)) {
        paintToolState().BrushSize = choice->size;
        ReplacerReach = choice->reach;
        showBrushIcons(index);
        // All four brush outlines follow the new size, on both pictures.
        for (VbShape *outline : c_.shpPBrh)
            outline->resize(choice->size, choice->size);
    } else {
        // An index outside both ranges returns before the sound plays.
        return;
    }
    PlayFunSound(kSizeSound);
}

void ToolOptionStrip::showLineWidthIcons(int chosen)
{
    for (int i = kFirstLineWidth; i <= kLastLineWidth; ++i)
        setResourceIcon(c_.ImgLW[i], lineWidthIcon(i, i == chosen));
}

void ToolOptionStrip::showBrushIcons(int chosen)
{
    for (int i = kFirstBrush; i <= kLastBrush; ++i)
        setResourceIcon(c_.ImgLW[i], brushSizeIcon(i, i == chosen));
}

void ToolOptionStrip::writeAirbrushCaptions()
{
    c_.lblNeeds[6]->setCaption(QStringLiteral("AirPres %1").arg(c_.VScroll3->value()));
    c_.lblNeeds[7]->setCaption(QStringLiteral(" Tip %1").arg(c_.VScroll4->value()));
    c_.lblNeeds[8]->setCaption(QStringLiteral("Delay %1").arg(c_.VScroll5->value()));
}

void ToolOptionStrip::openSprayTest()
{
    showStripPage(StripPage::SprayTest);
    clearSprayTest();
}

void ToolOptionStrip::clearSprayTest()
{
    Canvas &box = c_.Picture9->canvas();
    box.cls();
    box.print(kSprayTestText);
}

bool ToolOptionStrip::eventFilter(QObject *watched, QEvent *event)
{
    // Always returns false, so the label still gets the press.
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(event)->button() != Qt::RightButton)
        return false;
    const bool airbrushCaption = watched == c_.lblNeeds[6] || watched == c_.lblNeeds[7] || watched == c_.lblNeeds[8];
    // The pointer labels stand on the airbrush page too; there they lead to the test as well.
    if (airbrushCaption || isShowing(StripPage::Airbrush))
        openSprayTest();
    return false;
}

void ToolOptionStrip::sprayTestDown(int button)
{
    // A right press in the box goes back to the airbrush page.
    if (button == kLeftButton && paintToolState().is(PaintTool::Airbrush))
        emit sprayTestRunning(true);
    else if (button == kRightButton)
        showStripPage(StripPage::Airbrush);
}

void ToolOptionStrip::sprayTestMove(double x, double y)
{
    c_.lblXcordL[4]->setCaption(QString::number(x));
    c_.lblXcordL[5]->setCaption(QString::number(y));
}

void ToolOptionStrip::sprayTestUp(int button)
{
    if (button != kLeftButton || !paintToolState().is(PaintTool::Airbrush))
        return;
    emit sprayTestRunning(false);
    // Cleared at release, so the next test starts from a blank, labelled box.
    clearSprayTest();
}

} // namespace orv
