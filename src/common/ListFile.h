#pragma once

#include "platform/AtomicFile.h"
#include "platform/InputFile.h"

#include <QString>
#include <QStringList>

namespace orv {

// The text-list files of the program folder that a window reads when it opens
// and writes back when it closes (ring set-ups, gradient favourites, saved
// layouts). Another program, a copy or a restore may have put anything there,
// so a list is read through platform/InputFile within limits of its kind, and
// what was not read is never lost: it is written back after the list as it
// was, and a file that could not be read at all is not written over. The
// lists a user saves under a name of their choice (icon lists) are read and
// written by the same functions.
struct ListFileLimits {
    qint64 fileBytes = 0; // a larger file is not read at all (nor rewritten)
    qint64 readBytes = 0; // the list is read from this much of the file's start
    qsizetype items = 0;  // and holds at most this many items
    // An item that holds a control character ends the list, as no list of
    // text holds one (a binary file stops at once); paths may hold them.
    bool endsAtControlCharacter = true;
};

struct ListFileRead {
    using State = ReadState;
    // Nothing read yet is as a file not there: the list is always written.
    State state = State::Missing;
    QStringList items;
    // Where the first item not listed begins; -1 when every item was listed.
    // Reading stops at the limits and, unless the limits say otherwise, at an
    // item that holds a control character.
    qint64 unreadFrom = -1;
    bool complete() const { return unreadFrom < 0; }
    // A file that is there but could not be read keeps its bytes.
    bool mayRewrite() const { return state != State::Unreadable; }
};

ListFileRead readListFile(const QString &path, const ListFileLimits &limits);

// Writes items back to the file that gave read: followed by the text it held
// from read.unreadFrom on (read again within limits.fileBytes). Nothing is
// written when the file could not be read, nor when the list holds the items
// read and no other (in any order), so a file the window only looked at
// keeps its bytes. A file that was missing is always written. False when
// writing failed (failure, when given, says why).
[[nodiscard]] bool rewriteListFile(const QString &path, const QStringList &items, const ListFileRead &read,
                                   const ListFileLimits &limits, FileWriteFailure *failure = nullptr);
// The reading of a file that holds exactly these items (one just written).
ListFileRead listFileHolding(const QStringList &items);

// Replaces the file at path with exactly these items, whole or not at all
// (a list saved under a name the user chose); false when writing failed.
[[nodiscard]] bool writeListFile(const QString &path, const QStringList &items, FileWriteFailure *failure = nullptr);

} // namespace orv
