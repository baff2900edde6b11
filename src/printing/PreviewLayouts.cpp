#include "printing/PreviewLayouts.h"

#include "common/FileHelpers.h"
#include "platform/AtomicFile.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFileEncoding.h"

namespace orv {
namespace {

constexpr int kLayoutNamePadding = 53;
constexpr int kLayoutFieldCount = 12;
// A thousand records of a few hundred bytes; what lies beyond is kept.
constexpr ListFileLimits kLayoutsFileLimits{.fileBytes = 64 << 20, .readBytes = 256 * 1024, .items = 1000};
constexpr QChar kLayoutSeparator = QLatin1Char('#');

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
    if (fields[11] != QString(viewLetter(layout.view)))
        return std::nullopt;
    layout.style = *style;
    for (int i = 0; i < 8; ++i) {
        const auto offset = digitsField(fields[3 + i], kOffsetMinimum, kOffsetMaximum);
        if (!offset)
            return std::nullopt;
        layout.offsets[i] = *offset;
    }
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

ListFileRead readLayoutsFile(const QString &path)
{
    return readListFile(path, kLayoutsFileLimits);
}

bool writeLayoutsFile(const QString &path, const QStringList &records, const ListFileRead &read)
{
    return rewriteListFile(path, records, read, kLayoutsFileLimits);
}

} // namespace orv
