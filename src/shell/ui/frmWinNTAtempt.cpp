/*
 * Runs the modal prompt shown before file types are written into the registry, and returns the
 * pressed button through the global NTPromptAnswer. ask sets the OS class and check-box mode,
 * Form_Load fills the texts from the string table and highlights the matching OS line, and
 * fitTexts then widens and lengthens the window so the texts fit. Buttons 0 to 2 close the prompt
 * through Form_Unload, which saves both check boxes and restores any busy cursor swapped out in
 * Form_Load. Button 3 only opens help and leaves the prompt open.
 */
#include "shell/ui/frmWinNTAtempt.h"

#include "common/HelpLauncher.h"
#include "common/OSVersionInfo.h"
#include "common/StringTable.h"
#include "common/ui/HelpKey.h"
#include "platform/Colors.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PlainText.h"
#include "shell/AdminCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace orv {

// Starts at 0 and keeps the last answer between prompts.
quint8 NTPromptAnswer = 0;

namespace {
constexpr int kWinNTCaptionColor = 2;
constexpr int kCaptionTextColor = 9;
constexpr int kWinNTTextLeftTwips = 870;
constexpr int kWinNTTextWidthTwips = 7095; // the lines and the check boxes at the least

const QString kCaption = QStringLiteral(" Please press F1 for more Help <---------------------------------Help");

// The three icons beside the blocks: a warning beside the system list, a
// shield beside the registry explanation, a key beside the choices.
enum class PromptIcon { Warning, Shield, Key };

// Drawn on a 32-unit grid scaled to size; PromptIcon(i) in createControls relies on the enum order
// matching imgIco's indices 0, 1 and 2.
QPixmap promptIcon(PromptIcon kind, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(Qt::black, 1.2));
    switch (kind) {
    case PromptIcon::Warning:
        painter.setBrush(QColor(255, 204, 0));
        painter.drawPolygon(QPolygonF({QPointF(16, 2), QPointF(30, 29), QPointF(2, 29)}));
        painter.setBrush(Qt::black);
        painter.drawRect(QRectF(15, 10, 2, 11));
        painter.drawEllipse(QPointF(16, 25), 1.3, 1.3);
        break;
    case PromptIcon::Shield: {
        QPainterPath shield;
        shield.moveTo(16, 2);
        shield.lineTo(28, 7);
        shield.cubicTo(28, 19, 22, 26, 16, 30);
        shield.cubicTo(10, 26, 4, 19, 4, 7);
        shield.closeSubpath();
        painter.setBrush(QColor(0, 84, 166));
        painter.drawPath(shield);
        painter.setBrush(QColor(255, 204, 0));
        painter.drawRect(QRectF(15, 5, 2, 21));
        painter.drawRect(QRectF(7, 12, 18, 2));
        break;
    }
    case PromptIcon::Key:
        painter.setBrush(QColor(214, 170, 40));
        painter.drawEllipse(QPointF(10, 16), 7, 7);
        painter.drawRect(QRectF(16, 14.5, 14, 3));
        painter.drawRect(QRectF(24, 17.5, 2, 4));
        painter.drawRect(QRectF(28, 17.5, 2, 5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(8, 16), 2, 2);
        break;
    }
    return pixmap;
}
} // namespace

// The three NT classes get a line that depends on isAdmin; kOSClassOther gets a line that ends
// with osName so it can be reported; every other class gets an empty string.
QString adminRightsLine(quint8 osClass, bool isAdmin, const QString &osName)
{
    switch (osClass) {
    case kOSClassNT5:
    case kOSClassNT351:
    case kOSClassNT4:
        return isAdmin ? QStringLiteral("A systems check says you have administrative rights? Please verify.")
                       : QStringLiteral("A systems check says that you do not have administrative rights?");
    case kOSClassOther:
        return QStringLiteral("A systems check for administrative rights is undeterminable for this OS system?") +
               QLatin1Char(' ') + QStringLiteral("Please report the following line so this program can be updated-->") +
               osName;
    default:
        return {};
    }
}

frmWinNTAtempt::frmWinNTAtempt(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmWinNTAtempt"));
    setWindowTitle(kCaption);
    setFixedSize(px(8010), px(4215));
    createControls();
    HelpKey::install(this, HelpTopic::RegistryAccess, {.beforeControls = true, .onRelease = true});
}

