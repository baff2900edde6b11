#pragma once

#include <QString>
#include <QStringList>

namespace orv {

// The most icon files one folder search lists.
inline constexpr int kFolderIconLimit = 32000;

// Whether the icon searches list a name or a path: not one holding a double
// quote or a line break, which an icon list file cannot carry.
bool listableSearchName(const QString &name);

// The icon files of folder (not of its sub-folders): regular files whose name
// ends in ".ico" in any case, in name order without regard to case, at most
// limit of them. Names beginning with "." are listed like any other. Names an
// icon list file cannot carry, and paths that cannot be written so that they
// open the file again, are not listed; unlisted, when given, counts them.
QStringList AddFolderIcons(const QString &folder, int limit = kFolderIconLimit, int *unlisted = nullptr);

// The message that closes a folder search, and its title; icon files found
// but not listed are told on a line of their own, when there are any.
QString folderSearchResultText(int found, int unlisted = 0);
QString folderSearchResultTitle();

} // namespace orv
