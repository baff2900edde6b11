#pragma once

#include <QString>
#include <QStringList>

namespace orv {

// The help is a folder of HTML pages in the program folder; the setting
// dfHlpF names its index page, and every other page lies beside it.
inline constexpr const char *kHelpFolderName = "Help";
inline constexpr const char *kHelpIndexPage = "index.html";
inline constexpr const char *kHelpOnHelpPage = "helponhelp.html";

// The page of a context id; the index for an id the help has no page for.
QString helpPageOf(long contextId);

// The page and anchor of a control's What's This id; the index for an
// unknown id.
QString popupPageOf(long helpId);

// The page (and anchor) beside the help file.
QString helpPageBeside(const QString &helpFile, const QString &page);

// The files of the help folder, as the program carries them in its
// resources under ":/help/".
QStringList helpFolderFiles();

} // namespace orv
