/*
 * Supplies the busy-cursor table and restores a missing default cursor file from the program's
 * resources. Each row pairs a cursor's two captions and settings keys with the resource numbers of
 * its default files. defaultCursorFile takes the default value of the row's animated or still key
 * as a path under the program folder. RestoreDefaultCursorFiles keeps a path that exists;
 * otherwise it writes that default file from the matching resource. The table is built once and
 * shared by reference.
 */
#include "options/BusyCursorChoices.h"

#include "common/FileHelpers.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>

namespace orv {

// The pairing of files the cursor hand-over uses when nothing is saved: the
// busy cursor is the hourglass, the background-work cursor the arrow with the
// small hourglass.
const std::array<BusyCursorRow, kBusyCursorCount> &busyCursorRows()
{
    // Built on the first call only; the row's position is the cursor number i, so i = 1 with kind
    // 1 extracts resource 110.
    static const std::array<BusyCursorRow, kBusyCursorCount> rows = {{
        {"Wait working Animated", "Wait working Cursor", commonkeys::aniWw, commonkeys::aniAWw, commonkeys::aniCWw, 111,
         116},
        {"Working in background Animated", "Working in background Cursor", commonkeys::aniWb, commonkeys::aniAWb,
         commonkeys::aniCWb, 110, 115},
        {"Loading progress Animated", "Loading progress Cursor", commonkeys::aniLp, commonkeys::aniALp,
         commonkeys::aniCLp, 112, 117},
    }};
    return rows;
}

QString cursorFolder()
{
    return platform::programFolder().path(QStringLiteral("Anicon")) + QLatin1Char('/');
}

QString defaultCursorFile(int i, bool animated)
{
    // at() throws std::out_of_range for an i outside 0 to 2 rather than reading past the table.
    const BusyCursorRow &row = busyCursorRows().at(size_t(i));
    return platform::programFolder().path(QLatin1String((animated ? row.animated : row.still).defaultValue));
}

std::optional<CursorFileCheck> RestoreDefaultCursorFiles(const QString &path, int i, int kind)
{
    // An existing path is returned unchanged with error 0, and the resources are not touched.
    if (FileExists(path))
        return CursorFileCheck{path, 0};
    if (kind != 0 && kind != 1)
        return std::nullopt;
    const BusyCursorRow &row = busyCursorRows().at(size_t(i));
    const QString target = defaultCursorFile(i, kind == 1);
    const long error =
        ExtractResource(kind == 1 ? row.animatedResource : row.staticResource, QStringLiteral("CUSTOM"), target);
    // On a failed write the path is empty and error holds the nonzero number.
    return CursorFileCheck{error == 0 ? target : QString(), error};
}

} // namespace orv
