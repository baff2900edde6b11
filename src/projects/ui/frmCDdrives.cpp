/*
 * Modal chooser for the CD drive that holds the sample templates. The constructor lays out an
 * icon, the drive list, a prompt, an embossed banner and the Cancel/OK buttons in twips, then
 * fills the list through cdDriveChoice. OK checks the chosen root's templates folder with
 * cdFolderError. An error is shown in the banner with a beep and keeps the dialog open; success
 * stores the folder in chosenFolder_ and CDTEMPPATH and accepts. chooseCdTemplatesFolder shows the
 * dialog modally and reads chosenFolder_ before unloading it.
 */
#include "projects/ui/frmCDdrives.h"

#include "common/CursorHandOver.h"
#include "common/ui/EmbossLabel3DX.h"
#include "platform/Drives.h"
#include "platform/Platform.h"
#include "platform/Sound.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PlainText.h"
#include "platform/ui/VbLabel.h"
#include "projects/CdTemplates.h"
#include "projects/ProjectSettingsKeys.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace orv {
namespace {

// The fixed outer size in twips; px turns it into pixels.
constexpr int kCdDrivesWidth = 5250;
constexpr int kCdDrivesHeight = 2355;
// Mount points are longer than drive letters: the list reaches to the
// window's right margin, and a root that still does not fit is shortened in
// its middle, where the folders it shares with the others lie.
constexpr int kCdDrivesComboWidth = 3675;

// A bold sans font at the given point size. The style hint lets another sans-serif face stand in
// when MS Sans Serif is not installed.
QFont cdDrivesFont(qreal points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

frmCDdrives::frmCDdrives(QWidget *owner) : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCDdrives"));
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(px(kCdDrivesWidth), px(kCdDrivesHeight));

    Image1 = new PlainLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DriveCDIcon).pixmap(px(480), px(480)));
    placeTwips(Image1, 180, 195, 480, 480);

    cmbCDdrives = new QComboBox(this);
    cmbCDdrives->setObjectName(QStringLiteral("cmbCDdrives"));
    cmbCDdrives->setFont(cdDrivesFont(12));
    placeTwips(cmbCDdrives, 1395, 105, kCdDrivesComboWidth, 420);

    lblDum = new PlainLabel(this);
    lblDum->setObjectName(QStringLiteral("lblDum"));
    lblDum->setWordWrap(true);
    QFont prompt = lblDum->font();
    prompt.setPointSize(8);
    lblDum->setFont(prompt);
    placeTwips(lblDum, 1200, 585, 3180, 195);

    EmbossLabel3DX1 = new EmbossLabel3DX(QString(), this);
    EmbossLabel3DX1->setObjectName(QStringLiteral("EmbossLabel3DX1"));
    EmbossLabel3DX1->setFont(cdDrivesFont(8.25));
    EmbossLabel3DX1->setWordWrap(true);
    QPalette bannerColours = EmbossLabel3DX1->palette();
    bannerColours.setColor(QPalette::WindowText, Qt::white);
    // Dark red is the embossed shade, and Light takes the window colour so the highlight side
    // blends into the background.
    bannerColours.setColor(QPalette::Dark, QColor(0x80, 0, 0));
    bannerColours.setColor(QPalette::Light, bannerColours.color(QPalette::Window));
    EmbossLabel3DX1->setPalette(bannerColours);
    placeTwips(EmbossLabel3DX1, 480, 945, 4305, 840);

    // Index 0 is Cancel and index 1 is OK, matching cmdOK_Click. OK sits on the left at 784 twips
    // and Cancel on the right at 2816.
    const char *const captions[] = {"Cancel", "OK"};
    const int lefts[] = {2816, 784};
    for (int i = 0; i < 2; ++i) {
        cmdOK[size_t(i)] = new QPushButton(QLatin1String(captions[i]), this);
        cmdOK[size_t(i)]->setObjectName(QStringLiteral("cmdOK_%1").arg(i));
        cmdOK[size_t(i)]->setAutoDefault(false);
        placeTwips(cmdOK[size_t(i)], lefts[i], 1815, 1650, 465);
        connect(cmdOK[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOK_Click(i); });
    }
    // No button takes the default on focus, so only OK answers Enter.
    cmdOK[1]->setDefault(true);

    setPrompt(QStringLiteral("Please select the CD drive the Orvanta CD is located on."));
    FillCdDriveCombo();
    // The dialog is centred on the owner's screen, or on its own screen when there is no owner.
    // With no screen, the position stays as it is.
    if (const QScreen *screen = owner ? owner->screen() : this->screen())
        move(screen->geometry().center() - rect().center());
}

