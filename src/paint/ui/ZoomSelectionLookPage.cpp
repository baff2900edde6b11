#include "paint/ui/ZoomSelectionLookPage.h"

#include "paint/ui/ZoomPasteBoxes.h"
#include "platform/Colors.h"
#include "platform/ui/PictureBox.h"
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
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    return label;
}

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
    // Outline 1 and outline 2: draw mode, colour, border style and a sample.
    for (int n : {0, 1}) {
        const int x = n * 196;
        lookLabel(this, QRect(x, 0, 138, 14), n == 0 ? QStringLiteral("Outline 1") : QStringLiteral("Outline 2"));
        hscDrMd[size_t(n)] = lookBar(this, Qt::Horizontal, keys[size_t(n)], QRect(x, 18, 110, 14));
        lblNeeds[size_t(n)] = lookLabel(this, QRect(x + 114, 18, 24, 14));
        hscDrMd[size_t(2 + n)] = lookBar(this, Qt::Horizontal, keys[size_t(2 + n)], QRect(x, 36, 110, 14));
        lblNeeds[size_t(2 + n)] = lookLabel(this, QRect(x + 114, 36, 24, 14));
        vscBsType[size_t(n)] =
            lookBar(this, Qt::Vertical, keys[kLookFirstStyleKey + size_t(n)], QRect(x + 144, 2, 14, 72));
        auto *sample = new PictureBox(this);
        sample->setGeometry(x + 164, 14, 26, 44);
        shpScaleSample[size_t(n)] = new VbShape(sample);
        shpScaleSample[size_t(n)]->setGeometry(3, 3, 20, 38);
    }
    // The pull handles: border colour, draw mode, border style, back style and back colour.
    lookLabel(this, QRect(392, 0, 116, 14), QStringLiteral("Handles"));
    hscDrMd[4] = lookBar(this, Qt::Horizontal, keys[4], QRect(392, 18, 88, 14));
    lblNeeds[4] = lookLabel(this, QRect(484, 18, 24, 14));
    hscDrMd[5] = lookBar(this, Qt::Horizontal, keys[5], QRect(392, 36, 88, 14));
    lblNeeds[5] = lookLabel(this, QRect(484, 36, 24, 14));
    for (int n = 0; n < 3; ++n) {
        const int x = 514 + n * 18;
        vscBBsType[size_t(n)] = lookBar(this, Qt::Vertical, keys[kLookHandleStyleKey + size_t(n)], QRect(x, 2, 14, 56));
        lblNeeds[size_t(kLookHandleBackLabel + n)] = lookLabel(this, QRect(x - 1, 60, 16, 14));
    }
    vscBBsType[1]->setInvertedAppearance(true);
    vscBBsType[2]->setInvertedAppearance(false);
    auto *sample = new PictureBox(this);
    sample->setGeometry(572, 14, 32, 32);
    shpPullSample = new VbShape(sample);
    shpPullSample->setGeometry(6, 6, 20, 20);
    chkNorS = new QCheckBox(QStringLiteral("Border not swap"), this);
    chkNorS->setGeometry(0, 58, 140, 18);

    for (int i = 0; i < 6; ++i)
        connect(hscDrMd[size_t(i)], &QScrollBar::valueChanged, this, [this, i] { hscDrMd_Change(i); });
    for (int i = 0; i < 2; ++i)
        connect(vscBsType[size_t(i)], &QScrollBar::valueChanged, this, [this, i] { vscBsType_Change(i); });
    for (int i = 0; i < 3; ++i)
        connect(vscBBsType[size_t(i)], &QScrollBar::valueChanged, this, [this, i] { vscBBsType_Change(i); });
    connect(chkNorS, &QCheckBox::clicked, this, &ZoomSelectionLookPage::chkNorS_Click);
}

void ZoomSelectionLookPage::load(const std::array<int, kPboardSettingCount> &values)
{
    std::array<QScrollBar *, 11> bars{};
    std::copy(hscDrMd.begin(), hscDrMd.end(), bars.begin());
    std::copy(vscBsType.begin(), vscBsType.end(), bars.begin() + 6);
    std::copy(vscBBsType.begin(), vscBBsType.end(), bars.begin() + 8);
    for (size_t i = 0; i < bars.size(); ++i) {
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

std::array<VbShape *, 3> ZoomSelectionLookPage::outlineShapes(int outline) const
{
    return {boxes_.shpScale[size_t(outline)], boxes_.shpScale[size_t(2 + outline)], shpScaleSample[size_t(outline)]};
}

std::array<VbShape *, 19> ZoomSelectionLookPage::handleShapes() const
{
    std::array<VbShape *, 19> shapes{};
    std::copy(boxes_.shpPull.begin(), boxes_.shpPull.end(), shapes.begin());
    shapes.back() = shpPullSample;
    return shapes;
}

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
    const std::array<int, 2> styles = outlineStyle_;
    setOutlineStyle(0, styles[1]);
    setOutlineStyle(1, styles[0]);
}

} // namespace orv
