/*
 * Builds the select tool's look page and keeps three sets of shapes in step with its controls: the
 * outlines and pull handles on both zoomed pictures, which ZoomPasteBoxes holds, and the page's
 * own samples. Each scroll bar's valueChanged runs one handler that pushes the bar's value to
 * every shape of its group and echoes it in a label, as a number or as a colour. load sets all
 * eleven bars without signals, then runs every handler once; values reads the bars back in the
 * same key order, with the swap box as the last key. The border style each outline shows is kept
 * in outlineStyle_, so the swap box can exchange the two without moving the style bars.
 */
#include "paint/ui/ZoomSelectionLookPage.h"

#include "paint/ui/ZoomPasteBoxes.h"
#include "platform/Colors.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbShape.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

namespace orv {
namespace {

// Key order of the controls: hscDrMd(0..5), vscBsType(0..1), vscBBsType(0..2), chkNorS.
constexpr size_t kLookFirstStyleKey = 6;
constexpr size_t kLookHandleStyleKey = 8;
constexpr size_t kLookSwapKey = 11;
constexpr int kLookBarLargeChange = 2;
constexpr int kLookHandleBackLabel = 9;

// Each bar takes its range from its key's low and high, and a click beside the thumb moves it by
// two.
QScrollBar *lookBar(QWidget *parent, Qt::Orientation orientation, const PboardSetting &setting, QRect place)
{
    auto *bar = new QScrollBar(orientation, parent);
    bar->setRange(setting.low, setting.high);
    bar->setPageStep(kLookBarLargeChange);
    // Vertical bars have their highest value at the top.
    bar->setInvertedAppearance(orientation == Qt::Vertical);
    bar->setGeometry(place);
    return bar;
}

QLabel *lookLabel(QWidget *parent, QRect place, const QString &text = {})
{
    auto *label = new PlainLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    return label;
}

// Fills the label with colour `index` inside a thin black border; an index for which qbColor gives
// no colour falls back to BgrColor(0).
void showLookColour(QLabel *label, int index)
{
    label->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                             .arg(qbColor(index).value_or(BgrColor(0)).toQColor().name()));
}

} // namespace

ZoomSelectionLookPage::ZoomSelectionLookPage(ZoomPasteBoxes &boxes, QWidget *parent) : QWidget(parent), boxes_(boxes)
{
    createControls();
}

