#include "FuzzSupport.h"
#include "common/FileHelpers.h"

// The program's text-list files (font lists and the like): items without
// quotes are written and read back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace orv;
    const QStringList items = readTextList(fuzz::bytes(data, size));
    for (const QString &item : items)
        if (item.contains(QLatin1Char('"')))
            return 0;
    fuzz::require(readTextList(textListBytes(items)) == items, "text list changed in a round trip");
    return 0;
}
