/*
 * Builds the progress-bar page. Three vertical bars pick back colour, fore colour and draw mode,
 * and three PictureBox samples show the results through DrawProgressSample. Each bar change
 * redraws the chosen sample. TimerLUO grows the moving sample step by step at the interval
 * HScroll1 gives. apply() copies the bars into the program's Progress values and common keys and
 * redraws the saved sample. load() resets the step, shows the stored style and starts the timer.
 */
#include "options/ui/OptionsProgressPage.h"

#include "common/CommonSettingsKeys.h"
#include "common/Progress.h"
#include "options/ProgressSample.h"
#include "platform/Canvas.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace orv {
namespace {

// A full still sample is 1330 long. The moving one grows 33 per step over 100 steps, to 3300, the
// width given to Picture3[1].
constexpr int kSampleBarTwips = 1330;
constexpr int kMovingStepTwips = 33;
constexpr int kMovingSteps = 100;
constexpr int kFirstTickMs = 10;
// Used by load for the first drawing and by cmdLUO_Click as the reset style.
constexpr int kDefaultBack = 15, kDefaultFore = 4, kDefaultMode = 6;

// The runtime's vertical bars had their Min at the top: the largest value
// stands at the top here too.
QScrollBar *verticalBar(QWidget *parent, int top, int bottom)
{
    // The range runs bottom..top, and both the look and the controls are inverted: VScroll1 shows
    // 16 at the top and 1 at the bottom.
    auto *bar = new QScrollBar(Qt::Vertical, parent);
    bar->setRange(bottom, top);
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(true);
    return bar;
}

PictureBox *sampleBox(QWidget *parent, QRect at)
{
    auto *box = new PictureBox(parent);
    box->setGeometry(at);
    QFont bold(QStringLiteral("Liberation Sans"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    // Twips scale makes the lengths passed to DrawProgressSample, such as 1330, count in twips.
    box->canvas().setScaleMode(ScaleMode::Twips);
    box->canvas().setFont(bold);
    return box;
}

} // namespace

OptionsProgressPage::OptionsProgressPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picOptions_0"));
    createControls();
    // The moving sample starts at 10 ms a step until HScroll1 gives another interval.
    TimerLUO.setInterval(kFirstTickMs);
    connect(&TimerLUO, &QTimer::timeout, this, &OptionsProgressPage::TimerLUO_Timer);
}

void OptionsProgressPage::createControls()
{
    Frame1 = new QGroupBox(QStringLiteral("Make your own progress bar."), this);
    Frame1->setGeometry(0, 0, px(6000), px(3870));
    VScroll2 = verticalBar(Frame1, 15, 0);
    VScroll3 = verticalBar(Frame1, 15, 0);
    VScroll1 = verticalBar(Frame1, 16, 1);
    lblb = new PlainLabel(Frame1);
    lblf = new PlainLabel(Frame1);
    Label1 = new PlainLabel(Frame1);
    // Left to right the bars are back, fore, mode, each with its value label above it, matching
    // the B F X letters below.
    const std::array<QScrollBar *, 3> bars = {VScroll2, VScroll3, VScroll1};
    const std::array<QLabel *, 3> values = {lblb, lblf, Label1};
    for (int i = 0; i < 3; ++i) {
        bars[size_t(i)]->setGeometry(px(240 + 420 * i), px(600), px(255), px(1800));
        values[size_t(i)]->setGeometry(px(180 + 420 * i), px(330), px(375), px(240));
        values[size_t(i)]->setAlignment(Qt::AlignCenter);
        connect(bars[size_t(i)], &QScrollBar::valueChanged, this, &OptionsProgressPage::scrollChanged);
    }
    // Each letter stands under its bar: the spacing makes four characters as
    // wide as the distance between two bars.
    Label2[2] = new PlainLabel(QStringLiteral("B   F   X"), Frame1);
    QFont spaced = Label2[2]->font();
    // With px(420) = 28 pixels and "B   " 20 wide, each character gets 2 more, so four characters
    // span 28, one bar spacing.
    spaced.setLetterSpacing(QFont::AbsoluteSpacing,
                            (px(420) - QFontMetricsF(spaced).horizontalAdvance(QStringLiteral("B   "))) / 4);
    Label2[2]->setFont(spaced);
    const int halfLetter = QFontMetrics(spaced).horizontalAdvance(QLatin1Char('B')) / 2;
    // Puts the middle of "B" at the middle of the first bar, px(240) + px(255)/2.
    Label2[2]->setGeometry(px(240) + px(255) / 2 - halfLetter, px(2430), px(1300), px(240));
    Label2[1] = new PlainLabel(QStringLiteral("These are your current settings - ->"), Frame1);
    Label2[1]->setGeometry(px(1560), px(300), px(3000), px(240));
    for (int i = 0; i < 3; ++i) {
        lblCsCb[size_t(i)] = new PlainLabel(Frame1);
        lblCsCb[size_t(i)]->setGeometry(px(4500 + 420 * i), px(300), px(400), px(240));
        lblCsCb[size_t(i)]->setObjectName(QStringLiteral("lblCsCb_%1").arg(i));
    }
    // From the top: the saved style, then the chosen style, then the wider moving sample.
    Picture3[2] = sampleBox(Frame1, QRect(px(1560), px(600), px(2955), px(405)));
    Picture3[0] = sampleBox(Frame1, QRect(px(1560), px(1140), px(2955), px(405)));
    Picture3[1] = sampleBox(Frame1, QRect(px(1560), px(1680), px(3300), px(405)));
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame1);
    // 0 stops the moving sample; any other value is its step in milliseconds.
    HScroll1->setRange(0, 100);
    HScroll1->setGeometry(px(1560), px(2190), px(3300), px(255));
    HScroll1->setToolTip(QStringLiteral("Speed of the moving sample"));
    connect(HScroll1, &QScrollBar::valueChanged, this, &OptionsProgressPage::HScroll1_Change);
    cmdLUO = new QPushButton(QStringLiteral("Reset defualt settings"), Frame1);
    QFont struck = cmdLUO->font();
    struck.setPointSizeF(9.75);
    struck.setBold(true);
    struck.setStrikeOut(true);
    cmdLUO->setFont(struck);
    QPalette grey = cmdLUO->palette();
    grey.setColor(QPalette::ButtonText, Qt::darkGray);
    cmdLUO->setPalette(grey);
    // At least 3000 wide, wider if the struck bold caption needs more.
    cmdLUO->setGeometry(px(1560), px(2580), std::max(px(3000), cmdLUO->sizeHint().width()), px(390));
    connect(cmdLUO, &QPushButton::clicked, this, &OptionsProgressPage::cmdLUO_Click);
    Label2[0] = new PlainLabel(
        QStringLiteral("Some of these settings will produce an effect or no effect at all.    Please experiment"),
        Frame1);
    Label2[0]->setWordWrap(true);
    Label2[0]->setGeometry(px(120), px(3060), px(5760), px(720));
}