void ZoomSelectionLookPage::createControls()
{
    const auto &keys = pboardSettings();
    // The page is the select tool's slice of the option strip: small type and
    // three groups side by side keep every control in view.
    QFont small = font();
    small.setPointSizeF(7);
    setFont(small);
    // Outline 1 and outline 2: draw mode, colour, border style and a sample.
    for (int n : {0, 1}) {
        // Two columns 86 pixels apart, outline 1 at x 0 and outline 2 at x 86, each with its draw
        // mode bar on row 12, its colour bar on row 24, its style bar standing at the right and a
        // sample below.
        const int x = n * 86;
        lookLabel(this, QRect(x, 0, 68, 11), n == 0 ? QStringLiteral("Outline 1") : QStringLiteral("Outline 2"));
        hscDrMd[size_t(n)] = lookBar(this, Qt::Horizontal, keys[size_t(n)], QRect(x, 12, 50, 11));
        lblNeeds[size_t(n)] = lookLabel(this, QRect(x + 51, 12, 17, 11));
        hscDrMd[size_t(2 + n)] = lookBar(this, Qt::Horizontal, keys[size_t(2 + n)], QRect(x, 24, 50, 11));
        lblNeeds[size_t(2 + n)] = lookLabel(this, QRect(x + 51, 24, 17, 11));
        // The style bars read keys 6 and 7, which follow the six horizontal bars.
        vscBsType[size_t(n)] =
            lookBar(this, Qt::Vertical, keys[kLookFirstStyleKey + size_t(n)], QRect(x + 70, 0, 12, 56));
        auto *sample = new PictureBox(this);
        sample->setGeometry(x, 37, 68, 19);
        shpScaleSample[size_t(n)] = new VbShape(sample);
        shpScaleSample[size_t(n)]->setGeometry(3, 3, 62, 13);
    }
    // The pull handles: border colour, draw mode, border style, back style and back colour.
    lookLabel(this, QRect(172, 0, 44, 11), QStringLiteral("Handles"));
    hscDrMd[4] = lookBar(this, Qt::Horizontal, keys[4], QRect(172, 12, 28, 11));
    lblNeeds[4] = lookLabel(this, QRect(201, 12, 15, 11));
    hscDrMd[5] = lookBar(this, Qt::Horizontal, keys[5], QRect(172, 24, 28, 11));
    lblNeeds[5] = lookLabel(this, QRect(201, 24, 15, 11));
    // The three handle bars stand 13 pixels apart from x 216 and read keys 8, 9 and 10; their
    // labels are lblNeeds 9 to 11, so lblNeeds 6 to 8 are never created here.
    for (int n = 0; n < 3; ++n) {
        const int x = 216 + n * 13;
        vscBBsType[size_t(n)] = lookBar(this, Qt::Vertical, keys[kLookHandleStyleKey + size_t(n)], QRect(x, 0, 12, 44));
        lblNeeds[size_t(kLookHandleBackLabel + n)] = lookLabel(this, QRect(x - 1, 45, 14, 11));
    }
    // lookBar inverts every vertical bar; the back colour bar alone is turned back, so its highest
    // value sits at the bottom.
    vscBBsType[1]->setInvertedAppearance(true);
    vscBBsType[2]->setInvertedAppearance(false);
    auto *sample = new PictureBox(this);
    sample->setGeometry(172, 37, 44, 19);
    shpPullSample = new VbShape(sample);
    shpPullSample->setGeometry(14, 2, 15, 15);
    chkNorS = new QCheckBox(QStringLiteral("Border not swap"), this);
    chkNorS->setGeometry(0, 57, 160, 13);

    // Each lambda captures its bar's index, so one handler serves a whole array of bars.
    for (int i = 0; i < 6; ++i)
        connect(hscDrMd[size_t(i)], &QScrollBar::valueChanged, this, [this, i] { hscDrMd_Change(i); });
    for (int i = 0; i < 2; ++i)
        connect(vscBsType[size_t(i)], &QScrollBar::valueChanged, this, [this, i] { vscBsType_Change(i); });
    for (int i = 0; i < 3; ++i)
        connect(vscBBsType[size_t(i)], &QScrollBar::valueChanged, this, [this, i] { vscBBsType_Change(i); });
    // clicked comes only from the user, not from setChecked, so load calls chkNorS_Click itself.
    connect(chkNorS, &QCheckBox::clicked, this, &ZoomSelectionLookPage::chkNorS_Click);
}

void ZoomSelectionLookPage::load(const std::array<int, kPboardSettingCount> &values)
{
    // Lays the bars out in key order: draw mode and colour bars 0..5, outline styles 6..7, handle
    // bars 8..10.
    std::array<QScrollBar *, 11> bars{};
    std::copy(hscDrMd.begin(), hscDrMd.end(), bars.begin());
    std::copy(vscBsType.begin(), vscBsType.end(), bars.begin() + 6);
    std::copy(vscBBsType.begin(), vscBBsType.end(), bars.begin() + 8);
    for (size_t i = 0; i < bars.size(); ++i) {
        // The blocker keeps each setValue from running its handler halfway through loading; the
        // handlers run below once every bar holds its value, including values that did not change,
        // for which valueChanged would not fire.
        const QSignalBlocker quiet(bars[i]);
        bars[i]->setValue(values[i]);
    }
    for (int i = 0; i < 6; ++i)
        hscDrMd_Change(i);
    for (int i = 0; i < 2; ++i)
        vscBsType_Change(i);
    for (int i = 0; i < 3; ++i)
        vscBBsType_Change(i);
    // Ticked, the box exchanges the styles once more, so the outlines look as they did at the close.
    chkNorS->setChecked(values[kLookSwapKey] == 1);
    if (chkNorS->isChecked())
        chkNorS_Click();
}

