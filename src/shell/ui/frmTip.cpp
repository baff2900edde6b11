/*
 * Runs the tip-of-the-day dialog, builds its controls in code, and keeps three settings across
 * runs: whether tips show at startup, whether a different tip shows each time, and the number of
 * the last tip shown. Form_Load reads the settings and picks the next tip through LoadTips and
 * NextTip. Form_Unload writes them back and is reached from done() or the destructor, whichever
 * comes first. The loaded_ and unloaded_ flags let each of these run only once, so showTips
 * calling Form_Load before showEvent does it again is harmless.
 */
#include "shell/ui/frmTip.h"

#include "common/EventSounds.h"
#include "common/ui/WindowHelpers.h"
#include "platform/Colors.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PlainText.h"
#include "shell/TipOfTheDay.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace orv {

namespace {
constexpr int kNextTipSound = 18;
constexpr int kWindowBackgroundColor = 5;

// The stored value of a check box: 0 unticked, 1 ticked, 2 grey.
QString checkValue(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return QStringLiteral("1");
    case Qt::PartiallyChecked:
        return QStringLiteral("2");
    // Unchecked, and any state other than the two above, is stored as "0".
    default:
        return QStringLiteral("0");
    }
}

// A small light bulb beside "Did you know...".
QPixmap bulbPicture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The bulb is drawn on a 32-unit grid scaled to the requested size; with size 48 every
    // coordinate is multiplied by 1.5.
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(QColor(120, 100, 0), 1.2));
    painter.setBrush(QColor(255, 230, 90));
    painter.drawEllipse(QRectF(7, 2, 18, 18));
    painter.setBrush(QColor(160, 160, 170));
    painter.drawRect(QRectF(12, 20, 8, 7));
    painter.drawLine(QPointF(12, 23), QPointF(20, 23));
    painter.drawLine(QPointF(14, 29), QPointF(18, 29));
    return pixmap;
}
} // namespace

frmTip::frmTip(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    // All geometry passes through px, so the numbers here are twips and the pixel size follows
    // from px.
    setFixedSize(px(6195), px(3675));
    createControls();
}

frmTip::~frmTip()
{
    Form_Unload();
}

void frmTip::createControls()
{
    auto *pictureArea = new QWidget(this);
    pictureArea->setGeometry(px(120), px(120), px(5955), px(2715));
    pictureArea->setAutoFillBackground(true);
    QPalette palette = pictureArea->palette();
    palette.setColor(QPalette::Window, systemColor(kWindowBackgroundColor).toQColor());
    pictureArea->setPalette(palette);

    // The three labels are children of pictureArea, so their geometry is relative to it and they
    // sit on its filled background.
    imgTip = new PlainLabel(pictureArea);
    imgTip->setGeometry(px(120), px(120), px(480), px(480));
    imgTip->setPixmap(bulbPicture(px(480)));

    lblDidYouKnow = new PlainLabel(QStringLiteral("Did you know..."), pictureArea);
    lblDidYouKnow->setGeometry(px(780), px(180), px(4800), px(345));
    QFont bold = lblDidYouKnow->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    lblDidYouKnow->setFont(bold);

    lblTipText = new PlainLabel(pictureArea);
    lblTipText->setGeometry(px(780), px(720), px(5010), px(1875));
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
    chkLoadTipsAtStartup->setGeometry(px(120), px(2940), px(2640), px(315));
    // clicked is emitted only for user activation, not for setCheckState, so the state set in
    // Form_Load does not write the setting.
    connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this, &frmTip::chkLoadTipsAtStartup_Click);

    chkDiff = new QCheckBox(QStringLiteral("Show differant tip every time"), this);
    chkDiff->setGeometry(px(120), px(3270), px(3000), px(315));

    cmdNextTip = new QPushButton(QStringLiteral("&Next Tip"), this);
    cmdNextTip->setGeometry(px(3360), px(2940), px(1215), px(375));
    // Without this, Enter could trigger Next Tip while it has focus; OK stays the default button.
    cmdNextTip->setAutoDefault(false);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmTip::cmdNextTip_Click);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(px(4860), px(2940), px(1215), px(375));
    cmdOK->setDefault(true);
    // accept goes through the overridden done(), which runs Form_Unload before the dialog closes.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmTip::showTips(QWidget *owner)
{
    // The dialog is destroyed when showTips returns; the destructor's Form_Unload does nothing if
    // done() already ran it.
    auto tip = std::make_unique<frmTip>(owner);
    tip->Form_Load();
    Forms::instance().showModal(tip.get());
}

