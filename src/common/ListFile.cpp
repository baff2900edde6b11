/*
 * Reads the program folder's text lists within limits and writes them back without losing what was
 * not read. readListFile records in unreadFrom where parsing stopped. rewriteListFile uses that
 * reading to skip unchanged lists, to leave unreadable files alone and to append the unread tail
 * as it was. listFileHolding gives the reading that matches a writeListFile, so it can be passed
 * to a later rewrite.
 */
#include "common/ListFile.h"

#include "common/FileHelpers.h"
#include "platform/InputFile.h"
#include "platform/ProgramFolder.h"
#include "platform/VbRuntime.h"

#include <algorithm>

namespace orv {
namespace {

bool holdsControlCharacter(const QString &item)
{
    // Tab is allowed because a text item may hold one; any other code below 0x20 marks the item as
    // not text.
    return std::any_of(item.begin(), item.end(), [](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\t'); });
}

// Taken by value so that sorting leaves the callers' lists in their order; the lists are equal
// when both hold the same items the same number of times.
bool sameItems(QStringList a, QStringList b)
{
    if (a.size() != b.size())
        return false;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

} // namespace

ListFileRead listFileHolding(const QStringList &items)
{
    ListFileRead read;
    read.state = ListFileRead::State::Read;
    read.items = items;
    return read;
}

ListFileRead readListFile(const QString &path, const ListFileLimits &limits)
{
    ListFileRead read;
    InputFile file(toSlashes(path), limits.fileBytes);
    read.state = readStateOf(file.failure());
    if (read.state != ListFileRead::State::Read)
        return read;
    const std::optional<QByteArray> head = file.head(limits.readBytes);
    if (!head) {
        read.state = ListFileRead::State::Unreadable;
        return read;
    }
    const QByteArray &start = *head;
    // A head that reaches the file's size means nothing lies past it; for example, readBytes 4096
    // on a 10,000-byte file leaves wholeFile false.
    const bool wholeFile = start.size() >= file.size();
    TextListPart part = readTextListPart(start, limits.items, wholeFile);
    const auto text = limits.endsAtControlCharacter
                          ? std::find_if(part.items.cbegin(), part.items.cend(), holdsControlCharacter)
                          : part.items.cend();
    // Taken again up to the first item that is no text, so that the encoding
    // is told from the text alone.
    if (text != part.items.cend())
        part = readTextListPart(start, text - part.items.cbegin(), wholeFile);
    read.items = std::move(part.items);
    // When wholeFile is false, unreadFrom is set even if every item of the head was listed, so the
    // bytes past the head are kept on rewrite.
    if (!wholeFile || part.end < start.size())
        read.unreadFrom = part.end;
    return read;
}

bool writeListFile(const QString &path, const QStringList &items, FileWriteFailure *failure)
{
    return writeFileAtomically(toSlashes(path), textListBytes(items), MissingFolder::Fail, failure);
}

bool rewriteListFile(const QString &path, const QStringList &items, const ListFileRead &read,
                     const ListFileLimits &limits, FileWriteFailure *failure)
{
    if (!read.mayRewrite() || (read.state == ListFileRead::State::Read && sameItems(items, read.items)))
        return true;
    const QString target = toSlashes(path);
    QByteArray kept;
    if (read.unreadFrom >= 0) {
        const std::optional<QByteArray> old = InputFile(target, limits.fileBytes).readAll();
        // If the file now ends before unreadFrom, or can no longer be read, nothing is written, so
        // its tail is never cut short.
        if (!old || read.unreadFrom > old->size()) {
            if (failure)
                *failure = {vb::PathFileAccessError, vb::errorText(vb::PathFileAccessError)};
            return false;
        }
        // The bytes as they were: each line is read in its own encoding, so
        // the list before them may be written in another.
        kept = old->mid(read.unreadFrom);
    }
    return writeFileAtomically(target, textListBytes(items) + kept, MissingFolder::Fail, failure);
}

} // namespace orv
