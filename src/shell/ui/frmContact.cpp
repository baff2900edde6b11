/*
 * Shows the contact text in a read-only box with two underlined links under it, one for mail and
 * one for the web, on a fixed-size dialog. An event filter on both links and on the text's
 * viewport routes mouse moves and releases into the handlers. A move over a link turns it red, and
 * any other move turns both links blue again. A left release opens the link, and a right release
 * pops a menu that copies either address to the clipboard. Closing by done() or by destruction
 * plays the close sound only once, guarded by unloaded_.
 */
#include "shell/ui/frmContact.h"

#include "common/EventSounds.h"
#include "common/ui/WindowHelpers.h"
#include "platform/Platform.h"
#include "platform/Shell.h"
#include "platform/Units.h"
#include "platform/ui/Forms.h"
#include "platform/ui/VbLabel.h"
#include "shell/ContactLinks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace orv {

namespace {
constexpr int kLinkSound = 23;
constexpr BgrColor kLinkBlue{0xFF0000};
constexpr BgrColor kLinkRed{0x0000FF};

// Writes the colour only when it differs, so the many moves over the same link set nothing after
// the first.
void setLinkColor(VbLabel *link, BgrColor color)
{
    if (link->foreColor().value != color.value)
        link->setForeColor(color);
}

// Clears the clipboard first, so no other format left by an earlier copy stays beside the new
// text.
void copyText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}
} // namespace

frmContact::frmContact(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmContact"));
    setFixedSize(px(5400), px(2715));
    // Tracking lets moves reach mouseMoveEvent with no button held, which is what turns the links
    // blue when the pointer leaves them over the window.
    setMouseTracking(true);
    createControls();
    CentreOnScreen(this);
}

frmContact::~frmContact()
{
    Form_Unload();
}

void frmContact::createControls()
{
    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(px(15), px(30), px(5355), px(1905));
    Text1->setReadOnly(true);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Each CRLF is reduced to one break before the text goes in.
    Text1->setPlainText(contactText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The viewport, not the edit, receives mouse moves; filtering it lets a move over the text
    // reset the links like a move over the window.
    Text1->viewport()->setMouseTracking(true);
    Text1->viewport()->installEventFilter(this);

    // Both links share one left edge and differ only by their top in twips, so the mail link
    // stands above the web link.
    lblMail = createLink(QLatin1String(kContactMail), 2055);
    lblLink = createLink(QLatin1String(kContactWeb), 2400);

    // One menu serves both links; each action copies its own constant whichever link was
    // right-clicked.
    mnuLink = new QMenu(this);
    mnuLink->setObjectName(QStringLiteral("mnuLink"));
    mnuLink->addSeparator();
    mnuCopyAddress = mnuLink->addAction(QStringLiteral("Copy Address"), this, &frmContact::mnuCopyAddress_Click);
    mnuCopyLink = mnuLink->addAction(QStringLiteral("Copy Link"), this, &frmContact::mnuCopyLink_Click);
    mnuLink->addSeparator();
}

// The font is set before adjustSize, so each label is sized to its underlined caption; the dialog
// filters its moves and releases.
VbLabel *frmContact::createLink(const QString &text, int top)
{
    auto *link = new VbLabel(this);
    link->setTransparent(true);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    font.setUnderline(true);
    link->setFont(font);
    link->setForeColor(kLinkBlue);
    link->setCaption(text);
    link->move(px(285), px(top));
    link->adjustSize();
    link->setCursor(Qt::PointingHandCursor);
    link->setMouseTracking(true);
    link->installEventFilter(this);
    return link;
}

void frmContact::showContacts(QWidget *owner)
{
    // The unique_ptr owns the window only for the modal run; when showModal returns it is
    // destroyed, and the destructor plays the close sound unless done() already did.
    auto contact = std::make_unique<frmContact>(owner);
    Forms::instance().showModal(contact.get());
}

void frmContact::OpenWebsite(const QString &url)
{
    orv::OpenWebsite(url);
}

void frmContact::lblLink_MouseMove()
{
    setLinkColor(lblLink, kLinkRed);
}

void frmContact::lblMail_MouseMove()
{
    setLinkColor(lblMail, kLinkRed);
}

// Both links go blue, since the pointer has left whichever one was red.
void frmContact::Form_MouseMove()
{
    setLinkColor(lblMail, kLinkBlue);
    setLinkColor(lblLink, kLinkBlue);
}

void frmContact::lblMail_MouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    // The sound plays for every button, including ones that then do nothing.
    PlayFunSound(kLinkSound);
    if (button == Qt::LeftButton)
        platform::shell().openDocument(contactMailLink()); // a mail link reports nothing
    else if (button == Qt::RightButton)
        showLinkMenu(globalPos);
}

void frmContact::lblLink_MouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    PlayFunSound(kLinkSound);
    // The web link opens whatever its caption reads, while the mail link opens contactMailLink()
    // rather than its caption.
    if (button == Qt::LeftButton)
        OpenWebsite(lblLink->caption());
    else if (button == Qt::RightButton)
        showLinkMenu(globalPos);
}

void frmContact::showLinkMenu(const QPoint &globalPos)
{
    mnuLink->popup(globalPos);
}

void frmContact::mnuCopyAddress_Click()
{
    copyText(QLatin1String(kContactMail));
}

void frmContact::mnuCopyLink_Click()
{
    copyText(QLatin1String(kContactWeb));
}

bool frmContact::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // A move over a link must not reach the window behind it, which would
        // turn the link blue again at once.
        if (watched == lblMail)
            lblMail_MouseMove();
        else if (watched == lblLink)
            lblLink_MouseMove();
        else
            Form_MouseMove();
        // Moves over the text viewport return false, so the edit still gets them.
        return watched == lblMail || watched == lblLink;
    }
    // Releases anywhere else, such as on the text, fall through to the base filter.
    if (event->type() == QEvent::MouseButtonRelease && (watched == lblMail || watched == lblLink)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched == lblMail)
            lblMail_MouseUp(mouse->button(), mouse->globalPosition().toPoint());
        else
            lblLink_MouseUp(mouse->button(), mouse->globalPosition().toPoint());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmContact::mouseMoveEvent(QMouseEvent *event)
{
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

// Plays the close sound before the dialog closes; the flag keeps the destructor from playing it
// again.
void frmContact::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

// Called from done() and the destructor; whichever comes first is the only one to play the sound.
void frmContact::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    PlayEventSound(QStringLiteral("CloseSecondary"), 0);
}

} // namespace orv
