#pragma once

#include <QString>

namespace orv {

// Whether the disk that holds folder may put a write in the wrong place
// without a word: a FUSE mount, or a disk that cannot be looked at. fusefat
// puts a write after a write back into a file at a cluster's end elsewhere,
// and a rename or a deletion whose entries cross a cluster of their folder
// writes into another file or leaves the old name behind (a stray "~42").
// What lands on such a disk is written once, in order, under its own name.
bool diskMayMisplaceWrites(const QString &folder);

} // namespace orv
