#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace orv::test {

// What the private FUSE disks of the tests (PrivateFatDisk, PrivateBindDisk)
// share: the machine's leave to mount one, the mount by a FUSE program run
// in the foreground as the test's child, and the unmount.

// Why this machine mounts no FUSE disk for a test with these programs; empty
// when it does.
QString fuseUnavailable(const QStringList &tools);

// Whether folder is where a FUSE file system is mounted.
bool fuseMounted(const QString &folder);

// Runs a tool of the mount to its end within a bounded time; its output when it failed.
QString runFuseTool(const QString &tool, const QStringList &arguments);

// Starts program (a FUSE file system, with -f among its arguments) as the
// test's child, which ends with the test, its mount helper then unmounting
// folder (auto_unmount), and waits until folder is mounted. What it says goes
// to the file said: a pipe nobody reads while the test waits on a write
// would hold both for good. Why it did not mount; empty once it did.
QString startFuseMount(QProcess &process, const QString &program, const QStringList &arguments, const QString &folder,
                       const QString &said);

// Unmounts folder and ends process, also where a file is still open there.
void unmountFuse(const QString &folder, QProcess &process);

// The entries of folder as QDir lists them, once what a FUSE disk keeps of
// files removed or replaced while open (".fuse_hidden" names) has gone, or
// after a bound. The kernel tells FUSE of a close only a moment after it, so
// a file a test or the program closed and then removed may show so for a
// moment; a file still held open keeps its hidden name and shows past the
// bound. On any other disk it lists at once.
QStringList entriesOnceFuseLetsGo(const QString &folder, QDir::Filters filters, QDir::SortFlags sort = QDir::NoSort);

} // namespace orv::test