frmWinNTAtempt::~frmWinNTAtempt()
{
    // Covers a prompt destroyed without Form_Unload; restoreCursor does nothing once the kept
    // cursor is reset.
    restoreCursor();
}

void frmWinNTAtempt::createControls()
{
    for (int i = 0; i < 7; ++i)
        lblMess[i] = new PlainLabel(this);
    lblMess[6]->setWordWrap(true);
    lblMess[6]->move(px(kWinNTTextLeftTwips), px(30));
    lblMess[0]->move(px(kWinNTTextLeftTwips), px(510));
    const int lineTops[] = {705, 900, 1095, 1290};
    for (int i = 1; i <= 4; ++i)
        lblMess[i]->move(px(kWinNTTextLeftTwips), px(lineTops[i - 1]));
    lblMess[5]->move(px(kWinNTTextLeftTwips), px(1620));

    const int iconTops[] = {615, 1620, 2595};
    for (int i = 0; i < 3; ++i) {
        imgIco[i] = new PlainLabel(this);
        imgIco[i]->setGeometry(px(120), px(iconTops[i]), px(480), px(480));
        imgIco[i]->setPixmap(promptIcon(PromptIcon(i), px(480)));
    }

    // chkNT[0] sits below chkNT[1], which is the lower and upper order the DNTE and HNTP keys
    // refer to.
    const int boxTops[] = {3495, 3270};
    for (int i = 0; i < 2; ++i) {
        chkNT[i] = new QCheckBox(this);
        chkNT[i]->setGeometry(px(855), px(boxTops[i]), px(kWinNTTextWidthTwips), px(210));
        connect(chkNT[i], &QCheckBox::clicked, this, &frmWinNTAtempt::chkNT_Click);
    }

    // Buttons are 1940 twips apart; each lambda captures its own index for cmdAtempt_Click.
    const int buttonLefts[] = {173, 2113, 4053, 5993};
    for (int i = 0; i < 4; ++i) {
        cmdAtempt[i] = new QPushButton(this);
        cmdAtempt[i]->setAutoDefault(false);
        cmdAtempt[i]->setGeometry(px(buttonLefts[i]), px(3780), px(1845), px(405));
        connect(cmdAtempt[i], &QPushButton::clicked, this, [this, i] { cmdAtempt_Click(i); });
    }
}

quint8 frmWinNTAtempt::ask(quint8 wnNtType, quint8 wnNtChkbox)
{
    // No parent; the prompt is destroyed when ask returns, after NTPromptAnswer has been set.
    auto prompt = std::make_unique<frmWinNTAtempt>();
    prompt->Wn_NT_Type = wnNtType;
    prompt->Wn_NT_chkbox = wnNtChkbox;
    prompt->Form_Load();
    Forms::instance().showModal(prompt.get());
    return NTPromptAnswer;
}

void frmWinNTAtempt::Form_Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    QApplication::beep();
    // The prompt wants the plain arrow even while a busy cursor is up; the
    // busy cursor comes back when it closes.
    if (const QCursor *current = QGuiApplication::overrideCursor()) {
        keptCursor_ = *current;
        QGuiApplication::changeOverrideCursor(Qt::ArrowCursor);
    }

    for (int i = 0; i < 4; ++i)
        cmdAtempt[i]->setText(LoadResString(12001 + i));
    highlightSystemLine();
    lblMess[6]->setText(adminRightsLine(Wn_NT_Type, IsUserAdmin(), GetOSName()));
    for (int i = 0; i <= 4; ++i) {
        lblMess[i]->setText(LoadResString(20000 + i));
        // adjustSize makes each width follow its text; fitTexts reads these widths.
        lblMess[i]->adjustSize();
    }

    // Only mode 1 gives the check boxes and explanation block text; in any other mode they stay
    // empty.
    if (Wn_NT_chkbox == 1) {
        chkNT[0]->setText(LoadResString(20020) + LoadResString(20022));
        chkNT[1]->setText(LoadResString(20020));
        QStringList explanation;
        // The seven strings 20005 to 20011 become eight lines, with a blank line inserted after
        // 20008.
        for (int id = 20005; id <= 20011; ++id) {
            explanation.append(LoadResString(id));
            if (id == 20008)
                explanation.append(QString());
        }
        lblMess[5]->setText(explanation.join(QLatin1Char('\n')));
        lblMess[5]->adjustSize();
    }
    fitTexts();
}

