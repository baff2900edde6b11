/*
 * Builds the font smoother page, which reports through ShowFontSmoothingState that Plus! is not
 * installed. That call clears PlusInstalled, reveals the help button, sets message 2 through
 * FontSmoothingMessage, which also disables both Set buttons, and redraws the sample in picFS for
 * the unsmoothed case. The three labels of lblDum hold the Plus! question, the smoothing state and
 * a note. "More Help" stays hidden from construction until the first ShowFontSmoothingState.
 */
#include "options/ui/OptionsFontSmootherPage.h"

#include "common/HelpLauncher.h"
#include "platform/Canvas.h"
#include "platform/Units.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PlainText.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace orv {
namespace {

// Makes one bold, centred label across the frame's width at the given top; the first two labels of
// lblDum share this look.
QLabel *boldCentred(const QString &text, QWidget *parent, int top)
{
    auto *label = new PlainLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(px(120), px(top), px(5760), px(285));
    return label;
}

} // namespace

OptionsFontSmootherPage::OptionsFontSmootherPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picOptions_4"));
    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(0, 0, px(6000), px(3870));
    lblDum[0] = boldCentred(QStringLiteral("Is Plus! installed - "), Frame1, 240);
    lblDum[1] = boldCentred(QStringLiteral("Font smoothing is - "), Frame1, 570);
    picFS = new PictureBox(Frame1);
    picFS->setGeometry(px(300), px(930), px(5400), px(1155));
    picFS->canvas().setScaleMode(ScaleMode::Twips);
    picFS->canvas().setBackColor(BgrColor::fromRgb(192, 192, 192));
    lblDum[2] = new PlainLabel(QStringLiteral("Note:   Not all fonts react to the font smoother."), Frame1);
    QFont note = lblDum[2]->font();
    note.setBold(true);
    note.setUnderline(true);
    lblDum[2]->setFont(note);
    lblDum[2]->setAlignment(Qt::AlignCenter);
    lblDum[2]->setGeometry(px(120), px(2190), px(5760), px(285));
    WLSetSmoothOn = new QPushButton(QStringLiteral("Set Font smoothing On"), Frame1);
    WLSetSmoothOn->setGeometry(px(300), px(2640), px(2500), px(420));
    WLSetSmoothOff = new QPushButton(QStringLiteral("Set Font smoothing Off"), Frame1);
    WLSetSmoothOff->setGeometry(px(3200), px(2640), px(2500), px(420));
    WLCommand8 = new QPushButton(QStringLiteral("More Help"), Frame1);
    WLCommand8->setGeometry(px(2250), px(3210), px(1500), px(420));
    // Hidden until ShowFontSmoothingState shows and enables it.
    WLCommand8->hide();
    // The lambda captures nothing: a click only opens the font smoothing help topic.
    connect(WLCommand8, &QPushButton::clicked, this, [] { showContextHelp(HelpTopic::FontSmoothing); });
}

void OptionsFontSmootherPage::ShowFontSmoothingState()
{
    PlusInstalled = false;
    lblDum[0]->setText(QStringLiteral("Is Plus! installed - No"));
    WLCommand8->show();
    WLCommand8->setEnabled(true);
    // Message 2 is the one about no Plus! being installed.
    FontSmoothingMessage(2);
    DrawSmoothingSample(PlusInstalled);
}

void OptionsFontSmootherPage::FontSmoothingMessage(int n)
{
    // n counts from 1 and must lie in 1..3: n = 1 gives the set failure, n = 3 the read failure.
    static const char *const messages[] = {
        "Set Font smoothing failed", "Can not set font smoothing no Plus! installed.", "Read Font smoothing failed"};
    // Whatever message is chosen, both Set buttons end up disabled.
    WLSetSmoothOn->setEnabled(false);
    WLSetSmoothOff->setEnabled(false);
    lblDum[1]->setText(QLatin1String(messages[n - 1]));
}

void OptionsFontSmootherPage::DrawSmoothingSample(bool smoothing)
{
    Canvas &fs = picFS->canvas();
    fs.setAutoRedraw(true);
    // Clearing first keeps the old sample from showing under the new text.
    fs.cls();
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(smoothing);
    font.setItalic(smoothing);
    // With smoothing the text is 48-point bold italic " Smoothing"; without it, as
    // ShowFontSmoothingState always passes, it is 16-point plain red text asking for Plus!.
    font.setPointSize(smoothing ? 48 : 16);
    fs.setFont(font);
    fs.setForeColor(smoothing ? BgrColor(0) : BgrColor::fromRgb(255, 0, 0));
    fs.setCurrentX(0);
    fs.setCurrentY(0);
    fs.print(smoothing ? QStringLiteral(" Smoothing") : QStringLiteral(" Please install Plus! first."));
    picFS->update();
}

} // namespace orv
