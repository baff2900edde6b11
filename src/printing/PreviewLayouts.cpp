/*
 * Stores the print preview's panel layouts as text records and checks the offsets the preview
 * edits. A layout becomes twelve "#"-separated fields: its blank-padded name, its view, its
 * cutting-line style, eight offsets, and a letter that repeats the view. Parsing accepts only that
 * shape with every number in range, so a damaged or foreign line yields nothing. The layouts file
 * is read up to a size and item limit, remembering where reading stopped, and written back
 * atomically with that unread tail carried over.
 */
#include "printing/PreviewLayouts.h"

#include "common/FileHelpers.h"
#include "platform/AtomicFile.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFileEncoding.h"

#include <QFile>

namespace orv {
namespace {

constexpr int kLayoutNamePadding = 53;
constexpr int kLayoutFieldCount = 12;
constexpr qint64 kLayoutsFileLimit = 256 * 1024;
constexpr int kLayoutsLimit = 1000;
constexpr QChar kLayoutSeparator = QLatin1Char('#');

// The closing check letter of a record; any view value other than Bottom or Top reads 'Z'.
QChar viewLetter(PreviewView view)
{
    switch (view) {
    case PreviewView::Bottom:
        return QLatin1Char('B');
    case PreviewView::Top:
        return QLatin1Char('T');
    case PreviewView::Both:
        break;
    }
    return QLatin1Char('Z');
}

// A field of digits only, as the preview writes its numbers.
std::optional<int> digitsField(const QString &field, int low, int high)
{
    // At most five ASCII digits, so toInt cannot overflow, and a sign, a blank or a digit of
    // another script rejects the field.
    if (field.isEmpty() || field.size() > 5 ||
        !std::all_of(field.begin(), field.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return std::nullopt;
    const int value = field.toInt();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

bool offsetInRange(int value)
{
    return value >= kOffsetMinimum && value <= kOffsetMaximum;
}

OffsetRange offsetsOfView(PreviewView view)
{
    switch (view) {
    case PreviewView::Bottom:
        return {4, 2};
    case PreviewView::Top:
        return {6, 2};
    case PreviewView::Both:
        break;
    }
    return {0, 4};
}

// Button 1 is the left button and 2 the right one. Both with left gives 0, Both with right gives
// 2, Bottom with left gives 4 and Top with right gives 6; every other pair sets nothing.
std::optional<int> shiftClickPair(PreviewView view, int button)
{
    constexpr int left = 1;
    constexpr int right = 2;
    if (view == PreviewView::Both && button == left)
        return 0;
    if (view == PreviewView::Both && button == right)
        return 2;
    if (view == PreviewView::Bottom && button == left)
        return 4;
    if (view == PreviewView::Top && button == right)
        return 6;
    return std::nullopt;
}

QString layoutRecord(const PrintLayout &layout)
{
    // For example, "A" in the Bottom view with style 1 and the default offsets gives "A" plus 53
    // blanks, then #1#1#100#1200#7100#100#100#1200#100#100#B.
    QStringList fields{layout.name + QString(kLayoutNamePadding, QLatin1Char(' ')), QString::number(int(layout.view)),
                       QString::number(layout.style)};
    for (int offset : layout.offsets)
        fields << QString::number(offset);
    fields << QString(viewLetter(layout.view));
    return fields.join(kLayoutSeparator);
}

std::optional<PrintLayout> parseLayoutRecord(const QString &record)
{
    const QStringList fields = record.split(kLayoutSeparator);
    if (fields.size() != kLayoutFieldCount)
        return std::nullopt;
    const auto view = digitsField(fields[1], 0, 2);
    const auto style = digitsField(fields[2], 0, 2);
    if (!view || !style)
        return std::nullopt;
    PrintLayout layout;
    layout.view = PreviewView(*view);
    // A record whose letter disagrees with its view field, as a shifted or hand-edited one would,
    // is rejected.
    if (fields[11] != QString(viewLetter(layout.view)))
        return std::nullopt;
    layout.style = *style;
    for (int i = 0; i < 8; ++i) {
        const auto offset = digitsField(fields[3 + i], kOffsetMinimum, kOffsetMaximum);
        if (!offset)
            return std::nullopt;
        layout.offsets[i] = *offset;
    }
    // Only a full run of 53 blanks is chopped, so blanks that belong to the name itself stay.
    layout.name = fields[0];
    if (layout.name.endsWith(QString(kLayoutNamePadding, QLatin1Char(' '))))
        layout.name.chop(kLayoutNamePadding);
    return layout;
}

bool layoutNameAllowed(const QString &name)
{
    return !name.contains(kLayoutSeparator) && !name.contains(QLatin1Char('"'));
}

QString layoutsFilePath()
{
    return platform::programFolder().path(QStringLiteral("plol.plls"));
}

std::optional<SavedLayouts> readLayoutsFile(const QString &path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // At most 256 KiB is read, and atEnd then tells whether that was the whole file.
    const QByteArray start = file.read(kLayoutsFileLimit);
    const bool wholeFile = file.atEnd();
    const TextListPart part = readTextListPart(start, kLayoutsLimit, wholeFile);
    SavedLayouts layouts;
    layouts.records = part.items;
    // unreadFrom marks the first byte the list did not take, either because the size limit cut the
    // file or because the list part ended before the bytes read did; it stays unset when
    // everything was taken.
    if (!wholeFile || part.end < start.size())
        layouts.unreadFrom = part.end;
    return layouts;
}

bool writeLayoutsFile(const QString &path, const QStringList &records, qint64 keepFrom)
{
    QString kept;
    // A negative keepFrom writes the records alone. Otherwise the file is read again, and a
    // failure to open or read it returns false before anything is written, so the unread tail is
    // never lost.
    if (keepFrom >= 0) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray old = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
        // Each line decoded as it was when the whole file was read, so that
        // written again with the list, no kept name changes.
        kept = TextFileLines(old).decode(keepFrom, old.size());
    }
    return writeFileAtomically(path, textListBytes(records, kept));
}

} // namespace orv
