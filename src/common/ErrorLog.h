#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

namespace orv::vb {
class FileWriteError;
}

namespace orv {

// The log grows by appending; past this size it is started afresh.
inline constexpr qint64 kErrorLogLimit = 200000;

// The file every caller of LogError names, in the program folder.
QString errorLogFileName();

// One entry of the log, lines ended by CR LF, text in UTF-8:
//   MM/dd/yyyy  h:mm:ss AP
//   Perimeter N: <tag>
//   <message, one line per piece between line feeds>
//   [<extra>]
// The time is written in one fixed form instead of the desktop's, so that
// logs read the same on every machine.
QByteArray errorLogEntry(const QDateTime &when, const QString &tag, const QString &message, const QString &extra);

// Appends an entry to <program folder>/fileName (platform/AppendFile). Never
// fails its caller nor waits: a log that cannot be written, or anything but a
// regular file in its place, loses the entry. The loss is told on the
// standard error with its cause, once for a row of lost entries.
void LogError(const QString &tag, const QString &message, const QString &extra, const QString &fileName);

// A file of the program's own that could not be written whole: its error
// number and plain-worded reason go into the program's log.
void LogFileWriteError(const vb::FileWriteError &error);

// Deletes <program folder>/fileName when it is longer than limit bytes.
void DeleteLogIfOver(const QString &fileName, qint64 limit);

// The clock that dates the entries; an empty function puts the system clock back.
void setErrorLogClock(std::function<QDateTime()> clock);

} // namespace orv
