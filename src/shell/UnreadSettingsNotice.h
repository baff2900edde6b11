#pragma once

namespace orv {

// A settings or registry file that is there but could not be read (too
// large, binary, not a file at all) is left as it is for the whole run, so
// what the user kept in it is not lost. Tells the user so once, at the start,
// in one box for both files, and puts each file's reason into the error log.
// Nothing when both were read or were not there.
void TellOfUnreadSettings();

} // namespace orv