// The style bars are saved as set, not as swapped; the swap flag in key 11 lets load replay the
// exchange.
std::array<int, kPboardSettingCount> ZoomSelectionLookPage::values() const
{
    std::array<int, kPboardSettingCount> v{};
    for (size_t i = 0; i < hscDrMd.size(); ++i)
        v[i] = hscDrMd[i]->value();
    for (size_t i = 0; i < vscBsType.size(); ++i)
        v[kLookFirstStyleKey + i] = vscBsType[i]->value();
    for (size_t i = 0; i < vscBBsType.size(); ++i)
        v[kLookHandleStyleKey + i] = vscBBsType[i]->value();
    v[kLookSwapKey] = chkNorS->isChecked() ? 1 : 0;
    return v;
}

// One outline's three shapes, on the top picture, on the bottom picture and on the page: outline 1
// gives shpScale 1, shpScale 3 and shpScaleSample 1.
std::array<VbShape *, 3> ZoomSelectionLookPage::outlineShapes(int outline) const
{
    return {boxes_.shpScale[size_t(outline)], boxes_.shpScale[size_t(2 + outline)], shpScaleSample[size_t(outline)]};
}

// All 18 pull handles of both boxes, then the page's sample as the 19th.
std::array<VbShape *, 19> ZoomSelectionLookPage::handleShapes() const
{
    std::array<VbShape *, 19> shapes{};
    std::copy(boxes_.shpPull.begin(), boxes_.shpPull.end(), shapes.begin());
    shapes.back() = shpPullSample;
    return shapes;
}

// Bars 0 and 1 set the outlines' draw mode, 2 and 3 their border colour, 4 the handles' border
// colour and 5 their draw mode; for example bar 3 at 12 gives outline 2's three shapes the border
// colour qbColor(12) and fills lblNeeds 3 with that colour.
void ZoomSelectionLookPage::hscDrMd_Change(int index)
{
    const int value = hscDrMd[size_t(index)]->value();
    QLabel *label = lblNeeds[size_t(index)];
    if (index < 2) {
        for (VbShape *shape : outlineShapes(index))
            shape->setDrawMode(value);
        label->setText(QString::number(value));
    } else if (index < 4) {
        for (VbShape *shape : outlineShapes(index - 2))
            shape->setBorderColor(qbColor(value).value_or(BgrColor(0)));
        showLookColour(label, value);
    } else if (index == 4) {
        for (VbShape *shape : handleShapes())
            shape->setBorderColor(qbColor(value).value_or(BgrColor(0)));
        showLookColour(label, value);
    } else {
        for (VbShape *shape : handleShapes())
            shape->setDrawMode(value);
        label->setText(QString::number(value));
    }
    // Moving a bar keeps the keyboard on a floating box.
    boxes_.refocusFloatingBox();
}

// Records the style, so that a later swap exchanges what the outlines show rather than what the
// bars say.
void ZoomSelectionLookPage::setOutlineStyle(int outline, int style)
{
    outlineStyle_[size_t(outline)] = style;
    for (VbShape *shape : outlineShapes(outline))
        shape->setBorderStyleCode(style);
}

void ZoomSelectionLookPage::vscBsType_Change(int index)
{
    setOutlineStyle(index, vscBsType[size_t(index)]->value());
}

// Bar 0 sets the handles' border style, bar 1 makes them opaque only at value 1 and bar 2 sets
// their back colour; only the back colour label shows a colour, the other two a number.
void ZoomSelectionLookPage::vscBBsType_Change(int index)
{
    const int value = vscBBsType[size_t(index)]->value();
    QLabel *label = lblNeeds[size_t(kLookHandleBackLabel + index)];
    for (VbShape *shape : handleShapes()) {
        if (index == 0)
            shape->setBorderStyleCode(value);
        else if (index == 1)
            shape->setOpaque(value == 1);
        else
            shape->setBackColor(qbColor(value).value_or(BgrColor(0)));
    }
    if (index == 2)
        showLookColour(label, value);
    else
        label->setText(QString::number(value));
}

// Each click, ticking or unticking, exchanges the two outlines' border styles once.
void ZoomSelectionLookPage::chkNorS_Click()
{
    chkNorS->setText(chkNorS->isChecked() ? QStringLiteral("Borders swaped") : QStringLiteral("Border not swap"));
    // Copied first: after the first call outlineStyle_[0] already holds the new style, and reading
    // it again would give both outlines outline 2's old style.
    const std::array<int, 2> styles = outlineStyle_;
    setOutlineStyle(0, styles[1]);
    setOutlineStyle(1, styles[0]);
}

} // namespace orv
