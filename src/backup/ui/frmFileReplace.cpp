/*
 * Asks whether a backed-up file older than the current one should replace it, showing each file's
 * size, date and type icon. A countdown picks No to All when it runs out. ask builds the dialog on
 * the stack, fills in the paths and dates, runs Form_Load, shows it modally and unloads it.
 * Form_Load copies the host's stored answer into iTpyeofResponRestore, a button changes that
 * answer, and Form_Unload writes it back into host_.answers, turning a close with no button into
 * Cancel. A timer shortens the countdown each tick and grows two lines drawn in XOR.
 */
#include "backup/ui/frmFileReplace.h"

#include "backup/FormatFileSize.h"
#include "backup/ui/FileTypeIcons.h"
#include "common/EventSounds.h"
#include "common/ui/HelpKey.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbShape.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace orv {
namespace {

// Each tick makes the line currently growing this many pixels longer.
constexpr double kLineStepPx = 2.4;
// Line 0 runs left along the top from here, then line 1 runs down.
constexpr QPointF kLine0Start(464, 17);
constexpr QPointF kLine1Start(379, 17);
// The tick at which line 1 takes over from line 0.
constexpr int kLine1FirstTick = 84;

const char *const kFileReplaceTexts[5] = {"The file being restored:", nullptr,
                                          "Is older than your current file:", nullptr,
                                          "Do you want to replace your current file with the older file?"};

struct ReplaceButton {
    int index;
    const char *caption;
    int left;
};
// Each button's index is also its answer value, except where cmdORFS_Click translates Yes to All
// and Cancel.
constexpr ReplaceButton kReplaceButtons[5] = {{frmFileReplace::kYes, "Yes", 6},
                                              {frmFileReplace::kYesToAll, "Yes to All", 107},
                                              {frmFileReplace::kNo, "No", 208},
                                              {frmFileReplace::kNoToAll, "No to All", 309},
                                              {frmFileReplace::kCancel, "Cancel", 410}};
constexpr int kButtonTop = 256;
constexpr int kButtonWidth = 92;
constexpr int kButtonHeight = 28;

// The frames by Shape1's index: green around No and No to All, yellow
// around Yes and Yes to All, red around Cancel.
constexpr QRect kGreenFrameWide(202, 252, 199, 36);
constexpr QRect kGreenFrameNarrow(303, 252, 98, 36);
// The wide green rectangle spans No (left 208) and No to All (left 309); the narrow one surrounds
// No to All only.
constexpr QRect kFrameRects[3] = {kGreenFrameWide, QRect(2, 252, 199, 36), QRect(404, 252, 102, 36)};
constexpr BgrColor kFrameColours[3] = {BgrColor(0x00C000), BgrColor(0x00FFFF), BgrColor(0x0000FF)};

QString clockText(int seconds)
{
    // 75 seconds gives "1:15" and 5 gives "0:05".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString sizeAndDate(const QString &path, const QDateTime &when)
{
    return FormatFileSize(QFileInfo(path).size()) + QLatin1String("\n\nDated:  ") +
           QLocale::system().toString(when, QLocale::ShortFormat);
}

QLabel *makeLabel(QWidget *parent, int index, const QRect &place)
{
    auto *label = new PlainLabel(parent);
    label->setObjectName(QStringLiteral("lblBFTR_%1").arg(index));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

frmFileReplace::frmFileReplace(RestorePromptHost host, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      host_(std::move(host))
{
    setObjectName(QStringLiteral("frmFileReplace"));
    HelpKey::install(this, HelpTopic::FileReplace, {.onRelease = true});
    setWindowTitle(QStringLiteral("Restore older file?     Press F1 for more Help"));
    setFixedSize(512, 326);

    // Labels 0, 2 and 4 hold fixed prompts, 1 and 3 the backup and current file details, 5 the
    // bold file name, 6 a hidden tick count and 7 the clock.
    const QRect places[8] = {{10, 8, 360, 18},   {50, 52, 320, 52}, {10, 110, 360, 18}, {50, 132, 320, 52},
                             {10, 226, 490, 18}, {10, 28, 360, 18}, {400, 60, 60, 18},  {392, 36, 80, 28}};
    for (int i = 0; i < 8; ++i)
        lblBFTR[size_t(i)] = makeLabel(this, i, places[i]);
    for (int i : {0, 2, 4})
        lblBFTR[size_t(i)]->setText(QLatin1String(kFileReplaceTexts[i]));
    QFont bold = lblBFTR[5]->font();
    bold.setBold(true);
    lblBFTR[5]->setFont(bold);
    lblBFTR[6]->setText(QString::number(kCountdownTicks));
    lblBFTR[6]->hide();
    QFont clockFont = lblBFTR[7]->font();
    clockFont.setPointSize(16);
    clockFont.setBold(true);
    lblBFTR[7]->setFont(clockFont);
    lblBFTR[7]->setText(clockText(kCountdownTicks));

    for (int i = 0; i < 2; ++i) {
        picGDI[size_t(i)] = new PlainLabel(this);
        picGDI[size_t(i)]->setObjectName(QStringLiteral("picGDI_%1").arg(i));
        picGDI[size_t(i)]->setGeometry(10, i == 0 ? 52 : 132, 32, 32);
    }

    for (int i = 0; i < 3; ++i) {
        Shape1[size_t(i)] = new VbShape(this);
        Shape1[size_t(i)]->setBorderColor(kFrameColours[i]);
        Shape1[size_t(i)]->setGeometry(kFrameRects[i]);
    }
    for (const ReplaceButton &b : kReplaceButtons) {
        auto *button = new QPushButton(QLatin1String(b.caption), this);
        button->setObjectName(QStringLiteral("cmdORFS_%1").arg(b.index));
        button->setGeometry(b.left, kButtonTop, kButtonWidth, kButtonHeight);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, index = b.index] { cmdORFS_Click(index); });
        cmdORFS[size_t(b.index)] = button;
    }
    // No to All is the default, so Enter gives the same answer as the countdown running out.
    cmdORFS[kNoToAll]->setDefault(true);

    WLchkDNS =
        new QCheckBox(QStringLiteral("Do not show this dialog any more && never replace with an older file."), this);
    WLchkDNS->setObjectName(QStringLiteral("WLchkDNS"));
    WLchkDNS->setGeometry(10, 296, 490, 22);
    connect(WLchkDNS, &QCheckBox::toggled, this, [this] { WLchkDNS_Click(); });

    tmrTimesUp.setInterval(kTickMs);
    connect(&tmrTimesUp, &QTimer::timeout, this, &frmFileReplace::tmrTimesUp_Timer);
    // The countdown starts in the constructor, before ask shows the dialog.
    tmrTimesUp.start();
}

frmFileReplace::~frmFileReplace() = default;

void frmFileReplace::ask(RestorePromptHost host, const QString &name, const QString &backupCopy,
                         const QString &currentFile, QWidget *parent)
{
    // The prompt lives on the stack; ask removes it from Forms before it is destroyed at the end
    // of this function.
    frmFileReplace prompt(std::move(host), parent);
    prompt.QfileinQ = name;
    prompt.sSourceFile = backupCopy;
    prompt.sDestFile = currentFile;
    prompt.sFileDateSource = QFileInfo(backupCopy).lastModified();
    prompt.sFileDateDestin = QFileInfo(currentFile).lastModified();
    prompt.Form_Load();
    Forms::instance().showModal(&prompt);
    // Form_Unload is guarded, so calling it again after done or closeEvent already ran it has no
    // effect.
    prompt.Form_Unload();
    Forms::instance().remove(&prompt);
}

void frmFileReplace::Form_Load()
{
    // Starting from the host's answer means only a button or an unanswered close changes what
    // Form_Unload writes back.
    iTpyeofResponRestore = host_.answers.iTpyeofBKRespon;
    lblBFTR[5]->setText(QfileinQ);
    lblBFTR[1]->setText(sizeAndDate(sSourceFile, sFileDateSource));
    lblBFTR[3]->setText(sizeAndDate(sDestFile, sFileDateDestin));
    // With no current file path, neither picture box gets an icon.
    if (!sDestFile.isEmpty())
        showFileTypeIcons();
}

void frmFileReplace::showFileTypeIcons()
{
    // Only the file's own name has an extension; a dot in a folder name is none.
    const QString fileName = QFileInfo(sDestFile).fileName();
    // For "notes.old/readme" the name is "readme" with no extension; "a.tar.gz" gives ".gz".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    QPixmap picture;
    const int code = DrawFileTypeIcon(extension, picture);
    // A positive code picks one of the program's own icons and zero the style's generic file icon.
    // Any other code leaves picture as it is after the call, and both boxes show the same picture.
    if (code > 0)
        picture = ownFileTypeIcon(code);
    else if (code == 0)
        picture = style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32);
    for (QLabel *box : picGDI)
        box->setPixmap(picture);
}

void frmFileReplace::tmrTimesUp_Timer()
{
    // Once the count is zero, later timeouts do nothing.
    if (counter_ <= 0)
        return;
    --counter_;
    lblBFTR[6]->setText(QString::number(counter_));
    lblBFTR[7]->setText(clockText(counter_));
    if (counter_ > kLine1FirstTick) {
        lnCt[0].visible = true;
        lnCt[0].line = QLineF(kLine0Start, kLine0Start - QPointF(kLineStepPx * (kCountdownTicks - counter_), 0));
    } else {
        lnCt[1].visible = true;
        lnCt[1].line = QLineF(kLine1Start, kLine1Start + QPointF(0, kLineStepPx * (kLine1FirstTick + 1 - counter_)));
    }
    update();
    if (counter_ == 0)
        cmdORFS_Click(kNoToAll);
}

void frmFileReplace::cmdORFS_Click(int index)
{
    switch (index) {
    case kYesToAll:
        // Yes to All stores kRestoreAsk and turns off the host's date comparisons.
        iTpyeofResponRestore = kRestoreAsk;
        host_.answers.bDoDateCompares = 0;
        break;
    case kCancel:
        // Cancel also stops the host's work by setting its inProg to 0.
        host_.inProg = 0;
        iTpyeofResponRestore = kRestoreCancel;
        break;
    default:
        iTpyeofResponRestore = qint16(index);
        break;
    }
    tmrTimesUp.stop();
    // Marking the dialog answered stops Form_Unload from turning this close into Cancel.
    answered_ = true;
    done(index);
}

void frmFileReplace::WLchkDNS_Click()
{
    const bool never = WLchkDNS->isChecked();
    // Ticking the box leaves only No to All and Cancel usable; the yellow frame hides and the
    // green one narrows to No to All.
    for (int i : {kNo, kYesToAll, kYes})
        cmdORFS[size_t(i)]->setEnabled(!never);
    Shape1[1]->setVisible(!never);
    Shape1[0]->setGeometry(never ? kGreenFrameNarrow : kGreenFrameWide);
}

void frmFileReplace::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    tmrTimesUp.stop();
    for (QLabel *box : picGDI)
        box->clear();
    // A close with no button press, such as the title-bar close, counts as Cancel and stops the
    // host's work.
    if (!answered_) {
        host_.inProg = 0;
        iTpyeofResponRestore = kRestoreCancel;
    }
    // The host's callback runs only when the box is ticked and a callback was supplied.
    if (WLchkDNS->isChecked() && host_.neverReplaceOlder)
        host_.neverReplaceOlder();
    // Written back last, so it includes any Cancel set above.
    host_.answers.iTpyeofBKRespon = iTpyeofResponRestore;
}

void frmFileReplace::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmFileReplace::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    QDialog::closeEvent(event);
}

void frmFileReplace::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    // The lines are XOR-ed over what the dialog has already painted, so each one shows against any
    // background beneath it.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(QColor(0, 0xC0, 0), 1));
    for (const CountdownLine &line : lnCt)
        if (line.visible)
            painter.drawLine(line.line);
}

} // namespace orv
