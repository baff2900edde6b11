#pragma once

#include <QByteArray>
#include <functional>
#include <string_view>

namespace orv {

// A file that is to take target's place is first written beside it under a
// hidden name of its own (".<stem>.<8 hex digits>.tmp"), so a half-written
// file never stands under the final name and never shows in a listing. The
// stem is target's name; where the hidden name would pass the longest name a
// folder takes (NAME_MAX), it is the name cut at a whole character and a
// digest of the whole name after a dot: a file whose name is as long as a
// name may be is replaced as any other, its temporary still begins with its
// name, and two long names that begin alike never share a temporary's name.
// The target is given as the file system holds its name, absolute.
QByteArray hiddenNameBeside(const QByteArray &target);
// Whether name (a name in a folder, without it) is one that hiddenNameBeside
// makes for a file named targetName (encoded as the file system holds it).
bool isHiddenTemporaryNameOf(std::string_view name, std::string_view targetName);

// Makes name a fresh hidden name beside target through make (an open with
// O_EXCL, a link), which fails with EEXIST when the name is taken. False with
// errno set when no name could be made.
bool makeHiddenName(const QByteArray &target, QByteArray &name, const std::function<bool(const QByteArray &)> &make);

} // namespace orv
