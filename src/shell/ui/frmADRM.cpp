/*
 * A dialog for choosing which of the eight popup groups are offered (the check boxes) and which
 * one is the default popup (the radio buttons). An option is enabled only while its box is ticked,
 * and at least one box always stays ticked. The chosen option is drawn dark red and struck out.
 * ask builds the dialog, runs it modally and returns its choice. store copies the controls back
 * into choice_ and saves them. The clicked signals fire only on user clicks, so any change made in
 * code calls the click handlers itself through setBoxChecked and selectOption.
 */
#include "shell/ui/frmADRM.h"

#include "common/EventSounds.h"
#include "common/HelpPages.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>

namespace orv {
namespace {

// Rows are placed in twips and converted by px.
constexpr int kADRMRowTwips = 270;
constexpr int kADRMCaptionMarginTwips = 300; // the frame's edges and the space around its caption
const QColor kChosenColor(0xC0, 0, 0);       // &HC0, dark red

const char *const kOptionCaptions[kPopupGroupCount] = {"File     ", "Edit",      "Pictures",     "Color",
                                                       "Printing",  "LE - Font", "Icon - stamp", "Tools"};
const char *const kBoxCaptions[kPopupGroupCount] = {" File",     " Edit",      " Pictures",     " Color",
                                                    " Printing", " LE - Font", " Icon - stamp", " Tools"};

// Options a user could not pick before any box had been ticked.
bool enabledInForm(int index)
{
    // Groups 0, 5, 6 and 7 start disabled, until load or a box click enables options from the
    // boxes.
    return index != 0 && index != 5 && index != 6 && index != 7;
}

void styleOption(QRadioButton *option, bool chosen)
{
    // Only the enabled look changes: a disabled option keeps its greyed text.
    QPalette palette = option->palette();
    const QColor color = chosen ? kChosenColor : QColor(Qt::black);
    // Only the Active and Inactive groups are set, so the Disabled group keeps the style's grey.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    option->setPalette(palette);
    QFont font = option->font();
    // The chosen option is struck out as well as coloured.
    font.setStrikeOut(chosen);
    option->setFont(font);
}

} // namespace

frmADRM::frmADRM(const PopupGroupChoice &current, QWidget *parent)
    : StoreOnCloseDialog(HelpTopic::PopupMenus, parent,
                         Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      choice_(current)
{
    setObjectName(QStringLiteral("frmADRM"));
    setWindowTitle(QStringLiteral("Add or Remove Menus to Popups"));
    createControls();
    // Our fonts are wider than the ones the twips were chosen for: the frame
    // grows to show its whole caption, and the window with it.
    setFixedSize(Frame1->geometry().right() + 1 + px(90), px(3165 - 390));
}

void frmADRM::createControls()
{
    Frame1 = new QGroupBox(QStringLiteral("  Defualt Popup          Add or Remove Popup"), this);
    // The frame is at least 3750 twips wide, and wider when its caption plus margin needs more.
    const int captionWidth = Frame1->fontMetrics().horizontalAdvance(Frame1->title()) + px(kADRMCaptionMarginTwips);
    Frame1->setGeometry(px(90), px(60), std::max(px(3750), captionWidth), px(2600));
    for (int k = 0; k < kPopupGroupCount; ++k) {
        // Row k starts at 330 + 270·k twips; for example, row 7 starts at 2220.
        const int top = px(330 + kADRMRowTwips * k);
        optADRM[size_t(k)] = new QRadioButton(QString::fromLatin1(kOptionCaptions[k]), Frame1);
        optADRM[size_t(k)]->setGeometry(px(150), top, px(1650), px(240));
        optADRM[size_t(k)]->setEnabled(enabledInForm(k));
        // clicked fires only for the user, not for setChecked, which is why code paths call the
        // handlers directly.
        connect(optADRM[size_t(k)], &QRadioButton::clicked, this, [this, k] { optADRM_Click(k); });

        chkADRM[size_t(k)] = new QCheckBox(QString::fromLatin1(kBoxCaptions[k]), Frame1);
        chkADRM[size_t(k)]->setGeometry(px(1950), top, px(1700), px(240));
        connect(chkADRM[size_t(k)], &QCheckBox::clicked, this, [this, k] { chkADRM_Click(k); });
    }
}

PopupGroupChoice frmADRM::ask(const PopupGroupChoice &current)
{
    auto window = std::make_unique<frmADRM>(current);
    window->Form_Load();
    Forms::instance().showModal(window.get());
    // Read after the modal run returns; the window is destroyed when ask returns.
    return window->choice();
}

void frmADRM::load()
{
    for (int k = 0; k < kPopupGroupCount; ++k) {
        // Only offered groups are ticked; the others keep the unticked state they were created
        // with.
        if (choice_.offered[size_t(k)])
            setBoxChecked(k, true);
    }
    // Runs after the boxes because each box handler moves the selection to the lowest enabled
    // option. This restores the stored popup, which must be in 0..7.
    selectOption(choice_.popup);
}

void frmADRM::setBoxChecked(int index, bool checked)
{
    // With no change there is no handler call, which keeps the recursion in chkADRM_Click to a
    // single step.
    if (chkADRM[size_t(index)]->isChecked() == checked)
        return;
    chkADRM[size_t(index)]->setChecked(checked);
    chkADRM_Click(index);
}

void frmADRM::selectOption(int index)
{
    if (optADRM[size_t(index)]->isChecked())
        return;
    optADRM[size_t(index)]->setChecked(true);
    optADRM_Click(index);
}

// First, every option is enabled or disabled to match its box. If the click left no box ticked,
// the clicked box is ticked again, which runs this handler once more. Then the selection moves to
// the lowest enabled option, even when the previous one is still enabled. For example, ticking box
// 3 while 1 and 5 are ticked selects option 1.
void frmADRM::chkADRM_Click(int index)
{
    bool anyChecked = false;
    for (int k = 0; k < kPopupGroupCount; ++k) {
        const bool checked = chkADRM[size_t(k)]->isChecked();
        optADRM[size_t(k)]->setEnabled(checked);
        anyChecked = anyChecked || checked;
    }
    if (!anyChecked)
        setBoxChecked(index, true);
    for (int k = 0; k < kPopupGroupCount; ++k) {
        if (optADRM[size_t(k)]->isEnabled()) {
            selectOption(k);
            break;
        }
    }
}

void frmADRM::optADRM_Click(int index)
{
    // All eight options are restyled so that only the clicked one stands out.
    for (int k = 0; k < kPopupGroupCount; ++k)
        styleOption(optADRM[size_t(k)], k == index);
}

void frmADRM::store()
{
    // If no option is checked, popup keeps its former value.
    for (int k = 0; k < kPopupGroupCount; ++k)
        choice_.offered[size_t(k)] = chkADRM[size_t(k)]->isChecked();
    for (int k = 0; k < kPopupGroupCount; ++k) {
        if (optADRM[size_t(k)]->isChecked())
            choice_.popup = k;
    }
    // The choice is saved before the closing sound plays.
    SavePopupGroups(choice_);
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
}

} // namespace orv
