/*
 * A modal prompt that asks whether to save a changed project, with the Save, SaveAs, No and Cancel
 * buttons. It leaves its answer in projectState().DialogAnswer. ask() builds the prompt and runs
 * Form_Load, which sets No as the starting answer and offers Save through UpdateSavePrompt, then
 * shows the prompt modally. Each button's slot writes its answer and closes the dialog. Save and
 * SaveAs also call the Actions callbacks passed in at construction.
 */
#include "projects/ui/frmSaveOpt.h"

#include "common/CursorHandOver.h"
#include "common/EventSounds.h"
#include "common/FileHelpers.h"
#include "common/ui/EmbossLabel3DX.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Units.h"
#include "platform/VbRuntime.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"
#include "projects/ProjectState.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace orv {
namespace {

// The fixed client size. The group box at left 30 with width 6540 ends at 6570, which fits inside
// the 6600 width.
constexpr int kSaveOptClientWidth = 6600;
constexpr int kSaveOptClientHeight = 1425;

// All four buttons share top 1005 and size 1455 by 345. The callers step their lefts by 1620 (60,
// 1680, 3300, 4920), which is the width plus a 165 gap. Turning auto-default off keeps a focused
// button from becoming the default, so Enter does not press it.
QPushButton *saveOptButton(QWidget *parent, const char *name, const char *caption, int left)
{
    auto *button = new QPushButton(QLatin1String(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    placeTwips(button, left, 1005, 1455, 345);
    return button;
}

} // namespace

frmSaveOpt::frmSaveOpt(Actions actions, QWidget *parent) : QDialog(parent), actions_(std::move(actions))
{
    setObjectName(QStringLiteral("frmSaveOpt"));
    setWindowTitle(QStringLiteral("Save Current Project Changes?"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(kSaveOptClientWidth), px(kSaveOptClientHeight));

    auto *frame = new QGroupBox(this);
    placeTwips(frame, 30, 0, 6540, 1395);

    banner = new EmbossLabel3DX(QStringLiteral("Select SaveAs to save your new project"), frame);
    banner->setObjectName(QStringLiteral("EmbossLabel3DX1"));
    QFont bannerFont(QStringLiteral("Times New Roman"));
    bannerFont.setPointSizeF(15.75);
    bannerFont.setBold(true);
    banner->setFont(bannerFont);
    placeTwips(banner, 60, 120, 6420, 420);

    icon = new PlainLabel(frame);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(px(360), px(360)));
    placeTwips(icon, 90, 570, 360, 360);

    lblInfo[0] = new PlainLabel(QStringLiteral("Current Project File;"), frame);
    lblInfo[0]->setObjectName(QStringLiteral("lblInfo_0"));
    lblInfo[0]->setWordWrap(true);
    placeTwips(lblInfo[0], 540, 570, 5940, 390);

    cmdSave = saveOptButton(frame, "cmdSave", "Save", 60);
    // Save starts disabled. UpdateSavePrompt enables it only when the open project qualifies.
    cmdSave->setEnabled(false);
    cmdSaveAs = saveOptButton(frame, "cmdSaveAs", "SaveAs", 1680);
    cmdNo = saveOptButton(frame, "cmdNo", "No", 3300);
    cmdCan = saveOptButton(frame, "cmdCan", "Cancel", 4920);
    connect(cmdSave, &QPushButton::clicked, this, &frmSaveOpt::cmdSave_Click);
    connect(cmdSaveAs, &QPushButton::clicked, this, &frmSaveOpt::cmdSaveAs_Click);
    connect(cmdNo, &QPushButton::clicked, this, &frmSaveOpt::cmdNo_Click);
    connect(cmdCan, &QPushButton::clicked, this, &frmSaveOpt::cmdCan_Click);
}

int frmSaveOpt::ask(Actions actions, QWidget *parent)
{
    // The dialog deletes itself on close, so the answer is read from the shared project state
    // rather than from the dialog.
    auto *prompt = new frmSaveOpt(std::move(actions), parent);
    prompt->setAttribute(Qt::WA_DeleteOnClose);
    prompt->Form_Load();
    Forms::instance().showModal(prompt);
    return projectState().DialogAnswer;
}

void frmSaveOpt::Form_Load()
{
    PlayEventSound(QStringLiteral("AskToSave"), 0);
    // No is set before the prompt is shown, so closing it by the close box leaves the answer No.
    projectState().DialogAnswer = kAnswerNo;
    if (const QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());
    UpdateSavePrompt();
    // The banner text and timing follow the Save button's state, so they must be chosen after
    // UpdateSavePrompt has run.
    const bool saveOffered = cmdSave->isEnabled();
    banner->setText(saveOffered ? QStringLiteral("Select Save to save your work")
                                : QStringLiteral("Select SaveAs to save your new project"));
    banner->setTiming(saveOffered ? kSaveTiming : kSaveAsTiming);
    banner->setEffect(-1);
}

void frmSaveOpt::UpdateSavePrompt()
{
    OpenProject &open = projectState().open;
    // The current enabled state and FileExists are passed to saveOffered. The project's path is
    // shown only when Save is offered.
    const bool offered = saveOffered(open, cmdSave->isEnabled(), FileExists);
    if (offered)
        lblInfo[0]->setText(open.PathPrj_sav);
    cmdSave->setEnabled(offered);
}

void frmSaveOpt::cmdSave_Click()
{
    // The answer is Save even if the rewrite then fails. The prompt closes after any error
    // message.
    projectState().DialogAnswer = kAnswerSave;
    SetAppStartCursor();
    const int error = actions_.rewriteOpenProject();
    // These two error numbers get the missing-files message. Any other nonzero number gets the
    // report message.
    if (error == vb::BadFileNameOrNumber || error == vb::FileNotFound)
        platform::dialogs().msgBox(QStringLiteral("There was an error Saving; Missing Files ERROR#  %1").arg(error),
                                   vbOKOnly, QStringLiteral("Orvanta"));
    else if (error != 0)
        platform::dialogs().msgBox(
            QStringLiteral("There was an error Saving please report this errorERROR#  %1").arg(error), vbOKOnly,
            QStringLiteral("Orvanta"));
    RestoreCursor();
    PlayEventSound(QStringLiteral("Savefile"), 0);
    close();
}

void frmSaveOpt::cmdSaveAs_Click()
{
    // The answer is set before Save As runs, and the prompt closes only after saveAs returns.
    projectState().DialogAnswer = kAnswerSaveAs;
    actions_.saveAs();
    close();
}

void frmSaveOpt::cmdNo_Click()
{
    answerAndClose(kAnswerNo);
}

void frmSaveOpt::cmdCan_Click()
{
    answerAndClose(kAnswerCancel);
}

void frmSaveOpt::keyPressEvent(QKeyEvent *event)
{
    // No button cancels the prompt: Escape would leave it answering No and
    // throw the changes away.
    if (event->matches(QKeySequence::Cancel))
        return;
    QDialog::keyPressEvent(event);
}

void frmSaveOpt::answerAndClose(int answer)
{
    projectState().DialogAnswer = answer;
    close();
}

} // namespace orv
