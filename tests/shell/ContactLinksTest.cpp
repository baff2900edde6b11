/*
 * Checks the contact helpers. OpenWebsite hands a URL to the shell layer; when the result code
 * marks a failure it shows one OK-only box, whose text and icon depend on the code, and returns
 * the code. contactText and contactMailLink give fixed texts. The fixture's shell records each
 * call and returns a set result, and its dialog layer records each prompt.
 */
#include "shell/ContactLinks.h"

#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "support/PlatformFixture.h"

namespace orv {
namespace {

class OpenWebsiteTest : public test::PlatformFixture {};

TEST_F(OpenWebsiteTest, FailuresAreReportedByResultCode)
{
    const QString url = QStringLiteral("https://orvanta.example.org/news");
    // The no-association and not-found codes get their own texts with an exclamation icon. Access
    // denied and any other failing code, such as 32, get the generic critical text with the number
    // in it. Note that the not-found text has no blank after "The".
    const struct {
        int result;
        QString text;
        int icon;
    } cases[] = {
        {Shell::NoAssociation,
         QStringLiteral("No Association Found for HTTP Addresses.\nA Web Browser Should be Installed or Reinstalled."),
         vbExclamation},
        {Shell::FileNotFound, QStringLiteral("The'") + url + QStringLiteral("'File or Path was Not Found."),
         vbExclamation},
        {Shell::PathNotFound, QStringLiteral("The'") + url + QStringLiteral("'File or Path was Not Found."),
         vbExclamation},
        {Shell::AccessDenied,
         QStringLiteral("An error occurred attempting to open\n'") + url + QStringLiteral("'\n(ERROR code: 5)"),
         vbCritical},
        {32, QStringLiteral("An error occurred attempting to open\n'") + url + QStringLiteral("'\n(ERROR code: 32)"),
         vbCritical},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result);
        // Prompts are cleared each round, so the count and last() refer to this case only.
        dialogs().clear();
        dialogs().queue(test::Answer::button(vbOK));
        shell().setOpenResult(c.result);
        EXPECT_EQ(OpenWebsite(url), c.result);
        ASSERT_EQ(dialogs().prompts().size(), 1);
        EXPECT_EQ(dialogs().last().text, c.text);
        EXPECT_EQ(dialogs().last().icon(), c.icon);
        EXPECT_EQ(dialogs().last().buttons(), vbOKOnly);
        EXPECT_EQ(dialogs().last().title, QStringLiteral("Orvanta"));
    }
}

TEST_F(OpenWebsiteTest, SuccessOpensQuietly)
{
    // Result 33 opens with no box, while 32 above gets one. The single recorded call is an Open of
    // the given target.
    shell().setOpenResult(33);
    EXPECT_EQ(OpenWebsite(QLatin1String(kContactWeb)), 33);
    ASSERT_EQ(shell().calls().size(), 1);
    EXPECT_EQ(shell().calls()[0].kind, test::ShellCall::Open);
    EXPECT_EQ(shell().calls()[0].target, QLatin1String(kContactWeb));
    EXPECT_TRUE(dialogs().prompts().isEmpty());
}

TEST(ContactLinks, TextAndMailLink)
{
    // The text is joined with CRLF; split on it, it gives seven lines with the fifth empty.
    const QStringList lines = contactText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[5], QStringLiteral("Email:  contact@orvanta.example.org"));
    EXPECT_EQ(lines[6], QStringLiteral("Note: Please be sure to put Orvanta in the subject line."));
    EXPECT_EQ(contactMailLink(), QStringLiteral("mailto:contact@orvanta.example.org?subject=Orvanta contact"));
}

} // namespace
} // namespace orv