void frmTip::Form_Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    // Only a stored 1 ticks the box; any other value leaves it unticked.
    chkDiff->setChecked(commonkeys::readNumber(tipkeys::sTipsD) == 1);
    // Captured before the stored value is applied, so this is the box's initial state (Unchecked
    // on a new dialog); Form_Unload uses it to replace grey.
    startupBoxAtLoad_ = chkLoadTipsAtStartup->checkState();
    const int sTips = commonkeys::readNumber(tipkeys::sTips);
    // A stored 2 turns the box grey, any other non-zero value ticks it, and 0 leaves the initial
    // state. For example, 2 left untouched and closed is stored back as "0".
    if (sTips == 2) {
        chkLoadTipsAtStartup->setTristate(true);
        chkLoadTipsAtStartup->setCheckState(Qt::PartiallyChecked);
    } else if (sTips != 0) {
        chkLoadTipsAtStartup->setCheckState(Qt::Checked);
    }
    LoadTips();
}

void frmTip::LoadTips()
{
    // Starts from the stored number, and NextTip moves on from it, so the tip shown is the one
    // after the stored one.
    CurrentTip = storedTipIndex(commonkeys::readText(tipkeys::sNTip));
    Tips = tipTexts();
    NextTip();
}

void frmTip::DisplayCurrentTip()
{
    if (Tips.isEmpty())
        return;
    // CurrentTip counts from 1; a number outside the list makes value() return an empty string
    // instead of failing.
    lblTipText->setText(tipDisplayText(Tips.value(CurrentTip - 1)));
}

void frmTip::NextTip()
{
    CurrentTip = nextTipIndex(CurrentTip, int(Tips.size()));
    DisplayCurrentTip();
}

void frmTip::cmdNextTip_Click()
{
    PlayFunSound(kNextTipSound);
    NextTip();
}

void frmTip::chkLoadTipsAtStartup_Click()
{
    // Grey only marks a window opened from the options; once the user picks,
    // the box is a plain on/off box again.
    if (chkLoadTipsAtStartup->checkState() == Qt::PartiallyChecked)
        chkLoadTipsAtStartup->setCheckState(Qt::Checked);
    // Tristate is switched off after any click, so further clicks only toggle between ticked and
    // unticked.
    chkLoadTipsAtStartup->setTristate(false);
    // Saved on every click; Form_Unload writes the same key again on close.
    commonkeys::writeText(tipkeys::sTips, checkValue(chkLoadTipsAtStartup));
}

void frmTip::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmTip::Form_Unload()
{
    // A window that was never loaded skips the writes, so its default control states never
    // overwrite the stored settings.
    if (unloaded_ || !loaded_)
        return;
    unloaded_ = true;
    // A tip nobody saw (the program ended from outside as it came up) goes
    // without a sound.
    if (IsOnScreen(this))
        PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    // A grey box still untouched at close gets back the state captured in Form_Load before it is
    // stored.
    if (chkLoadTipsAtStartup->checkState() == Qt::PartiallyChecked)
        chkLoadTipsAtStartup->setCheckState(startupBoxAtLoad_);
    commonkeys::writeText(tipkeys::sTips, checkValue(chkLoadTipsAtStartup));
    // The tip number is kept only while chkDiff is ticked; otherwise "0" is stored for LoadTips to
    // start from.
    commonkeys::writeText(tipkeys::sNTip, chkDiff->isChecked() ? QString::number(CurrentTip) : QStringLiteral("0"));
    commonkeys::writeText(tipkeys::sTipsD, checkValue(chkDiff));
    Tips.clear();
}

void frmTip::showEvent(QShowEvent *event)
{
    // Loads here when the caller showed the dialog without calling Form_Load first.
    Form_Load();
    QDialog::showEvent(event);
}

} // namespace orv
