/*
 * Builds the contact window's text and the mail link from kContactMail, and opens web addresses
 * through the platform shell; a result of 32 or less is turned into a message by
 * openFailureMessage and shown in a box.
 */
#include "shell/ContactLinks.h"

#include "platform/Dialogs.h"
#include "platform/Platform.h"
#include "platform/Shell.h"

#include <QStringList>

namespace orv {

QString contactText()
{
    // The empty item leaves a blank line between the postal address and the mail lines.
    return QStringList{
        QStringLiteral("The Orvanta developers"),
        QStringLiteral("1 Example Street"),
        QStringLiteral("Sampletown, EX 00000"),
        QStringLiteral("Exampleland"),
        QString(),
        QStringLiteral("Email:  ") + QLatin1String(kContactMail),
        QStringLiteral("Note: Please be sure to put Orvanta in the subject line."),
    }
        .join(QStringLiteral("\r\n"));
}

QString contactMailLink()
{
    return QStringLiteral("mailto:") + QLatin1String(kContactMail) + QStringLiteral("?subject=Orvanta contact");
}

OpenFailureMessage openFailureMessage(int result, const QString &url)
{
    // No association gets an exclamation box, a missing file or path names the url, and any other
    // code gets a critical box that shows the number.
    switch (result) {
    case Shell::NoAssociation:
        return {QStringLiteral("No Association Found for HTTP Addresses.\n"
                               "A Web Browser Should be Installed or Reinstalled."),
                vbOKOnly + vbExclamation};
    case Shell::FileNotFound:
    case Shell::PathNotFound:
        return {QStringLiteral("The'") + url + QStringLiteral("'File or Path was Not Found."),
                vbOKOnly + vbExclamation};
    default:
        return {QStringLiteral("An error occurred attempting to open\n'") + url + QStringLiteral("'\n(ERROR code: ") +
                    QString::number(result) + QLatin1Char(')'),
                vbOKOnly + vbCritical};
    }
}

int OpenWebsite(const QString &url)
{
    const int result = platform::shell().openDocument(url);
    // Only results of 32 or less are reported; the code is returned either way, so the caller can
    // still act on it.
    if (result <= 32) {
        const OpenFailureMessage message = openFailureMessage(result, url);
        platform::dialogs().msgBox(message.text, message.style, QStringLiteral("Orvanta"));
    }
    return result;
}

} // namespace orv
