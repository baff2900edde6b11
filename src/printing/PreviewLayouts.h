#pragma once

#include "common/ListFile.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace orv {

// The preview's views of the insert set, as the index of the View menu item.
enum class PreviewView : int { Both = 0, Bottom = 1, Top = 2 };

// The eight panel offsets the preview edits: both panels on one page (0..3),
// the bottom panel alone (4, 5), the top panel alone (6, 7), left then top.
using PanelOffsets = std::array<int, 8>;
inline constexpr int kOffsetMinimum = 20;
inline constexpr int kOffsetMaximum = 25000;
inline constexpr PanelOffsets kOffsetDefaults = {100, 1200, 7100, 100, 100, 1200, 100, 100};
bool offsetInRange(int value);

// The offsets a view prints with: [first, first + count).
struct OffsetRange {
    int first;
    int count;
};
OffsetRange offsetsOfView(PreviewView view);

// Which left/top pair a Shift+click sets (0, 2, 4 or 6), or none: the left
// button places the bottom panel, the right one the top panel, each only in
// a view that shows that panel.
std::optional<int> shiftClickPair(PreviewView view, int button);

// A saved layout: a name, the view and cutting-line style it was saved in,
// and all eight offsets.
struct PrintLayout {
    QString name;
    PreviewView view = PreviewView::Both;
    int style = 0;
    PanelOffsets offsets = kOffsetDefaults;
};

// The record as the layouts list holds it: the name followed by blanks that
// push the rest out of sight, then the fields joined by "#".
QString layoutRecord(const PrintLayout &layout);
// A record made by the preview, or nothing for any other text.
std::optional<PrintLayout> parseLayoutRecord(const QString &record);
// A name with "#" or a double quote would shift the fields or break the line.
bool layoutNameAllowed(const QString &name);

// The layouts file in the program folder: one quoted record a line. Reading
// stops at a sane size, so a damaged file cannot stall the window; what lies
// beyond is kept in the file when the list is written back, and a file that
// could not be read is not written over.
QString layoutsFilePath();
ListFileRead readLayoutsFile(const QString &path);
// Writes the records back over the file that gave read, as rewriteListFile
// does. False when writing failed.
[[nodiscard]] bool writeLayoutsFile(const QString &path, const QStringList &records, const ListFileRead &read = {});

} // namespace orv