// Our fonts are wider than the ones the twips were chosen for: the window
// widens to its longest line, and where a text needs more lines than its
// place holds, everything below it moves down.
void frmWinNTAtempt::fitTexts()
{
    // The text width never drops below the design width; it grows to the widest of labels 0 to 5
    // and both check-box hints.
    int textWidth = px(kWinNTTextWidthTwips);
    for (int i = 0; i <= 5; ++i)
        textWidth = std::max(textWidth, lblMess[i]->width());
    for (QCheckBox *box : chkNT)
        textWidth = std::max(textWidth, box->sizeHint().width());
    // The administrator line wraps at the shared width, and heightForWidth gives the height its
    // wrapped lines need.
    lblMess[6]->resize(textWidth, lblMess[6]->heightForWidth(textWidth));
    // Moves every direct child whose top is at or below from down by by pixels, and returns by so
    // the amounts can be summed.
    const auto pushDown = [this](int from, int by) {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->y() >= from)
                child->move(child->x(), child->y() + by);
        return by;
    };
    // If the wrapped line's bottom passes lblMess[0]'s top, everything from lblMess[0] down moves
    // by the overlap. For example, a bottom at 40 and a top at 34 give 40 + 1 - 34 = 7 pixels.
    int grown = pushDown(lblMess[0]->y(), std::max(0, lblMess[6]->geometry().bottom() + 1 - lblMess[0]->y()));
    // Both widgets were already moved by the first push, so this compares their current positions;
    // the boxes and buttons move down if the explanation reaches the upper box.
    grown += pushDown(chkNT[1]->y(), std::max(0, lblMess[5]->geometry().bottom() + 1 - chkNT[1]->y()));
    for (QCheckBox *box : chkNT)
        box->resize(textWidth, box->height());
    // The width is at least the design width, otherwise the left margin plus the text width plus
    // an eighth of that margin. The height grows by the total pushed.
    setFixedSize(std::max(px(8010), px(kWinNTTextLeftTwips) + textWidth + px(kWinNTTextLeftTwips) / 8),
                 px(4215) + grown);
}

void frmWinNTAtempt::highlightSystemLine()
{
    int line = -1;
    switch (Wn_NT_Type) {
    case kOSClassNT351:
        line = 1;
        break;
    case kOSClassNT4:
        line = 2;
        break;
    case kOSClassNT5:
        line = 3;
        break;
    case kOSClassOther:
        line = 4;
        break;
    default:
        return;
    }
    QPalette palette = lblMess[line]->palette();
    palette.setColor(QPalette::Window, systemColor(kWinNTCaptionColor).toQColor());
    palette.setColor(QPalette::WindowText, systemColor(kCaptionTextColor).toQColor());
    lblMess[line]->setPalette(palette);
    lblMess[line]->setAutoFillBackground(true);
}

void frmWinNTAtempt::chkNT_Click()
{
    // Ticking the lower box disables buttons 0 and 2, leaving only 1 and help.
    const bool allowWrite = !chkNT[0]->isChecked();
    cmdAtempt[0]->setEnabled(allowWrite);
    cmdAtempt[2]->setEnabled(allowWrite);
}

void frmWinNTAtempt::cmdAtempt_Click(int index)
{
    // Help leaves the prompt open and NTPromptAnswer unchanged.
    if (index == 3) {
        showHelp();
        return;
    }
    // Set before closing so ask returns this button; done still works although reject is empty.
    NTPromptAnswer = quint8(index);
    Form_Unload();
    done(Accepted);
}

void frmWinNTAtempt::showHelp()
{
    showContextHelp(HelpTopic::RegistryAccess);
}

void frmWinNTAtempt::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    Settings &settings = platform::settings();
    const QString section = QString::fromLatin1(kNTPromptSection);
    // Both boxes are stored as "1" or "0" on every close, whatever mode the prompt ran in.
    settings.save(section, QString::fromLatin1(kDNTE),
                  chkNT[0]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    settings.save(section, QString::fromLatin1(kHNTP),
                  chkNT[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    restoreCursor();
}

void frmWinNTAtempt::restoreCursor()
{
    // The kept cursor goes back only if an override cursor is still active; resetting afterwards
    // makes later calls do nothing.
    if (keptCursor_ && QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(*keptCursor_);
    keptCursor_.reset();
}

void frmWinNTAtempt::showEvent(QShowEvent *event)
{
    Form_Load();
    // Centred on the screen's available area on every show, using the size fitTexts gave it.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

} // namespace orv
