#pragma once

#include <QString>
#include <functional>

namespace orv {

// Writes a zip archive of the files a list names: paths or file-name patterns
// ("*.QLN") joined by "!", each looked up in its own folder without regard to
// case, each file taken once and stored under its file name alone. Only
// regular files go in (links to them followed). A file named by path that
// cannot be read fails the archive; one a pattern found that cannot be read
// (a link to nothing, a pipe, a file gone before the archive takes it in) is
// left out, and the archive is written whole with the rest. The
// archive goes to the disk as it is made, so the memory it takes does not
// grow with it; it takes its place only when it is complete (where it is a
// link, the file the link names does), with an earlier archive's mode. On a
// disk that refuses to write back into a file (to fill in an entry's
// header), the archive is made in a file of the program's own in the
// system's temporary folder and then copied whole. progress, when given, is
// told 0 to 100 as the archive is written. stopAsked, when given, is asked
// before each piece is written, so that a window can stay drawn meanwhile;
// once it says yes the archive is given up and an earlier one stays as it
// was. Returns "" on success, else the message for the user ("Directory does
// not exist.", "Encountered ZIPPING file ...", with "Cancel was selected"
// for a stop, for an archive path that names no file why it names none
// (platform/NoFileNamed), and for a failed write what could not be written
// and the system's reason). Files left out are told in a message too, each
// named with why it could not be read, ending in whether the archive was
// written without them or, with none left, not at all.
[[nodiscard]] QString ZipFiles(const QString &folder, const QString &archive, const QString &list,
                               const std::function<void(int)> &progress = {},
                               const std::function<bool()> &stopAsked = {});

} // namespace orv
