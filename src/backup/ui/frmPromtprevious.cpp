/*
 * Builds and runs the "Previous Backup detected!" prompt: a word-wrapped message label, a row of
 * three buttons under it, and a window sized to the label's wrapped height. ask builds the prompt
 * on the stack, centres it over parent, shows it modally through Forms, removes it from Forms and
 * returns the stored answer. A button click stores its index, calls trnumonof_ with -1 for the two
 * answers that go on, then closes. answer_ starts at kCancelBackup, so a prompt closed without a
 * click reports cancel.
 */
#include "backup/ui/frmPromtprevious.h"

#include "common/EventSounds.h"
#include "platform/Platform.h"
#include "platform/Sound.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PlainText.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace orv {
namespace {

constexpr int kPromptWidthTwips = 6600;
constexpr int kLabelWidthTwips = 6360;
constexpr int kButtonWidthTwips = 2040;
constexpr int kButtonHeightTwips = 420;
// Below the label: the buttons' gap, and the window's height beyond the label.
constexpr int kButtonsBelowLabelTwips = 210;
constexpr int kHeightBeyondLabelTwips = 1050;
const char *const kPreviousButtonCaptions[3] = {"Delete Previous && Backup", "Append", "Cancel"};

} // namespace

frmPromtprevious::frmPromtprevious(QString sgTmp, std::function<void(int)> trnumonof, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), trnumonof_(std::move(trnumonof))
{
    setObjectName(QStringLiteral("frmPromtprevious"));
    setWindowTitle(QStringLiteral("Previous Backup detected!"));

    lblPrevious = new PlainLabel(sgTmp, this);
    lblPrevious->setObjectName(QStringLiteral("lblPrevious"));
    lblPrevious->setWordWrap(true);
    lblPrevious->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label's height is its wrapped height at the fixed width, so a long message makes the
    // window taller instead of being cut off.
    const int labelHeight = lblPrevious->heightForWidth(px(kLabelWidthTwips));
    lblPrevious->setGeometry(px(120), px(120), px(kLabelWidthTwips), labelHeight);

    // Label top (120) plus the label's height plus the 210 gap.
    const int buttonsTop = px(120) + labelHeight + px(kButtonsBelowLabelTwips);
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(QLatin1String(kPreviousButtonCaptions[i]), this);
        button->setObjectName(QStringLiteral("cmdprevious_%1").arg(i));
        // Each button starts 120 past the previous one's end: i = 0 at 120, i = 1 at 2280, i = 2
        // at 4440, ending at 6480 inside the 6600 width.
        button->setGeometry(px(120 + i * (kButtonWidthTwips + 120)), buttonsTop, px(kButtonWidthTwips),
                            px(kButtonHeightTwips));
        // The index is captured by value, so each button reports its own index.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdprevious_Click(i); });
        cmdprevious[size_t(i)] = button;
    }
    // The 1050 beyond the label holds the 120 top margin, the 210 gap, the 420 button height and
    // 300 left below the buttons.
    setFixedSize(px(kPromptWidthTwips), labelHeight + px(kHeightBeyondLabelTwips));
    platform::sound().beep();
}

int frmPromtprevious::ask(const QString &sgTmp, const std::function<void(int)> &trnumonof, QWidget *parent)
{
    // Lives on the stack and is taken out of Forms before the answer is read and the prompt is
    // destroyed.
    frmPromtprevious prompt(sgTmp, trnumonof, parent);
    if (parent)
        prompt.move(parent->geometry().center() - prompt.rect().center());
    Forms::instance().showModal(&prompt);
    Forms::instance().remove(&prompt);
    return prompt.answer();
}

void frmPromtprevious::cmdprevious_Click(int index)
{
    answer_ = index;
    // Cancel leaves the backup window alone; an empty function is skipped.
    if (index != kCancelBackup && trnumonof_)
        trnumonof_(-1);
    close();
}

void frmPromtprevious::keyPressEvent(QKeyEvent *event)
{
    // Swallowing Escape keeps QDialog's default key handling from rejecting the dialog.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void frmPromtprevious::closeEvent(QCloseEvent *event)
{
    // The flag plays the close sound once, even if a close is asked more than once.
    if (!unloaded_) {
        unloaded_ = true;
        PlayEventSound(QStringLiteral("CloseSecondary"), 0);
    }
    QDialog::closeEvent(event);
}

} // namespace orv
