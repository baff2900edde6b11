/*
 * Tests the contact window's two link labels and its read-only address text. Mouse moves turn the
 * links red and leaving them turns them blue again. A left-button release opens the link through
 * the platform shell, and a right-button release opens a copy menu. Only the web link reports a
 * failed open in a dialog. The fixture records the shell calls, the dialogs and their queued
 * answers.
 */
#include "shell/ui/frmContact.h"

#include "platform/Shell.h"
#include "platform/ui/VbLabel.h"
#include "shell/ContactLinks.h"
#include "support/PlatformFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace orv {
namespace {

// Raw colour values as foreColor().value holds them, with red in the low byte and blue in the high
// byte.
constexpr quint32 kBlueLong = 0xFF0000, kRedLong = 0x0000FF;

class ContactWindowTest : public test::PlatformFixture {
  protected:
    // Sends a button-less move at local point (2, 2) straight to the widget, so no real pointer is
    // involved.
    static void move(QWidget *target)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // The global position goes through mapToGlobal, so a menu placed at the event's global point
    // lands on the screen beside the label.
    static void release(QWidget *target, Qt::MouseButton button)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), button,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Google Test builds the fixture anew for each test, so every test starts with a fresh window.
    frmContact window;
};

TEST_F(ContactWindowTest, LinksTurnRedUnderTheMouseUntilItLeavesThem)
{
    window.show();
    EXPECT_EQ(window.lblMail->foreColor().value, kBlueLong);
    move(window.lblLink);
    EXPECT_EQ(window.lblLink->foreColor().value, kRedLong);
    move(window.lblMail); // straight onto the other link: both stay red
    EXPECT_EQ(window.lblLink->foreColor().value, kRedLong);
    EXPECT_EQ(window.lblMail->foreColor().value, kRedLong);
    // Moving onto the text area turns both links blue again, however many were red.
    move(window.Text1->viewport());
    EXPECT_EQ(window.lblLink->foreColor().value, kBlueLong);
    EXPECT_EQ(window.lblMail->foreColor().value, kBlueLong);
    move(window.lblMail);
    // Leaving a link for the window's own background also turns it blue.
    move(&window);
    EXPECT_EQ(window.lblMail->foreColor().value, kBlueLong);
}

TEST_F(ContactWindowTest, MailLinkOpensTheMailerWithoutReporting)
{
    // The open is made to fail with NoAssociation. The mail link must still make exactly one shell
    // call and show no prompt.
    shell().setOpenResult(Shell::NoAssociation);
    release(window.lblMail, Qt::LeftButton);
    ASSERT_EQ(shell().calls().size(), 1);
    EXPECT_EQ(shell().calls()[0].target, QStringLiteral("mailto:contact@orvanta.example.org?subject=Orvanta contact"));
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

TEST_F(ContactWindowTest, WebLinkReportsAFailure)
{
    shell().setOpenResult(Shell::NoAssociation);
    // The queued OK answers the one failure box the web link is expected to show.
    dialogs().queue(test::Answer::button(vbOK));
    release(window.lblLink, Qt::LeftButton);
    ASSERT_EQ(shell().calls().size(), 1);
    EXPECT_EQ(shell().calls()[0].target, QLatin1String(kContactWeb));
    ASSERT_EQ(dialogs().prompts().size(), 1);
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("No Association Found")));
}

TEST_F(ContactWindowTest, RightButtonOffersToCopyEitherAddress)
{
    window.show();
    release(window.lblLink, Qt::RightButton);
    EXPECT_TRUE(window.mnuLink->isVisible());
    EXPECT_TRUE(shell().calls().isEmpty());
    QStringList captions;
    for (const QAction *action : window.mnuLink->actions())
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    // The menu's actions read, in order: separator, Copy Address, Copy Link, separator; separators
    // are recorded as "-".
    EXPECT_EQ(captions, QStringList({"-", "Copy Address", "Copy Link", "-"}));
    window.mnuLink->hide();

    window.mnuCopyAddress->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QLatin1String(kContactMail));
    window.mnuCopyLink->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QLatin1String(kContactWeb));
}

TEST_F(ContactWindowTest, ShowsTheAddressLineByLine)
{
    const QStringList lines = window.Text1->toPlainText().split(QLatin1Char('\n'));
    // The window shows the contact text as lines split at \n, while contactText() separates them
    // with \r\n; the two lists must match.
    EXPECT_EQ(lines, contactText().split(QStringLiteral("\r\n")));
    EXPECT_TRUE(window.Text1->isReadOnly());
    EXPECT_EQ(window.lblLink->caption(), QLatin1String(kContactWeb));
}

} // namespace
} // namespace orv
