/*
 * Builds and runs the viewer's ring side: a panel with the rulers, the ring view and a floating
 * coordinates box, and a frame holding the saved set-ups list, a save button, an across slider,
 * one down slider per ring and a ring count. Both sit off-screen until showSide moves them in;
 * releasing the Back button moves them out. Slider and count changes write into ringSetup() and
 * redraw, but nothing is drawn until PrepareRingView has measured the printer page. The set-up
 * list is written back only after it was read.
 */
#include "fonts/ui/FontRingSide.h"

#include "common/FileHelpers.h"
#include "common/ui/ButtonFacePicture.h"
#include "fonts/RingSetupFile.h"
#include "fonts/RingSetupList.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"
#include "printing/PaperSizeB.h"
#include "printing/PreviewRulers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>

namespace orv {
namespace {

// Hidden and shown places, in twips: showSide and the Back button's release swap between them, and
// sideShown tells them apart by the frame's left.
constexpr int kRingSideHiddenTop = -6500;
constexpr int kSaveRingsPicture = 1229;
constexpr int kRingSideShownTop = 300;
constexpr int kRingFrameHiddenLeft = 9360;
constexpr int kRingFrameShownLeft = 7470;
constexpr int kRingDumHeight = 6315;
constexpr int kCordnitsLeft = 6180;
constexpr int kCordnitsAcrossTop = 2295;
constexpr int kCordnitsWidth = 1215;
constexpr int kCordnitsHeight = 240;
// Until a page is measured the positions reach as far as on a Letter sheet.
constexpr int kUnmeasuredYMax = 17120;
const QString kRingUnitSection = QStringLiteral("CColors");
// Stores 1 for millimetres, anything else means inches; written by cmd_Click, read by
// PrepareRingView.
const QString kRingUnitKey = QStringLiteral("SOP3");
// Only read here, as the name first offered when saving.
const QString kRingNameKey = QStringLiteral("rName");
const QString kInchCaption = QStringLiteral("in.");
const QString kMmCaption = QStringLiteral("mm");
const BgrColor kCordnitsAcross(0x008000);
const BgrColor kCordnitsDown(0x800000);

QString ringNamePrompt()
{
    // The lines are joined with CR LF; the empty entry adds a blank line.
    return QStringList{
        QStringLiteral("Type a name to save these settings under."),
        QStringLiteral("  "),
        QStringLiteral(" ? Remember you can Delete a setting by "),
        QStringLiteral("    selecting the one you want deleted "),
        QStringLiteral("    and hitting either the  D  or  Delete key."),
        QString(),
        QStringLiteral("  "),
        QStringLiteral("  Please restrict your name to 10 Chrs. "),
    }
        .join(QStringLiteral("\r\n"));
}

void showRingMessage(const QString &text)
{
    platform::dialogs().msgBox(text, vbOKOnly, QString());
}

} // namespace

FontRingSide::FontRingSide(QWidget *viewer) : QObject(viewer)
{
    // The frame must exist before countChanged, which uses its spin box, label and sliders; the
    // drawing it asks for does nothing yet since no page is measured.
    buildView(viewer);
    buildFrame(viewer);
    // The sliders were given their values before being connected, so ringSetup() gets its defaults
    // here rather than from them.
    ringSetup() = RingSetup{};
    countChanged(updRgs->value());
}

void FontRingSide::buildView(QWidget *viewer)
{
    picRingdum = new PictureBox(viewer);
    picRingdum->setObjectName(QStringLiteral("picRingdum"));
    // Placed above the viewer's top, so the panel starts hidden.
    placeTwips(picRingdum, 0, kRingSideHiddenTop, 7455, kRingDumHeight);

    // The button's caption is the unit in use: millimetres() reads it back.
    cmd = new QPushButton(kInchCaption, picRingdum);
    cmd->setObjectName(QStringLiteral("cmd"));
    cmd->setToolTip(QStringLiteral("Changes between Inch/MM"));
    QFont underlined(QStringLiteral("MS Sans Serif"));
    underlined.setPointSizeF(8.25);
    underlined.setUnderline(true);
    cmd->setFont(underlined);
    placeTwips(cmd, 15, 15, 405, 405);
    connect(cmd, &QPushButton::clicked, this, &FontRingSide::cmd_Click);

    QFont rulerFont(QStringLiteral("MS Serif"));
    rulerFont.setPointSizeF(6.75);
    for (int i = 0; i < 2; ++i) {
        picRuler[i] = new PictureBox(picRingdum);
        picRuler[i]->setObjectName(QStringLiteral("picRuler_%1").arg(i));
        picRuler[i]->canvas().setBackColor(BgrColor(0x008080));
        picRuler[i]->canvas().setFont(rulerFont);
        picRuler[i]->canvas().setFontTransparent(true);
    }
    placeTwips(picRuler[0], 435, 15, 6690, 405);
    placeTwips(picRuler[1], 15, 435, 405, 5550);

    picRgView = new PictureBox(picRingdum);
    picRgView->setObjectName(QStringLiteral("picRgView"));
    picRgView->canvas().setBackColor(BgrColor(0xFFFFFF));
    placeTwips(picRgView, 435, 435, 6690, 5550);

    lblSz = new PlainLabel(picRingdum);
    QFont sizeFont(QStringLiteral("MS Sans Serif"));
    sizeFont.setPointSizeF(9.75);
    lblSz->setFont(sizeFont);
    placeTwips(lblSz, 495, 5985, 6000, 300);

    picCordnits = new PictureBox(picRingdum);
    picCordnits->setObjectName(QStringLiteral("picCordnits"));
    picCordnits->canvas().setBackColor(kCordnitsAcross);
    placeTwips(picCordnits, kCordnitsLeft, kCordnitsAcrossTop, kCordnitsWidth, kCordnitsHeight);
    // Shown only while a slider is pressed, keyed or moved.
    picCordnits->hide();
    lblDimXY = new PlainLabel(picCordnits);
    lblDimXY->setStyleSheet(QStringLiteral("color: #FFFF00; background: transparent;"));
    placeTwips(lblDimXY, 0, 0, 1185, 210);
}

void FontRingSide::buildFrame(QWidget *viewer)
{
    Frame2 = new QGroupBox(QStringLiteral("Ring Alinement"), viewer);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // It stands over the preview frame, which must not show through it.
    Frame2->setAutoFillBackground(true);
    placeTwips(Frame2, kRingFrameHiddenLeft, 1575, 1785, 5055);

    Combo1 = new QComboBox(Frame2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The list is the combo's child and is deleted with it; rows the combo removes leave its
    // records in place.
    setups_ = new RingSetupList(Combo1);
    Combo1->setModel(setups_);
    placeTwips(Combo1, 75, 255, 1200, 315);
    // The filter catches D and Delete to remove the chosen set-up.
    Combo1->installEventFilter(this);
    // activated comes only from the user, so setting the index from code applies nothing.
    connect(Combo1, &QComboBox::activated, this, &FontRingSide::Combo1_Click);

    cmdSRings = new QPushButton(Frame2);
    cmdSRings->setObjectName(QStringLiteral("cmdSRings"));
    cmdSRings->setToolTip(QStringLiteral("Save Binder Rings settings"));
    cmdSRings->setIcon(buttonFacePicture(kSaveRingsPicture));
    placeTwips(cmdSRings, 1305, 225, 420, 390);
    connect(cmdSRings, &QPushButton::clicked, this, &FontRingSide::cmdSRings_Click);

    const RingSetup design;
    // kMaxRings + 1 sliders: index 0 sets the across position, index k ring k's down position.
    for (int i = 0; i <= RingSetup::kMaxRings; ++i) {
        auto *slider = new QSlider(Qt::Horizontal, Frame2);
        slider->setObjectName(QStringLiteral("sldrRgs_%1").arg(i));
        slider->setPageStep(10);
        slider->setSingleStep(2);
        slider->setTickPosition(QSlider::TicksBelow);
        if (i == 0) {
            // The minimum is lowered to ringXMinimum once a page is measured and the side shown.
            slider->setRange(-250, 1100);
            slider->setTickInterval(250);
            slider->setValue(design.x);
            placeTwips(slider, 30, 690, 1215, 330);
        } else {
            // The maximum becomes ringYMaximum in PrepareRingView; until then it reaches
            // kUnmeasuredYMax.
            slider->setRange(-1000, kUnmeasuredYMax);
            slider->setTickInterval(2000);
            slider->setValue(design.y[i - 1]);
            placeTwips(slider, 30, 1035 + 345 * (i - 1), 1725, 330);
        }
        slider->installEventFilter(this);
        // Each slider's index travels with its connection, so one slot serves them all.
        connect(slider, &QSlider::valueChanged, this, [this, i](int value) { sliderChanged(i, value); });
        sldrRgs[i] = slider;
    }

    lblNrgs = new PlainLabel(QString::number(design.count), Frame2);
    lblNrgs->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(lblNrgs, 1185, 690, 300, 330);
    updRgs = new QSpinBox(Frame2);
    updRgs->setObjectName(QStringLiteral("updRgs"));
    updRgs->setRange(RingSetup::kMinRings, RingSetup::kMaxRings);
    updRgs->setValue(design.count);
    placeTwips(updRgs, 1485, 690, 240, 330);
    connect(updRgs, &QSpinBox::valueChanged, this, &FontRingSide::countChanged);

    Command6 = new QPushButton(QStringLiteral("<Back>"), Frame2);
    Command6->setObjectName(QStringLiteral("Command6"));
    placeTwips(Command6, 75, 4560, 1635, 435);
    // Its presses are handled in eventFilter, as no clicked slot is connected.
    Command6->installEventFilter(this);
}

void FontRingSide::LoadRingSetups(const QString &path)
{
    const std::optional<ListFileRead> read = loadRingSetups(path);
    // On a failed read nothing changes, and listLoaded_ stays as it was.
    if (!read)
        return;
    // Sorted once and put in at once: the order the list would reach adding
    // the records one by one, equal ones in the file's order.
    setups_->setRecords(read->items);
    // The read result is kept for writeRingSetups when saving.
    read_ = *read;
    Combo1->setCurrentIndex(-1);
    listLoaded_ = true;
}

bool FontRingSide::saveRingSetups(const QString &path) const
{
    // A list that was never read must not replace the stored set-ups.
    if (!listLoaded_)
        return true;
    return writeRingSetups(path, setups_->records(), read_);
}

bool FontRingSide::sideShown() const
{
    // The shown left is smaller than the hidden one, so any left below the hidden place counts as
    // shown.
    return Frame2->x() < px(kRingFrameHiddenLeft);
}

void FontRingSide::showSide()
{
    placeTwips(Frame2, kRingFrameShownLeft, 1575, 1785, 5055);
    placeTwips(picRingdum, 0, kRingSideShownTop, 7455, kRingDumHeight);
    picRingdum->raise();
    Frame2->raise();
    // The count is reapplied before drawing, so only the rings in use get enabled sliders.
    countChanged(updRgs->value());
    PrepareRingView();
    DrawRingView();
    if (pageMeasured_)
        sldrRgs[0]->setMinimum(ringXMinimum(page_));
    LastRingSlider = 0;
}

void FontRingSide::remeasure()
{
    PrepareRingView();
    DrawRingView();
    picCordnits->hide();
    // Refreshes the text of the slider that last lost focus, since PrepareRingView may have set
    // the unit back from the settings.
    ShowRingCoordinates(LastRingSlider);
}

bool FontRingSide::millimetres() const
{
    return cmd->text() == kMmCaption;
}

RingLimits FontRingSide::limits() const
{
    // The down limits come from slider 1 alone, as every down slider gets the same range.
    return {sldrRgs[0]->minimum(), sldrRgs[0]->maximum(), sldrRgs[1]->minimum(), sldrRgs[1]->maximum()};
}

void FontRingSide::PrepareRingView()
{
    // Index 1 gets the upright strip for the vertical ruler.
    for (int i = 0; i < 2; ++i)
        picRuler[i]->canvas().setPicture(ringRulerWood(i == 1));
    page_ = MeasureRingPage(platform::printer());
    pageMeasured_ = true;
    for (int k = 1; k <= RingSetup::kMaxRings; ++k)
        sldrRgs[k]->setMaximum(ringYMaximum(page_));

    // Qualified because the member RingViewScale, set next, hides the function of that name.
    const RingViewFit fit = orv::RingViewScale(page_);
    RingViewScale = fit.scale;
    placeTwips(picRgView, 435, 435, int(std::lround(fit.view.width())), int(std::lround(fit.view.height())));
    // The view's coordinates become paper twips, x from -offX, so drawing needs no conversion.
    picRgView->canvas().setScale(fit.viewScale.topLeft(), fit.viewScale.bottomRight());
    placeTwips(picRuler[0], 435, 15, int(std::lround(fit.horizontalRuler)), 405);
    placeTwips(picRuler[1], 15, 435, 405, int(std::lround(fit.verticalRuler)));
    lblSz->setText(PaperSizeText(platform::printer()));

    const bool inMillimetres = platform::settings().get(kRingUnitSection, kRingUnitKey).toInt() == 1;
    cmd->setText(inMillimetres ? kMmCaption : kInchCaption);
    drawRulers(inMillimetres);
}

void FontRingSide::drawRulers(bool inMillimetres)
{
    // Ruler lengths come from the page, so nothing is drawn before it is measured.
    if (!pageMeasured_)
        return;
    const RulerUnit unit = inMillimetres ? RulerUnit::Millimetres : RulerUnit::Inches;
    const struct {
        RulerAxis axis;
        double length;
    } rulers[] = {{RulerAxis::Horizontal, page_.width}, {RulerAxis::Vertical, page_.height}};
    for (int i = 0; i < 2; ++i) {
        Canvas &ruler = picRuler[i]->canvas();
        ruler.cls();
        const double along = rulers[i].length + kRulerOverrun;
        // Each ruler's scale spans the page plus overrun along it and kRulerThickness across.
        ruler.setScale(QPointF(0, 0), i == 0 ? QPointF(along, kRulerThickness) : QPointF(kRulerThickness, along));
        drawRuler(ruler, rulers[i].axis, rulerDrawing(unit, rulers[i].axis, ringRulerCount(rulers[i].length)));
    }
}

void FontRingSide::DrawRingView()
{
    if (pageMeasured_)
        orv::DrawRingView(picRgView->canvas(), page_, ringSetup());
}

void FontRingSide::ShowRingCoordinates(int index)
{
    if (index < 0 || index > RingSetup::kMaxRings)
        return;
    lblDimXY->setText(ringCoordinatesText(index, sldrRgs[index]->value(), millimetres()));
    // repaint draws the text at once instead of on a later pass of the event loop.
    lblDimXY->repaint();
}

void FontRingSide::placeCoordinates(int index, int value)
{
    // The across box stays at a fixed height.
    int top = kCordnitsAcrossTop;
    if (index > 0) {
        // A down box follows its slider on the view: at scale 0.35 a value of 4000 puts it at 1400
        // + 240 = 1640, and the clamp keeps it between 0 and 6015.
        top = int(value * RingViewScale) + kCordnitsHeight;
        top = std::clamp(top, 0, kRingDumHeight - 60 - kCordnitsHeight);
    }
    placeTwips(picCordnits, kCordnitsLeft, top, kCordnitsWidth, kCordnitsHeight);
}

void FontRingSide::sliderChanged(int index, int value)
{
    if (index == 0)
        ringSetup().x = value;
    else
        ringSetup().y[index - 1] = value;
    // Any change shows the box, even one made by code such as ApplyRingSetup.
    picCordnits->show();
    DrawRingView();
    placeCoordinates(index, value);
    ShowRingCoordinates(index);
}

void FontRingSide::countChanged(int count)
{
    ringSetup().count = count;
    lblNrgs->setText(QString::number(count));
    // Sliders for rings past the count are disabled but keep their values.
    for (int k = 1; k <= RingSetup::kMaxRings; ++k)
        sldrRgs[k]->setEnabled(k <= count);
    DrawRingView();
}

void FontRingSide::cmd_Click()
{
    const bool toMillimetres = !millimetres();
    cmd->setText(toMillimetres ? kMmCaption : kInchCaption);
    // Saved as "1" or "0", the form PrepareRingView reads back.
    platform::settings().save(kRingUnitSection, kRingUnitKey,
                              toMillimetres ? QStringLiteral("1") : QStringLiteral("0"));
    drawRulers(toMillimetres);
    ShowRingCoordinates(LastRingSlider);
}

void FontRingSide::cmdSRings_Click()
{
    // The stored name is offered first, else "Rings".
    QString offered = platform::settings().get(kRingUnitSection, kRingNameKey, QStringLiteral("Rings"));
    for (;;) {
        const std::optional<QString> answer =
            platform::dialogs().inputBox(ringNamePrompt(), QStringLiteral("Save Binder Rings settings as"), offered);
        // Cancel or an empty answer ends without saving.
        if (!answer || answer->isEmpty())
            return;
        const QString problem = ringNameProblem(*answer);
        if (problem.isEmpty()) {
            // addRecord puts the new record at its sorted place, after any equal ones.
            setups_->addRecord(ringSetupRecord(*answer, ringSetup()));
            return;
        }
        showRingMessage(problem);
        // A refused name is offered again so it can be corrected.
        offered = *answer;
    }
}

void FontRingSide::Combo1_Click(int index)
{
    // A negative index applies nothing, but the view is still redrawn and the box hidden.
    if (index >= 0)
        ApplyRingSetup(Combo1->itemText(index));
    DrawRingView();
    picCordnits->hide();
}

void FontRingSide::ApplyRingSetup(const QString &record)
{
    RingSetup rings = ringSetup();
    // applyRingRecord works on a copy within the sliders' limits; the count it returns is how many
    // error messages follow.
    const int bad = applyRingRecord(record, rings, limits());
    // The values reach ringSetup() through the spin box's and sliders' change signals, clamped to
    // their ranges; a value already shown emits no signal.
    updRgs->setValue(rings.count);
    sldrRgs[0]->setValue(rings.x);
    for (int k = 1; k <= RingSetup::kMaxRings; ++k)
        sldrRgs[k]->setValue(rings.y[k - 1]);
    for (int i = 0; i < bad; ++i)
        showRingMessage(QStringLiteral("ERROR  -  Corupted File Delete this one!"));
}

bool FontRingSide::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == Combo1 && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Only when a set-up is chosen; otherwise the key goes on to the combo.
        if ((key == Qt::Key_D || key == Qt::Key_Delete) && Combo1->currentIndex() >= 0) {
            // The list would select a neighbour by itself, which the next
            // press (or the key's repeat) would remove unasked, and which it
            // would show although it was never applied: nothing stays chosen.
            Combo1->removeItem(Combo1->currentIndex());
            Combo1->setCurrentIndex(-1);
            // The key is consumed so the combo does not also act on it.
            return true;
        }
        return false;
    }
    if (watched == Command6) {
        // Only a released mouse button acts: the button has no click handler.
        if (type == QEvent::MouseButtonRelease) {
            const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
            if (button == Qt::LeftButton) {
                placeTwips(Frame2, kRingFrameHiddenLeft, 1575, 1785, 5055);
                placeTwips(picRingdum, 0, kRingSideHiddenTop, 7455, kRingDumHeight);
                emit backToPreview();
            } else if (button == Qt::RightButton) {
                emit closeRequested();
            }
        }
        // The event is passed on so the button still draws its press.
        return false;
    }
    const auto slider = std::find(sldrRgs.begin(), sldrRgs.end(), watched);
    if (slider == sldrRgs.end())
        return false;
    // The slider's position in sldrRgs is its index, 0 for across.
    const int index = int(slider - sldrRgs.begin());
    switch (type) {
    case QEvent::FocusIn:
        // The box takes the across or the down colour of the slider in focus.
        picCordnits->canvas().setBackColor(index == 0 ? kCordnitsAcross : kCordnitsDown);
        break;
    case QEvent::FocusOut:
        // Remembered so a unit change or remeasure can refresh this slider's text.
        LastRingSlider = index;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        picCordnits->show();
        break;
    case QEvent::MouseButtonRelease:
        picCordnits->hide();
        break;
    case QEvent::KeyRelease:
        picCordnits->hide();
        DrawRingView();
        break;
    default:
        break;
    }
    return false;
}

} // namespace orv