void OptionsProgressPage::load()
{
    // The moving sample starts again from its first step.
    step_ = 1;
    // Both still samples show the defaults first; scrollChanged and showSavedStyle then redraw
    // them.
    DrawProgressSample(Picture3[0]->canvas(), kDefaultBack, kDefaultFore, kDefaultMode, kSampleBarTwips);
    DrawProgressSample(Picture3[2]->canvas(), kDefaultBack, kDefaultFore, kDefaultMode, kSampleBarTwips);
    // setValue clamps each stored number into its bar's range, while the saved sample and its
    // labels use the numbers as read.
    const int back = commonkeys::readNumber(commonkeys::Pwcbc);
    const int fore = commonkeys::readNumber(commonkeys::Pwcfc);
    const int mode = commonkeys::readNumber(commonkeys::Pwcbrc);
    VScroll2->setValue(back);
    VScroll3->setValue(fore);
    VScroll1->setValue(mode);
    // setValue emits no change when a bar already holds the value, so labels and the chosen sample
    // would otherwise stay stale.
    scrollChanged(); // also when a value was already standing
    showSavedStyle(back, fore, mode);
    // The timer restarts at the interval it last had.
    TimerLUO.start();
}

void OptionsProgressPage::scrollChanged()
{
    lblb->setText(QString::number(VScroll2->value()));
    lblf->setText(QString::number(VScroll3->value()));
    Label1->setText(QString::number(VScroll1->value()));
    DrawProgressSample(Picture3[0]->canvas(), VScroll2->value(), VScroll3->value(), VScroll1->value(), kSampleBarTwips);
    Picture3[0]->update();
}

void OptionsProgressPage::showSavedStyle(int back, int fore, int mode)
{
    DrawProgressSample(Picture3[2]->canvas(), back, fore, mode, kSampleBarTwips);
    Picture3[2]->update();
    lblCsCb[0]->setText(QString::number(back));
    lblCsCb[1]->setText(QString::number(fore));
    lblCsCb[2]->setText(QString::number(mode));
}

void OptionsProgressPage::HScroll1_Change(int value)
{
    // Moving to 0 does not stop the timer here; the next tick sees 0 and stops it. A positive
    // value restarts the timer at that interval.
    if (value > 0)
        TimerLUO.start(value);
}

void OptionsProgressPage::TimerLUO_Timer()
{
    // step_ runs 1..100 and wraps after 100, so step 100 draws the full 3300.
    if (step_ > kMovingSteps)
        step_ = 1;
    DrawProgressSample(Picture3[1]->canvas(), VScroll2->value(), VScroll3->value(), VScroll1->value(),
                       step_ * kMovingStepTwips);
    Picture3[1]->update();
    ++step_;
    // The interval is read again on each tick, so a 0 stops the timer after this step; load or a
    // positive HScroll1 value starts it again.
    if (HScroll1->value() > 0)
        TimerLUO.setInterval(HScroll1->value());
    else
        TimerLUO.stop();
}

void OptionsProgressPage::apply()
{
    const int back = VScroll2->value(), fore = VScroll3->value(), mode = VScroll1->value();
    showSavedStyle(back, fore, mode);
    // The program's own progress bars take the new style from these values.
    ProgressDrawMode = mode;
    ProgressBackColor = back;
    ProgressForeColor = fore;
    // Stored as text, while load reads the same keys back as numbers.
    commonkeys::writeText(commonkeys::Pwcbc, QString::number(back));
    commonkeys::writeText(commonkeys::Pwcfc, QString::number(fore));
    commonkeys::writeText(commonkeys::Pwcbrc, QString::number(mode));
}

void OptionsProgressPage::cmdLUO_Click()
{
    // Each setValue that changes a bar redraws the chosen sample through scrollChanged; apply then
    // stores the defaults and shows them as saved.
    VScroll1->setValue(kDefaultMode);
    VScroll2->setValue(kDefaultBack);
    VScroll3->setValue(kDefaultFore);
    apply();
}

} // namespace orv