QString frmCDdrives::chooseCdTemplatesFolder(QWidget *owner)
{
    // The QPointer becomes null if the dialog is deleted while it is modal; then nothing is read
    // and an empty folder is returned.
    QPointer<frmCDdrives> chooser = new frmCDdrives(owner);
    Forms::instance().showModal(chooser);
    if (!chooser)
        return {};
    const QString folder = chooser->chosenFolder_;
    Forms::instance().unload(chooser);
    return folder;
}

void frmCDdrives::FillCdDriveCombo()
{
    cmbCDdrives->clear();
    const CdDriveChoice choice = cdDriveChoice(platform::drives().drives());
    const QFontMetrics metrics(cmbCDdrives->font());
    // The text room is the list's width less 540 twips. A longer root is shortened in its middle
    // while the item data keeps the whole root, which OK reads.
    const int room = px(kCdDrivesComboWidth) - px(540);
    for (const QString &root : choice.roots) {
        cmbCDdrives->addItem(metrics.elidedText(root, Qt::ElideMiddle, room), root);
        cmbCDdrives->setItemData(cmbCDdrives->count() - 1, plainToolTip(root), Qt::ToolTipRole);
    }
    cmbCDdrives->setCurrentIndex(choice.preselected);
    // With no drive to take, OK could only fail.
    cmdOK[1]->setEnabled(cmbCDdrives->count() > 0);
    if (cmbCDdrives->count() == 0)
        setPrompt(QStringLiteral("No CD Drives detected!!"));
}

void frmCDdrives::cmdOK_Click(int index)
{
    // Cancel empties CDTEMPPATH, so the next CD-Templates choice in the browser opens this chooser
    // again.
    if (index == 0) {
        projectkeys::writeText(projectkeys::CDTEMPPATH, QString());
        chosenFolder_.clear();
        QDialog::reject();
        return;
    }
    // With nothing picked, OK does nothing and the dialog stays open.
    if (cmbCDdrives->currentIndex() < 0)
        return;
    SetScreenPointer(Qt::WaitCursor);
    const QString root = cmbCDdrives->currentData().toString();
    const QString folder = cdTemplatesFolder(root);
    // Any nonzero error keeps the dialog open. The cursor is restored before the beep so the
    // message is not read under a wait cursor.
    if (const int error = cdFolderError(root, folder)) {
        EmbossLabel3DX1->setText(cdChooserErrorText(error, root));
        EmbossLabel3DX1->setEffect(-1);
        RestoreCursor();
        platform::sound().beep();
        return;
    }
    chosenFolder_ = folder;
    projectkeys::writeText(projectkeys::CDTEMPPATH, folder);
    RestoreCursor();
    accept();
}

void frmCDdrives::setPrompt(const QString &text)
{
    // The prompt grows downwards as its words wrap.
    lblDum->setText(text);
    // The height is what heightForWidth gives at the current width, but never less than 195 twips.
    // A label that returns -1 falls back to that minimum.
    lblDum->resize(lblDum->width(), std::max(px(195), lblDum->heightForWidth(lblDum->width())));
}

void frmCDdrives::reject()
{
    // Escape and the window's close both take the Cancel path, so they clear CDTEMPPATH and
    // chosenFolder_ just as the button does.
    cmdOK_Click(0);
}

} // namespace orv
