#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

// Whether the disk that holds folder (links resolved: the deepest mount the
// mount table names above it) is a vfat disk mounted through fusefat, which
// puts a write without a word in the wrong place: a write after a write back
// into a file at a cluster's end lands elsewhere, and a rename or a deletion
// whose entries cross a cluster of their folder writes into another file or
// leaves the old name behind (a stray "~42"). What lands on such a disk is
// written once, in order, under its own name. Any other disk, FUSE mounts
// that rename as a disk should among them (sshfs, gocryptfs, bindfs), is
// written as every disk is.
bool diskMayMisplaceWrites(const QString &folder);

// Whether folder (as the file system holds its name) lies on a FUSE mount of
// any kind, as the kernel tells it.
bool onFuseMount(const QByteArray &folder);

} // namespace orv
