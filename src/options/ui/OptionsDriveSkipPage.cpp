/*
 * Builds the page of five drive-type check boxes for the searches of all drives, and moves their
 * ticks to and from the stored skips. The constructor places the note, frame and boxes with fixed
 * captions. load() then ticks each box from driveSkipped() and replaces its caption with one built
 * from the platform's current drive list. save() writes each box's tick back through saveDriveSkip
 * by the same index k.
 */
#include "options/ui/OptionsDriveSkipPage.h"

#include "common/TextFitting.h"
#include "platform/Platform.h"
#include "platform/Units.h"
#include "platform/ui/PlainText.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

namespace orv {

OptionsDriveSkipPage::OptionsDriveSkipPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picOptions_5"));
    Label4 =
        new PlainLabel(QStringLiteral("Select the drives below to skip durying an icon or picture search when the - "
                                      "(All Drives) - is selected."),
                       this);
    Label4->setWordWrap(true);
    Label4->setGeometry(px(120), px(120), px(5760), px(600));
    Shape2 = new QFrame(this);
    Shape2->setFrameShape(QFrame::Box);
    Shape2->setGeometry(px(240), px(840), px(5520), px(2160));
    static const char *const captions[kDriveSkipCount] = {"Removable drives", "Fixed drives", "Remote drives",
                                                          "Cdrom drives", "Ramdisk drives"};
    for (int k = 0; k < kDriveSkipCount; ++k) {
        QCheckBox *box = new QCheckBox(QLatin1String(captions[k]), this);
        box->setObjectName(QStringLiteral("WLchkDrvSkp_%1").arg(k));
        // Boxes stand 390 apart from 990: box 0 at 990 and box 4 at 990 + 4*390 = 2550, ending at
        // 2850, inside the frame that runs from 840 to 3000.
        box->setGeometry(px(420), px(990 + 390 * k), px(5220), px(300));
        WLchkDrvSkp[size_t(k)] = box;
    }
}

void OptionsDriveSkipPage::load()
{
    // The captions come from the drives present at each load, and entry k belongs to box k.
    const std::array<QString, kDriveSkipCount> captions = FillDriveSkipCaptions(platform::drives().drives());
    for (int k = 0; k < kDriveSkipCount; ++k) {
        WLchkDrvSkp[size_t(k)]->setChecked(driveSkipped(k));
        QCheckBox *box = WLchkDrvSkp[size_t(k)];
        // The box's mark and its gap take part of its width.
        const int textWidth =
            box->width() - (box->sizeHint().width() - box->fontMetrics().horizontalAdvance(box->text()));
        // The shown caption is cut with an ending ellipsis to the room left for text, while the
        // tooltip keeps the whole caption.
        box->setText(fitText(box->fontMetrics(), captions[size_t(k)], textWidth, DT_END_ELLIPSIS));
        box->setToolTip(plainToolTip(captions[size_t(k)]));
    }
}

void OptionsDriveSkipPage::save() const
{
    for (int k = 0; k < kDriveSkipCount; ++k)
        saveDriveSkip(k, WLchkDrvSkp[size_t(k)]->isChecked());
}

} // namespace orv
