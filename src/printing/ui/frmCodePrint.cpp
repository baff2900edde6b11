/*
 * A fixed-size dialog shows one check box per print code, loads each box from the stored code when
 * it is built, and writes every box back when it closes. The layout tables place box n in column n
 * / 6 and row n % 6, so the two columns of six rows cover indexes 0 to 11. Form_Load runs at the
 * end of the constructor. Form_Unload runs from done or from the destructor, whichever comes
 * first, and the unloaded_ flag makes it store the codes only once.
 */
#include "printing/ui/frmCodePrint.h"

#include "common/EventSounds.h"
#include "common/ui/CheckBoxValue.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PlainText.h"
#include "printing/PrintCodes.h"
#include "printing/PrintStepRunner.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace orv {
namespace {

// Layout sizes in the units that px converts to pixels. The window and frame are derived from the
// first two values.
constexpr int kCodePrintWidth = 4455;
constexpr int kCodePrintHeight = 2475;
constexpr int kCodeBoxWidth = 1290;
constexpr int kCodeBoxHeight = 210;
// Worked case: code 7 has n / 6 = 1 and n % 6 = 1, so its box goes to left 2475, top 765.
constexpr int kCodeColumnLeft[2] = {690, 2475};
constexpr int kCodeRowTop[2][6] = {{435, 765, 1095, 1410, 1740, 2070}, {435, 765, 1095, 1425, 1755, 2085}};

} // namespace

frmCodePrint::frmCodePrint(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmCodePrint"));
    setWindowTitle(QStringLiteral("Print Codes"));
    setFixedSize(px(kCodePrintWidth), px(kCodePrintHeight));
    // The small dialog font the layout was made for.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    auto *note = new PlainLabel(QStringLiteral("Do not modify these Print codes unless instructed to do so."), this);
    note->setAlignment(Qt::AlignHCenter);
    note->setGeometry(0, px(90), width(), px(240));
    // One line across the window, in a smaller font where the desktop's is wider.
    QFont noteFont = small;
    // The font shrinks one point at a time and stops at 6 points. It stops sooner once the note
    // fits within the window width less px(60).
    while (noteFont.pointSize() > 6 && QFontMetrics(noteFont).horizontalAdvance(note->text()) > width() - px(60))
        noteFont.setPointSize(noteFont.pointSize() - 1);
    note->setFont(noteFont);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(px(120), px(330), px(kCodePrintWidth - 240), px(kCodePrintHeight - 420));
    for (int n = 0; n < kPrintCodeCount; ++n) {
        QCheckBox *box = new QCheckBox(printCodeCaption(n), this);
        box->setObjectName(QStringLiteral("WLChkCdPrt_%1").arg(n));
        // A box is never narrower than its caption in the desktop's font.
        box->setGeometry(px(kCodeColumnLeft[n / 6]), px(kCodeRowTop[n / 6][n % 6]),
                         std::max(px(kCodeBoxWidth), box->sizeHint().width()), px(kCodeBoxHeight));
        WLChkCdPrt[n] = box;
    }
    // The dialog is centred on the primary screen's usable area. With no primary screen it keeps
    // its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Form_Load();
}

frmCodePrint::~frmCodePrint()
{
    Form_Unload();
}

void frmCodePrint::showCodes(QWidget *owner)
{
    // The unique_ptr makes the dialog last only until showCodes returns. Its destructor then
    // stores the codes, unless done has already done so.
    auto codes = std::make_unique<frmCodePrint>(owner);
    Forms::instance().showModal(codes.get());
}

void frmCodePrint::Form_Load()
{
    for (int n = 0; n < kPrintCodeCount; ++n) {
        // A box offers a third state only when its stored code is 2.
        WLChkCdPrt[n]->setTristate(printCodeValue(n) == 2);
        WLChkCdPrt[n]->setCheckState(checkStateOf(printCodeValue(n)));
    }
}

void frmCodePrint::done(int result)
{
    // The codes are stored while the boxes still exist. This also sets unloaded_, so the
    // destructor does not write a second time.
    Form_Unload();
    QDialog::done(result);
}

// Every close stores all twelve codes, changed or not.
void frmCodePrint::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    for (int n = 0; n < kPrintCodeCount; ++n)
        writePrintCode(n, valueOf(WLChkCdPrt[n]->checkState()));
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
}

} // namespace orv
