#pragma once

#include "common/ListFile.h"
#include "fonts/BinderRings.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace orv {

// A ring set-up as one text: the name (padded with blanks to 25 when shorter
// than 10 characters), then ">" value "<" for the count, the distance from the
// left and the ten positions down the page.
QString ringSetupRecord(const QString &name, const RingSetup &rings);
// "Rings3" with the design values of the ring controls.
QString defaultRingRecord();

// What is wrong with a name typed for a set-up; empty when it can be saved.
// A quote or a control character could not be carried by the file's line.
QString ringNameProblem(const QString &name);

// What the ring controls accept besides the count of 2 to 10.
struct RingLimits {
    int xMin = -250;
    int xMax = 1100;
    int yMin = -1000;
    int yMax = 1000000;
};

// Applies the fields of a record in order to rings and returns how many were
// bad: no number, refused by their control, past the twelfth, or a ">" that
// no "<" closes. The name before the first ">" and text after the last "<"
// are ignored.
int applyRingRecord(const QString &record, RingSetup &rings, const RingLimits &limits);

// The stored set-ups, read as far as the window lists them (the file carried
// inside the program ends in NUL bytes, which stay unread). A missing file is
// created holding the default record; nothing when the file could be neither
// read nor created: such a file is not written over.
std::optional<ListFileRead> loadRingSetups(const QString &path);
// Writes the set-ups back over the file that gave read, as rewriteListFile does.
[[nodiscard]] bool writeRingSetups(const QString &path, const QStringList &records, const ListFileRead &read);

} // namespace orv
