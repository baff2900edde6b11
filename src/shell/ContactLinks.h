#pragma once

#include <QString>

namespace orv {

// Where the Orvanta developers can be reached.
inline constexpr char kContactMail[] = "contact@orvanta.example.org";
inline constexpr char kContactWeb[] = "https://orvanta.example.org";

// The contact window's text: the postal address, the mail address and the
// note on the subject line, one item a line (CR LF).
QString contactText();

// The mail link with the subject filled in.
QString contactMailLink();

// The message shown when the desktop could not open url (result 32 or less).
struct OpenFailureMessage {
    QString text;
    int style = 0; // message box icon and buttons
};
OpenFailureMessage openFailureMessage(int result, const QString &url);

// Opens a web address with the desktop and reports a failure in a message box
// titled with the program's title. Returns the desktop's result code.
int OpenWebsite(const QString &url);

} // namespace orv
