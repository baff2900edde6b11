#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <functional>
#include <string_view>

namespace orv {

// A file that is to take target's place is first written beside it under a
// hidden name of its own (".<name>.<8 hex digits>.tmp"), so a half-written
// file never stands under the final name and never shows in a listing.
QByteArray hiddenNameBeside(const QFileInfo &target);
// Whether a file name is one that hiddenNameBeside makes.
bool isHiddenTemporaryName(std::string_view name);

// Makes name a fresh hidden name beside target through make (an open with
// O_EXCL, a link), which fails with EEXIST when the name is taken. False with
// errno set when no name could be made.
bool makeHiddenName(const QFileInfo &target, QByteArray &name, const std::function<bool(const QByteArray &)> &make);

} // namespace orv
