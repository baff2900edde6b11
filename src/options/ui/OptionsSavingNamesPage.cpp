/*
 * Builds the saving-names page: one label and one line edit for each entry of savingNameRows(),
 * each edit limited to its row's maxLength, plus a red note listing the characters a file name
 * cannot hold. load fills every box from its settings key and save writes every box back, with no
 * check in between. Each text change runs CheckSavingName on that row. If the row holds a
 * forbidden character, it shows an error and puts the row's fallback name back. Then the template
 * row is tested for the reserved name.
 */
#include "options/ui/OptionsSavingNamesPage.h"

#include "common/FileHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Units.h"
#include "platform/ui/PlainText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace orv {

OptionsSavingNamesPage::OptionsSavingNamesPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picOptions_1"));
    Frame1 = new QGroupBox(QStringLiteral("Change default saving names"), this);
    Frame1->setGeometry(0, 0, px(6000), px(3180));
    for (int i = 0; i < kSavingNameCount; ++i) {
        const SavingNameRow &row = savingNameRows()[size_t(i)];
        lblnMS[size_t(i)] = new PlainLabel(QLatin1String(row.label), Frame1);
        // Rows stand 405 units apart and each box starts 30 units above its label: row 2's label
        // is at 330 + 810 = 1140 and its box at 1110.
        lblnMS[size_t(i)]->setGeometry(px(150), px(330 + 405 * i), px(2400), px(300));
        QLineEdit *box = new QLineEdit(Frame1);
        box->setObjectName(QStringLiteral("txtdfnMs_%1").arg(i));
        box->setMaxLength(row.maxLength);
        box->setGeometry(px(2640), px(300 + 405 * i), px(3150), px(345));
        // i is captured by value, so each box reports its own row index rather than the loop's
        // last value.
        connect(box, &QLineEdit::textChanged, this, [this, i] { txtdfnMs_Change(i); });
        txtdfnMs[size_t(i)] = box;
    }
    Label3 =
        new PlainLabel(QStringLiteral("The Following are Invalid Characters in a FileName do not include these in your "
                                      "name         \"   *  <  >  /  \\  :  ?    |"),
                       this);
    Label3->setWordWrap(true);
    Label3->setStyleSheet(QStringLiteral("color: #800000"));
    Label3->setGeometry(px(60), px(3240), px(5880), px(600));
}

void OptionsSavingNamesPage::load()
{
    for (int i = 0; i < kSavingNameCount; ++i) {
        // The blocker mutes textChanged for this box until the end of the iteration, so a stored
        // name is shown without running the check or raising a dialog.
        const QSignalBlocker quiet(txtdfnMs[size_t(i)]);
        txtdfnMs[size_t(i)]->setText(commonkeys::readText(savingNameRows()[size_t(i)].key));
    }
}

void OptionsSavingNamesPage::save() const
{
    for (int i = 0; i < kSavingNameCount; ++i)
        commonkeys::writeText(savingNameRows()[size_t(i)].key, txtdfnMs[size_t(i)]->text());
}

void OptionsSavingNamesPage::txtdfnMs_Change(int row)
{
    CheckSavingName(row);
    // The template row is tested whichever row changed, so an edit of any row shows the warning
    // while the template row holds a name that warnsOfReservedTemplateName flags.
    if (warnsOfReservedTemplateName(txtdfnMs[kTemplateSavingName]->text()))
        platform::dialogs().msgBox(reservedTemplateMessage(), vbExclamation + vbSystemModal, reservedTemplateTitle());
}

// The box takes back a name that is sure to pass, so the check ends here.
void OptionsSavingNamesPage::CheckSavingName(int row)
{
    if (!holdsForbiddenFileNameCharacter(txtdfnMs[size_t(row)]->text()))
        return;
    platform::dialogs().msgBox(invalidSavingNameMessage(), vbCritical, invalidSavingNameTitle());
    // Without the blocker, setting the fallback would emit textChanged and run txtdfnMs_Change
    // again from inside itself.
    const QSignalBlocker quiet(txtdfnMs[size_t(row)]);
    txtdfnMs[size_t(row)]->setText(savingNameFallback(row));
}

} // namespace orv
